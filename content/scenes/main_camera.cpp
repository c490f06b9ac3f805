#include "content/scenes/main_camera.h"

namespace game::content {

engine::Object& AddMainCamera(engine::Scene& scene, engine::Color /*background*/) {
  engine::Object& camera = scene.CreateObject("Main Camera");
  camera.SetTag("MainCamera");
  camera.transform().SetPosition(engine::Vec3(0.0f, 0.0f, -10.0f));
  return camera;
}

}  // namespace game::content
