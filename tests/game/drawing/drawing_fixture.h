#pragma once
// A running engine wired as the game wires it (store, physics, headless rendering, input, UI) on
// a small screen, with a game scene built by each test around a main camera, and a finger that
// draws in world units.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/install_physics.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/prefs/prefs_store.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "game/drawing/line_creator.h"
#include "game/drawing/line_prefab.h"

namespace game::testing {

class DrawingTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 200;   ///< screen pixels: 4 x 8 world units around the origin
  static constexpr int kHeight = 400;
  static constexpr float kCameraSize = 4.0f;
  static constexpr float kPixelsPerUnit = kHeight / (2.0f * kCameraSize);

  DrawingTest() {
    engine_.services().Emplace<engine::PrefsStore>();
    engine::InstallPhysics(engine_);
    render_ = &engine::InstallRender(engine_, {.width = kWidth, .height = kHeight});
    engine::InstallInput(engine_);
    engine::InstallUi(engine_);
  }

  /// Loads "gameScene" holding a main camera and what `build` adds, and runs its first frame
  /// (every Start has run).
  void Load(std::function<void(engine::Scene&)> build) {
    engine_.scenes().SetBuildList({{"gameScene", [build = std::move(build)](engine::Scene& scene) {
                                      engine::Object& camera = scene.CreateObject("Main Camera");
                                      camera.SetTag("MainCamera");
                                      camera.transform().SetPosition({0, 0, -10});
                                      camera.AddComponent<engine::Camera>().orthographicSize = kCameraSize;
                                      build(scene);
                                    }}});
    engine_.scenes().LoadScene("gameScene");
    Frame();  // loads it at the end of the frame
    Frame();
  }
  engine::Scene& scene() { return *engine_.scenes().activeScene(); }
  void Frame() { engine_.RunFrame(1.0f / 60.0f); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  engine::Input& input() { return engine_.services().Get<engine::Input>(); }

  // --- the finger, in world units; each action is one frame ---
  static engine::Vec2 ToScreen(engine::Vec2 world) {
    return {kWidth / 2.0f + world.x * kPixelsPerUnit, kHeight / 2.0f + world.y * kPixelsPerUnit};
  }
  void Press(engine::Vec2 at) {
    input().InjectPointerDown(ToScreen(at));
    Frame();
  }
  void MoveTo(engine::Vec2 at) {
    input().InjectPointerMove(ToScreen(at));
    Frame();
  }
  void Release(engine::Vec2 at) {
    input().InjectPointerUp(ToScreen(at));
    Frame();
  }
  /// Presses at the first point, moves through the others and lets go at the last.
  void Stroke(const std::vector<engine::Vec2>& points) {
    Press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    Release(points.back());
  }

  /// The colour the last frame left on the screen at a world point.
  engine::Rgba8 ScreenPixel(engine::Vec2 world) {
    const engine::Vec2 at = ToScreen(world);
    return render_->ReadScreen().At(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
  }

  /// Every active drawn line in the scene.
  std::vector<engine::Object*> Lines() { return engine_.world().FindGameObjectsWithTag("line"); }

  // --- scene pieces ---
  /// A drawing controller cloning the game's line template.
  static LineCreator& AddLineCreator(engine::Scene& scene) {
    auto& creator = scene.CreateObject("LineCreator").AddComponent<LineCreator>();
    creator.linePrefab = LinePrefab();
    return creator;
  }
  /// A static box of `size` centred at `at`.
  static engine::Object& AddGround(engine::Scene& scene, engine::Vec2 at, engine::Vec2 size) {
    engine::Object& ground = scene.CreateObject("Ground");
    ground.SetTag("Ground");
    ground.transform().SetPosition({at.x, at.y, 0});
    ground.AddComponent<engine::BoxCollider2D>().SetSize(size);
    return ground;
  }
  /// A box with a body of `type`, tagged `tag`.
  static engine::Object& AddBody(engine::Scene& scene, const std::string& name, const std::string& tag,
                                 engine::Vec2 at, engine::RigidbodyType2D type) {
    engine::Object& object = scene.CreateObject(name);
    object.SetTag(tag);
    object.transform().SetPosition({at.x, at.y, 0});
    object.AddComponent<engine::Rigidbody2D>().SetBodyType(type);
    object.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
    return object;
  }
  /// A one-pixel-per-unit canvas with a button of `size` world units centred over world point `at`.
  static engine::Button& AddButton(engine::Scene& scene, const std::string& name, engine::Vec2 at,
                                   engine::Vec2 size = {1, 1}) {
    engine::Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>().scaleMode = engine::Canvas::ScaleMode::ConstantPixelSize;
    engine::Object& element = canvas.CreateChild(name);
    auto& rect = element.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = ToScreen(at) - engine::Vec2(kWidth / 2.0f, kHeight / 2.0f);
    rect.sizeDelta = size * kPixelsPerUnit;
    element.AddComponent<engine::UiImage>();
    return element.AddComponent<engine::Button>();
  }

  engine::Engine engine_;
  engine::RenderSystem* render_ = nullptr;
};

}  // namespace game::testing
