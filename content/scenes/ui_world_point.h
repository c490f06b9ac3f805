#pragma once
// A place on the screen that world objects can fly to. The interface is drawn over the level in
// screen space, while a picked-up coin or key moves in the world: this component keeps its
// object's world position at the point of the level that the main camera shows under the centre
// of its UI element, from before the first frame (when keys read their landing point) and after
// every frame, so a coin following it lands on the counter wherever the camera goes.
//
// The point is worked out again only when something it comes from changed: the UI layout (any
// element's or canvas's settings, told by the layout revision), the scale and parent of this
// object and of every object above it, the screen, the camera and its placement, and the
// placement of this object's parent (or the object was moved by something else).

#include <cstdint>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace engine {
class Camera;
class Object;
class RenderTexture;
}  // namespace engine

namespace game::content {

class UiWorldPoint : public engine::Component {
 public:
  void Start() override { Follow(); }
  void LateUpdate() override { Follow(); }

 private:
  /// One object from this one up to the top, and its scale (which scales the layout below it).
  struct Link {
    const engine::Object* object;
    engine::Vec2 scale;
  };
  /// What the point is worked out from besides the objects above it, compared bit for bit.
  struct Sources {
    std::uint64_t layoutRevision;
    const engine::Camera* camera;
    engine::Vec2 screen;
    float orthographicSize;
    const engine::RenderTexture* target;  ///< the camera's texture, whose size is its pixels
    int targetWidth, targetHeight;
    engine::Vec3 cameraPosition;
    engine::Quat cameraRotation;
    engine::Mat4 parentPlacement;
  };

  void Follow();
  /// Reads everything the point comes from; true when any of it changed since the last read.
  bool SourcesChanged();

  std::vector<Link> chain_;  ///< as last read, this object first
  Sources sources_{};        ///< as last read
  bool placed_ = false;      ///< the position was set from them
  engine::Vec3 placedAt_{0.0f};  ///< the local position that setting gave
};

}  // namespace game::content
