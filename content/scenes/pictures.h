#pragma once
// Pictures for the interface, painted with the game's own painter the first time they are shown
// (a scene holds many that a run never shows): a vector sprite fitted into a picture, and the
// shell's icons in the same flat style (dark ink on a transparent ground, to sit on the rounded
// buttons).

#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace game::content {

/// A transparent picture `pixels` big, painted by `paint` (painter pixels, origin top-left) when
/// first needed: `paint` is kept until then, so it holds copies of what it draws, not references.
std::shared_ptr<engine::Texture> PaintPicture(engine::Vec2 pixels, std::function<void(engine::Painter&)> paint);
/// `sprite` centred and fitted into `pixels`, filled and outlined.
std::shared_ptr<const engine::Texture> Picture(const engine::Sprite& sprite, engine::Color fill, engine::Color outline,
                                               engine::Vec2 pixels);

/// The shell's icons, square, in `ink`.
enum class Icon { Gear, Speaker, Vibration, Lock, Play, Star, Power, Close, Camera, Social, Apps, Shield, Previous, Next };
std::shared_ptr<const engine::Texture> IconPicture(Icon icon, engine::Color ink);

/// A switch: a rounded track with its knob at the right in `on` colour, or at the left in grey.
std::shared_ptr<const engine::Texture> SwitchPicture(bool on);

}  // namespace game::content
