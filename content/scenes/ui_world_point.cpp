#include "content/scenes/ui_world_point.h"

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace game::content {

void UiWorldPoint::Follow() {
  const auto* element = GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  if (!element || !camera) return;
  const engine::Vec2 centre = element->screenRect().center();
  // Screen points sit in front of the camera by their z: this one lands on the level's plane.
  const float depth = -camera->transform().position().z;
  transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, depth}));
}

}  // namespace game::content
