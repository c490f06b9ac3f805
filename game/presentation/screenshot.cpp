/*
 * Captures one frame from a camera that follows the car. A delayed GetPlayer finds the car and
 * LateUpdate keeps the camera on it. Once Constants::levelEnd is up, TakeScreenshot attaches a
 * target and enables the camera, and OnPostRender finishes the capture and lowers the flag. Both
 * classes read and clear that same flag, and each moves its own takeSnap from Idle through Pending
 * to Done, which is final.
 */
#include "game/presentation/screenshot.h"

#include <cstdint>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/object/world.h"
#include "engine/render/image.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "game/state/constants.h"
#include "game/vehicles/car_controler.h"
#include "game/vehicles/car_controller_db.h"

namespace game {
namespace {

/// The camera draws its next frame into a fresh width×height target.
void AimAtFreshTarget(engine::Camera* camera, int width, int height) {
  if (!camera) return;
  // A repeated request while still Pending replaces the target with a new one.
  camera->targetTexture = std::make_shared<engine::RenderTexture>(width, height);
  camera->SetEnabled(true);
}

/// The picture as the panels show it: every pixel opaque.
std::shared_ptr<const engine::Texture> OpaquePicture(const engine::RenderTexture& texture) {
  engine::Image pixels = texture.ReadPixels();
  std::uint8_t* bytes = pixels.data();
  // Alpha is the fourth byte of each four-byte pixel, so the loop writes bytes 3, 7, 11 and so on.
  for (std::size_t alpha = 3; alpha < pixels.bytes().size(); alpha += 4) bytes[alpha] = 255;
  return std::make_shared<engine::Texture>(std::move(pixels));
}

template <class Car>
engine::Handle<engine::Object> FindCar(const engine::World& world) {
  // Gives an empty handle when the world has no such car; callers test the handle before using it.
  if (Car* car = world.FindObjectOfType<Car>()) return engine::Handle<engine::Object>(car->gameObject());
  return {};
}

}  // namespace

void Screenshot::Awake() {
  cam = GetComponent<engine::Camera>();
  if (cam) cam->SetEnabled(false);
}

void Screenshot::Start() {
  Invoke(&Screenshot::GetPlayer, kFindPlayerDelay);
  endSprite.reset();
}

void Screenshot::GetPlayer() { player = FindCar<CarControllerDB>(world()); }

void Screenshot::Update() {
  if (Constants::levelEnd) TakeScreenshot(kPictureSize, kPictureSize);
}

void Screenshot::LateUpdate() {
  if (const engine::Object* car = player.get()) transform().SetPosition(car->transform().position() + offset);
}

void Screenshot::TakeScreenshot(int width, int height) {
  // Without a car the request is dropped, but levelEnd stays up, so Update asks again next frame.
  if (!player.get() || takeSnap == SnapState::Done) return;
  AimAtFreshTarget(cam, width, height);
  takeSnap = SnapState::Pending;
}

void Screenshot::OnPostRender(engine::Camera& camera) {
  if (takeSnap != SnapState::Pending) return;
  Constants::levelEnd = false;
  // Take the target before the camera lets go of it below; `render` keeps it alive for reading the
  // pixels.
  render = camera.targetTexture;
  engine::Log::Info("Screenshot taken");
  camera.targetTexture.reset();
  takeSnap = SnapState::Done;
  if (render) endSprite = OpaquePicture(*render);
  camera.SetEnabled(false);
}

void FollowPlayer::Awake() {
  cam = GetComponent<engine::Camera>();
  if (cam) cam->SetEnabled(false);
}

void FollowPlayer::Start() { Invoke(&FollowPlayer::GetPlayer, kFindPlayerDelay); }

void FollowPlayer::GetPlayer() { player = FindCar<CarControler>(world()); }

void FollowPlayer::LateUpdate() {
  if (const engine::Object* car = player.get()) {
    transform().SetPosition(car->transform().position() + offset);
    engine::Log::Info("Player found");
  } else {
    engine::Log::Info("Player not found");
  }
  if (Constants::levelEnd) TakeScreenshot(Screenshot::kPictureSize, Screenshot::kPictureSize);
}

void FollowPlayer::TakeScreenshot(int width, int height) {
  // Done blocks further captures even if levelEnd is raised again.
  if (takeSnap == SnapState::Done) return;
  AimAtFreshTarget(cam, width, height);
  takeSnap = SnapState::Pending;
}

void FollowPlayer::OnPostRender(engine::Camera& camera) {
  if (takeSnap != SnapState::Pending) return;
  Constants::levelEnd = false;
  engine::Log::Info("Screenshot taken");
  camera.targetTexture.reset();
  takeSnap = SnapState::Done;
  camera.SetEnabled(false);
}

}  // namespace game
