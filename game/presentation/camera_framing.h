#pragma once
// Framing the portrait play field.
//
//   CameraSizeSetter  fits the camera's orthographic size to the screen's shape on the scene's
//                     first 21 frames, so the level's full width shows on tall and wide screens
//   CameraFollow      glides after a target with critical damping (never overshooting)

#include <array>
#include <string>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class Object;
}  // namespace engine

namespace game {

/// A screen mode as the sizing log names it.
struct ScreenResolution {
  int width = 0;
  int height = 0;
  int refreshRate = 60;
  /// "1080 x 2220 @ 60Hz".
  std::string ToString() const;
  bool operator==(const ScreenResolution&) const = default;
};

class CameraSizeSetter : public engine::Component {
 public:
  static constexpr int kSizingFrames = 21;                 ///< frames sized after the start
  static constexpr float kWideScreenRatio = 1.7777778f;    ///< 16:9 landscape
  static constexpr float kWideScreenSize = 27.3f;
  static constexpr float kReferenceRatio = 0.4864865f;     ///< 18:37, a 9:18.5 phone: size 32
  static constexpr float kReferenceSize = 32.0f;
  static constexpr float kRatioSpan = 0.11351353f;         ///< from 18:37 to 0.6, where size is 25.5
  static constexpr float kSizeSpan = -6.5f;

  ScreenResolution resolution;     ///< the screen size last read
  engine::Camera* cam = nullptr;   ///< the camera on this object
  float size = 0.0f;               ///< the last size computed
  int count = 0;                   ///< sizing passes done

  void Update() override;
  /// The orthographic size for a width ÷ height ratio (the 16:9 landscape case aside).
  static float SizeFor(float ratio);

 private:
  /// What a sizing pass does on one screen: the size it sets and the lines it logs.
  struct Sizing {
    ScreenResolution resolution;
    bool wide = false;  ///< 16:9 landscape: the fixed size, no size line
    float size = 0.0f;
    std::array<std::string, 3> lines;  ///< resolution, ratio, size ("" when wide)
    static Sizing For(const ScreenResolution& resolution);
  };
  Sizing sizing_;  ///< for the screen last read
};

class CameraFollow : public engine::Component {
 public:
  static constexpr engine::Vec3 kFollowPoint{0.0f, 5.0f, -10.0f};  ///< in the target's own axes

  engine::Handle<engine::Object> target;  ///< setting: the object followed
  engine::Vec3 offsets{0.0f};             ///< setting: taken off the follow point
  float smoothTime = 0.3f;                ///< setting: about how long it takes to catch up
  engine::Vec3 velocity{0.0f};            ///< carried from frame to frame

  void Update() override;
};

}  // namespace game
