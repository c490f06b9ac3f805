/*
 * Turns three flags and three random variants into Animator parameters, and a harmful touch on the
 * head into the car's destruction. Start draws the variants; Update hands flags and variants to
 * held_, which runs the writes only when they or the Animator's revision changed. The flags are
 * tested in the order start, win, lose, so a caller has to clear start before another one shows.
 */
#include "game/vehicles/player_control.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/platform/random.h"
#include "game/vehicles/car_controller_db.h"

namespace game {

void PlayerControl::OnEnable() { animator = GetComponent<engine::Animator>(); }

void PlayerControl::Start() {
  auto& random = services().Get<engine::Random>();
  // The upper bound is left out: Range(0, 4) draws 0 to 3, one for each of the four start variants
  // in VariantCount.
  startInd = random.Range(0, 4);
  loseInd = random.Range(0, 3);
  playInd = random.Range(0, 2);
  start = true;
}

void PlayerControl::Update() {
  engine::Animator* figure = animator.get();
  if (!figure) return;
  held_.Pass(*figure, {start, win, lose, startInd, playInd, loseInd}, [this](engine::Animator& showing) {
    bool took = true;
    // The write has already run when its result gets here, so one refusal does not stop the
    // others; it only turns took false, and Pass then repeats them all next frame.
    const auto put = [&took](bool held) { took = held && took; };
    if (start) {
      put(showing.SetBool("play", false));
      put(showing.SetBool("lose", false));
      put(showing.SetInteger("startAnim", startInd));
      put(showing.SetBool("start", true));
    } else if (win) {
      put(showing.SetInteger("playAnim", playInd));
      put(showing.SetBool("lose", false));
      put(showing.SetBool("start", false));
      put(showing.SetBool("play", true));
    } else if (lose) {
      put(showing.SetBool("play", false));
      put(showing.SetBool("start", false));
      put(showing.SetInteger("loseAnim", loseInd));
      put(showing.SetBool("lose", true));
    }
    // With no flag set nothing is written and took stays true, so the Animator keeps the
    // parameters it had.
    return took;
  });
}

void PlayerControl::OnTriggerEnter2D(engine::Collider2D& other) {
  const std::string& name = other.gameObject().name();
  engine::Log::Info("trigger in head by object :" + name);
  if (other.gameObject().layer() != kHeadHurtingLayer) return;
  SetFlags(false, false, true);
  if (CarControllerDB* car = CarControllerDB::instance.get()) StartRoutine(car->Car_rellover());
  engine::Log::Info("Head destroy call by :" + name);
}

void PlayerControl::SetFlags(bool showStart, bool showWin, bool showLose) {
  start = showStart;
  win = showWin;
  lose = showLose;
}

void PlayerControl::AnimatorReset() {
  engine::Animator* figure = animator.get();
  if (!figure) return;
  // With all three false, FigurePose::ClipOf falls through to Idle.
  for (const char* parameter : {"start", "lose", "play"}) figure->SetBool(parameter, false);
}

void PlayerControl::ColliderActive() {
  if (engine::Collider2D* collider = headTrigger.get()) collider->SetEnabled(true);
}

void HeadTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (PlayerControl* control = figure.get()) control->OnTriggerEnter2D(other);
}

}  // namespace game
