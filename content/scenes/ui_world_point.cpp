#include "content/scenes/ui_world_point.h"

#include <cstring>

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_value.h"
#include "engine/ui/rect_transform.h"

namespace game::content {
namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool UiWorldPoint::SourcesChanged() {
  bool changed = false;
  // The element's screen rectangle: the layout (turns do not move a rectangle's centre on the
  // screen), and what lays it out: the objects above it and their scales.
  std::size_t depth = 0;
  for (const engine::Object* at = &gameObject(); at; at = at->parent(), ++depth) {
    const Link link{at, engine::Vec2(at->transform().localScale())};
    if (depth < chain_.size() && SameBits(chain_[depth], link)) continue;
    chain_.resize(depth);
    chain_.push_back(link);
    changed = true;
  }
  if (depth != chain_.size()) {
    chain_.resize(depth);
    changed = true;
  }
  // The rest is read into a cleared block, so that comparing it byte for byte means its values.
  Sources now;
  std::memset(&now, 0, sizeof now);
  now.layoutRevision = engine::UiLayoutRevision();
  now.screen = engine::ScreenPixelSize(services());
  // The camera that shows it, and where the point lands under this object's parent.
  now.camera = engine::Camera::main();
  if (now.camera) {
    now.orthographicSize = now.camera->orthographicSize;
    // The camera's pixels are its texture's, or else the screen's read above.
    now.target = now.camera->targetTexture.get();
    if (now.target) {
      now.targetWidth = now.target->width();
      now.targetHeight = now.target->height();
    }
    now.cameraPosition = now.camera->transform().position();
    now.cameraRotation = now.camera->transform().rotation();
  }
  if (const engine::Transform* parent = transform().parent()) now.parentPlacement = parent->localToWorldMatrix();
  if (!SameBits(now, sources_)) {
    std::memcpy(&sources_, &now, sizeof now);
    changed = true;
  }
  return changed;
}

void UiWorldPoint::Follow() {
  const bool changed = SourcesChanged();
  // Placed again also when something else moved this object, and whenever its writes are watched.
  const engine::Vec3 held = transform().localPosition();
  const bool moved = std::memcmp(&held, &placedAt_, sizeof held) != 0;
  if (placed_ && !changed && !moved && gameObject().placementWatches() == 0) return;
  const auto* element = GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  placed_ = element && camera;
  if (!placed_) return;
  const engine::Vec2 centre = element->screenRect().center();
  // Screen points sit in front of the camera by their z: this one lands on the level's plane.
  const float depth = -camera->transform().position().z;
  transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, depth}));
  placedAt_ = transform().localPosition();
}

}  // namespace game::content
