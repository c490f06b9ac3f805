/*
 * Creates the tagged orthographic camera that the menu and the game scene both add, and attaches
 * the component that adapts its size to the screen.
 */
#include "content/scenes/main_camera.h"

#include "engine/render/camera.h"
#include "game/presentation/camera_framing.h"

namespace game::content {

engine::Object& AddMainCamera(engine::Scene& scene, engine::Color background) {
  engine::Object& object = scene.CreateObject("Main Camera");
  object.SetTag("MainCamera");
  object.transform().SetPosition(engine::Vec3(0.0f, 0.0f, -10.0f));
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  // At 1080x2220 the width is 64 * 1080 / 2220, about 31.1 units.
  camera.orthographicSize = kCameraSize;
  camera.backgroundColor = background;
  object.AddComponent<game::CameraSizeSetter>();  // the same world width on every screen shape
  return object;
}

}  // namespace game::content
