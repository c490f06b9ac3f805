#include "game/presentation/camera_framing.h"

#include <cstdio>
#include <limits>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"

namespace game {
namespace {

/// A float as the log shows it: up to seven significant digits, no trailing zeros.
std::string FloatText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string ScreenResolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

float CameraSizeSetter::SizeFor(float ratio) { return ((ratio - kReferenceRatio) * kSizeSpan) / kRatioSpan + kReferenceSize; }

void CameraSizeSetter::Update() {
  if (count >= kSizingFrames) return;
  const auto& screen = services().Get<engine::Screen>();
  resolution.width = screen.width;
  resolution.height = screen.height;
  engine::Log::Info("Resolution: " + resolution.ToString());
  cam = GetComponent<engine::Camera>();
  const float ratio = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
  engine::Log::Info("Resolution ratio: " + FloatText(ratio));
  if (ratio != kWideScreenRatio) {
    size = SizeFor(ratio);
    engine::Log::Info("Size : " + FloatText(size));
    if (cam) cam->orthographicSize = size;
  } else if (cam) {
    cam->orthographicSize = kWideScreenSize;
  }
  ++count;
}

void CameraFollow::Update() {
  const engine::Object* followed = target.get();
  if (!followed) return;
  const engine::Vec3 point = followed->transform().TransformPoint(kFollowPoint) - offsets;
  transform().SetPosition(engine::SmoothDamp(transform().position(), point, velocity, smoothTime,
                                             std::numeric_limits<float>::infinity(),
                                             services().Get<engine::Time>().deltaTime));
}

}  // namespace game
