#pragma once
// The final frame of an attempt, for the result panels.
//
// A capture camera rides with the player's car. When the car raises Constants::levelEnd (0.8 s
// after the flag, 0.1 s after a crash) it draws one 512×512 frame, publishes it as `endSprite`
// and switches itself off for the rest of the scene; the level flow shows that picture on the
// level-complete and level-failed panels. The camera draws nothing before the capture: it is
// switched on for that one frame only.
//
//   Screenshot    follows the CarControllerDB car and keeps the picture
//   FollowPlayer  the same for the second car controller; its picture is not kept

#include <memory>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/camera.h"

namespace engine {
class Object;
class RenderTexture;
class Texture;
}  // namespace engine

namespace game {

/// What a capture camera is doing.
enum class SnapState { Idle = 0, Pending = 1, Done = 2 };

class Screenshot : public engine::Component, public engine::PostRenderListener {
 public:
  static constexpr int kPictureSize = 512;      ///< pixels each way
  static constexpr float kFindPlayerDelay = 0.35f;

  engine::Camera* cam = nullptr;                     ///< the camera on this object
  SnapState takeSnap = SnapState::Idle;
  engine::Handle<engine::Object> player;             ///< the car followed, once found
  engine::Vec3 offset{0.0f, 0.0f, -10.0f};           ///< setting: camera position from the car
  std::shared_ptr<engine::RenderTexture> render;     ///< the picture drawn by the capture frame
  std::shared_ptr<const engine::Texture> endSprite;  ///< the captured picture, once taken

  /// Takes the camera and keeps it off until a capture.
  void Awake() override;
  /// Looks for the car after a short delay; forgets an old picture.
  void Start() override;
  /// Asks for a capture when the level has ended.
  void Update() override;
  /// Rides with the car.
  void LateUpdate() override;
  /// Keeps the frame just drawn and switches the camera off for good.
  void OnPostRender(engine::Camera& camera) override;

  void GetPlayer();
  /// Only once the car is known: the camera draws the next frame into a width×height target.
  void TakeScreenshot(int width, int height);
};

class FollowPlayer : public engine::Component, public engine::PostRenderListener {
 public:
  static constexpr float kFindPlayerDelay = 0.5f;

  engine::Camera* cam = nullptr;             ///< the camera on this object
  SnapState takeSnap = SnapState::Idle;
  engine::Handle<engine::Object> player;     ///< the CarControler car, once found
  engine::Vec3 offset{0.0f, 0.0f, -10.0f};   ///< setting

  void Awake() override;
  void Start() override;
  /// Rides with the car, then asks for a capture when the level has ended.
  void LateUpdate() override;
  void OnPostRender(engine::Camera& camera) override;

  void GetPlayer();
  /// The camera draws the next frame into a width×height target, car or no car.
  void TakeScreenshot(int width, int height);
  /// Kept for the animation events that call it; does nothing.
  void UpdateScreenshot() {}
};

}  // namespace game
