#pragma once
// The part of a picture that hides whatever is under it: its largest rectangle of fully opaque
// pixels. Copied without blending, that part costs a plain copy of its rows; only the rest of
// the picture needs blending over the screen.

#include "engine/render/image.h"
#include "engine/render/painter.h"

namespace engine {

/// The largest rectangle of whole pixels whose alpha is 255 (one of them, when several are as
/// large); zero size when no pixel is opaque.
Rect LargestOpaqueRect(const Image& image);

}  // namespace engine
