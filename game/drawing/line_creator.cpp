/*
 * Runs a stroke from press to release as a small state machine over is_drawing, enable_to_drawing
 * and inNoDrawZone. Update opens a stroke through Draw, feeds the pointer to the active line, and
 * on release either drops the line and resets or passes it to DrawOnView. That path ends in
 * UpdateLineStatus, which wakes the bodies and turns the controller off. The handles it keeps do
 * not own anything, so each is tested before use.
 */
#include "game/drawing/line_creator.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "engine/object/world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycast.h"
#include "game/state/level_flow.h"
#include "game/vehicles/car_controller_db.h"
#include "game/vehicles/other_cars_controller.h"

namespace game {
namespace {

// An object without a body is left as it is.
void MakeDynamic(const engine::Object& object) {
  if (auto* body = object.GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

}  // namespace

void LineCreator::Awake() { engine::ClaimSingleInstance(instance, *this); }

// inNoDrawZone is static and outlives a scene, so a flag left raised by an earlier level would
// block the first press without this reset.
void LineCreator::Start() { ResetValues(); }

void LineCreator::Update() {
  const auto* input = services().Find<engine::Input>();
  if (!input) return;

  if (input->GetMouseButtonDown(0) && !IsPointerOverUIObject() && enable_to_drawing && !inNoDrawZone) {
    Draw();
    // Taken once per press: an object that becomes active during the stroke is not released with
    // the others.
    obstacle = ActiveObjectsTagged("obstacle");
    staticObjects = ActiveObjectsTagged("static_start");
  }

  if (input->GetMouseButtonUp(0) && !IsPointerOverUiAtRelease() && is_drawing && !inNoDrawZone) {
    is_drawing = false;
    // Each sampled point adds two outline points: two samples give 4 and are dropped, three give 6
    // and are accepted.
    if (MinLineLengthCheck(kMinOutlinePoints)) {
      DrawOnView();
    } else {
      // The body type is changed while the handle still refers to the line; after the reset the
      // controller can no longer reach it.
      if (MLine* line = activeLine.get()) line->SetRigidBodyType(engine::RigidbodyType2D::Dynamic);
      activeLine.reset();
      ResetValues();
    }
  }

  if (MLine* line = activeLine.get()) {
    if (const engine::Camera* camera = engine::Camera::main()) {
      const engine::Vec3 world = camera->ScreenToWorldPoint(engine::Vec3(input->mousePosition(), 0.0f));
      line->Updateline({world.x, world.y});
    }
  }
}

bool LineCreator::IsPointerOverUIObject() const {
  // Asked of the press as it landed: a tap on RESUME has closed its panel by the time we look.
  if (const auto* events = services().Find<engine::EventSystem>()) return events->pressBeganOverUI();
  // Without an event system the pointer's current position is tested instead; without input the
  // press counts as off the UI.
  const auto* input = services().Find<engine::Input>();
  return input && !engine::RaycastAll(world(), input->mousePosition()).empty();
}

bool LineCreator::IsPointerOverUiAtRelease() const {
  const auto* events = services().Find<engine::EventSystem>();
  return events && events->IsPointerOverUI();
}

bool LineCreator::MinLineLengthCheck(int value) const {
  const MLine* line = activeLine.get();
  const engine::PolygonCollider2D* collider = line ? line->polygonCollider2D.get() : nullptr;
  // A missing line or collider counts as too short, so a stroke opened without a template ends in
  // a plain reset.
  return collider && collider->pointCount() >= value;
}

void LineCreator::Draw() {
  engine::Log::Info("Draw call!!!!!!!!!!");
  is_drawing = true;
  if (!linePrefab) {
    engine::Log::Error("LineCreator on '" + gameObject().name() + "' has no line template; the stroke draws nothing");
  } else {
    engine::Object& line = gameObject().scene().Instantiate(linePrefab);
    activeLine = line.GetComponent<MLine>();
    line.SetName("Line");
  }
  if (LevelFlow* level = LevelFlow::current.get()) {
    if (engine::Object* replay = level->replayButton.get()) replay->SetActive(true);
    level->uiItemsStatus(false);
  }
}

void LineCreator::DrawOnView() {
  enable_to_drawing = false;
  if (CarControllerDB* car = CarControllerDB::instance.get()) car->moveTheCar(true);
  // Must come before the reset, since it reaches the line through activeLine.
  UpdateLineStatus();
  activeLine.reset();
}

void LineCreator::UpdateLineStatus() {
  if (MLine* line = activeLine.get()) line->SetRigidBodyType(engine::RigidbodyType2D::Dynamic);
  if (CarControllerDB* car = CarControllerDB::instance.get()) {
    MakeDynamic(car->gameObject());
    car->moveTheCar(true);
  }
  if (LevelFlow* level = LevelFlow::current.get()) level->HintInActive();
  // Pointers to the two lists avoid copying them. An object destroyed since the press yields null
  // and is skipped.
  for (const auto* snapshot : {&obstacle, &staticObjects}) {
    for (const auto& held : *snapshot) {
      if (engine::Object* object = held.get()) MakeDynamic(*object);
    }
  }
  if (OtherCarsController* other = OtherCarsController::instance.get()) other->moveTheCar(true);
  gameObject().SetActive(false);
}

void LineCreator::ResetValues() {
  activeLine.reset();
  is_drawing = false;
  enable_to_drawing = true;
  inNoDrawZone = false;
}

std::vector<engine::Handle<engine::Object>> LineCreator::ActiveObjectsTagged(std::string_view tag) const {
  std::vector<engine::Handle<engine::Object>> found;
  for (engine::Object* object : world().FindGameObjectsWithTag(tag)) found.emplace_back(object);
  return found;
}

}  // namespace game
