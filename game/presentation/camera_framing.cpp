/*
 * Sizes an orthographic camera from the screen's shape and moves a following camera smoothly. On
 * each sizing pass Update reads the screen, gets the matching size and log lines from Sizing::For,
 * and applies them; the result is cached and made again only when the resolution changes.
 */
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
  // The longest results, such as -1.234567e-38, take 13 characters, so 32 bytes leave room.
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

std::string ScreenResolution::ToString() const {
  return std::to_string(width) + " x " + std::to_string(height) + " @ " + std::to_string(refreshRate) + "Hz";
}

// A straight line through the two reference shapes: 1080 x 2160 has ratio 0.5, which gives about
// 31.23.
float CameraSizeSetter::SizeFor(float ratio) { return ((ratio - kReferenceRatio) * kSizeSpan) / kRatioSpan + kReferenceSize; }

void CameraSizeSetter::Update() {
  if (count >= kSizingFrames) return;
  const auto& screen = services().Get<engine::Screen>();
  resolution.width = screen.width;
  resolution.height = screen.height;
  // The screen keeps its shape from frame to frame: its lines are made once for each shape.
  if (!(sizing_.resolution == resolution) || sizing_.lines.front().empty()) sizing_ = Sizing::For(resolution);
  cam = GetComponent<engine::Camera>();
  for (const std::string& line : sizing_.lines) {
    if (!line.empty()) engine::Log::Info(line);
  }
  if (sizing_.wide) {
    if (cam) cam->orthographicSize = kWideScreenSize;
  } else {
    size = sizing_.size;
    if (cam) cam->orthographicSize = size;
  }
  ++count;
}

CameraSizeSetter::Sizing CameraSizeSetter::Sizing::For(const ScreenResolution& resolution) {
  Sizing sizing;
  sizing.resolution = resolution;
  const float ratio = static_cast<float>(resolution.width) / static_cast<float>(resolution.height);
  // An exact float match: 1920 / 1080 and 1280 / 720 both round to this constant, while 1366 /
  // 768, about 1.7786, takes the computed size.
  sizing.wide = ratio == kWideScreenRatio;
  sizing.size = SizeFor(ratio);
  // The first line is never empty, which is how Update tells a finished sizing from a default one.
  sizing.lines = {"Resolution: " + resolution.ToString(), "Resolution ratio: " + FloatText(ratio),
                  sizing.wide ? std::string() : "Size : " + FloatText(sizing.size)};
  return sizing;
}

void CameraFollow::Update() {
  const engine::Object* followed = target.get();
  if (!followed) return;
  // The follow point turns with the target, but offsets are taken off afterwards, along the
  // world's axes.
  const engine::Vec3 point = followed->transform().TransformPoint(kFollowPoint) - offsets;
  // The infinite limit leaves the camera's speed uncapped, and velocity must persist between calls
  // for the motion to stay smooth.
  transform().SetPosition(engine::SmoothDamp(transform().position(), point, velocity, smoothTime,
                                             std::numeric_limits<float>::infinity(),
                                             services().Get<engine::Time>().deltaTime));
}

}  // namespace game
