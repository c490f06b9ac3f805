/*
 * Finds the main camera and converts between world positions and pixels of whatever the camera
 * draws into. The conversions scale by pixelsPerUnit(), which follows the target's height, and
 * read the size anew at each call, so they keep up with a resized target. The two point
 * conversions undo each other, while WorldToTarget() packs the same view into one affine map with
 * y pointing down.
 */
#include "engine/render/camera.h"

#include "engine/object/object.h"
#include "engine/platform/screen.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/engine.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  const World& world = engine->world();
  Camera* first = nullptr;
  world.ForEachEnabled<Camera>([&](Camera& camera) {
    if (!camera.gameObject().CompareTag("MainCamera")) return;
    // Visiting order is not relied on: ComesBefore() picks the winner among several tagged
    // cameras.
    if (!first || world.ComesBefore(camera, *first)) first = &camera;
  });
  return first;
}

int Camera::pixelWidth() const {
  if (targetTexture) return targetTexture->width();
  const Screen* screen = services().Find<Screen>();
  return screen ? screen->width : Screen{}.width;
}

int Camera::pixelHeight() const {
  if (targetTexture) return targetTexture->height();
  const Screen* screen = services().Find<Screen>();
  return screen ? screen->height : Screen{}.height;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  const float ppu = pixelsPerUnit();
  const Vec3 view((screen.x - pixelWidth() * 0.5f) / ppu, (screen.y - pixelHeight() * 0.5f) / ppu, screen.z);
  // The camera looks along +z of its own frame: z in front is along that axis.
  const Transform& t = transform();
  return t.position() + t.rotation() * Vec3(view.x, view.y, view.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  const Transform& t = transform();
  const Vec3 view = glm::inverse(t.rotation()) * (world - t.position());
  const float ppu = pixelsPerUnit();
  return {pixelWidth() * 0.5f + view.x * ppu, pixelHeight() * 0.5f + view.y * ppu, view.z};
}

Affine2 Camera::WorldToTarget() const {
  const Transform& t = transform();
  const Quat inverse = glm::inverse(t.rotation());
  const float ppu = pixelsPerUnit();
  const Vec3 x = inverse * Vec3(1, 0, 0), y = inverse * Vec3(0, 1, 0);
  const Vec3 origin = inverse * (-t.position());
  const float w = static_cast<float>(pixelWidth()), h = static_cast<float>(pixelHeight());
  Affine2 map;
  map.xAxis = Vec2(x.x, -x.y) * ppu;
  map.yAxis = Vec2(y.x, -y.y) * ppu;
  // Target rows grow downwards, so y is negated. An unrotated camera at (2, 1) on a 500x1000
  // target with 100 pixels per unit gives origin (50, 600), which puts world (2, 1) on the centre
  // (250, 500).
  map.origin = Vec2(w * 0.5f + origin.x * ppu, h * 0.5f - origin.y * ppu);
  return map;
}

}  // namespace engine
