/*
 * Builds the core services in dependency order and drives them through one frame at a time.
 * RunFrame sets the clock first, spends its time in fixed steps, then runs subsystem hooks,
 * component updates, the scheduler and the tweens in a set order, with destruction and scene loads
 * left until after rendering. AddFrameHooks sorts subsystems into one list per hook and the frame
 * walks those lists, while app notifications go to the whole owned list.
 */
#include "engine/runtime/engine.h"

#include <algorithm>

namespace engine {
namespace {
Engine* theCurrentEngine = nullptr;
}  // namespace

Engine::Engine() : previous_(theCurrentEngine) {
  // Scheduler and Tweens are handed Time, and SceneManager is handed World, so each must be
  // created after the service it refers to.
  time_ = &services_.Emplace<Time>();
  scheduler_ = &services_.Emplace<Scheduler>(*time_);
  tweens_ = &services_.Emplace<Tweens>(*time_);
  world_ = &services_.Emplace<World>(services_);
  scenes_ = &services_.Emplace<SceneManager>(*world_);
  theCurrentEngine = this;
}

Engine::~Engine() {
  // Scenes go first, while every service their objects may call in OnDestroy still exists.
  services_.Remove<SceneManager>();
  world_->FlushDestroyed();
  subsystems_.clear();
  if (theCurrentEngine == this) theCurrentEngine = previous_;
}

Engine* Engine::current() { return theCurrentEngine; }

void Engine::AddFrameHooks(Subsystem& subsystem, unsigned hooks) {
  const auto join = [&](std::vector<Subsystem*>& list, unsigned hook) {
    if (hooks & hook) list.push_back(&subsystem);
  };
  join(fixedSteppers_, kFixedStepHook);
  join(frameBeginners_, kBeginFrameHook);
  join(renderers_, kRenderHook);
  join(frameEnders_, kEndFrameHook);
  join(sceneLoadWatchers_, kSceneLoadedHook);
}

void Engine::RunFixedSteps() {
  fixedAccumulator_ += time_->deltaTime;
  int steps = 0;
  const float frameDelta = time_->deltaTime;
  // The small tolerance lets a step run when rounding left the sum a hair short. With 0.05 s
  // gathered, two steps of 0.02 s run and 0.01 s carries over.
  while (fixedAccumulator_ + 1e-7 >= Time::kFixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    // Inside a step, deltaTime is the step's length, as FixedUpdate code expects.
    time_->inFixedStep = true;
    time_->deltaTime = Time::kFixedDeltaTime;
    world_->RunFixedUpdates();
    for (Subsystem* subsystem : fixedSteppers_) subsystem->FixedStep(Time::kFixedDeltaTime);
    time_->inFixedStep = false;
    time_->deltaTime = frameDelta;
    fixedAccumulator_ -= Time::kFixedDeltaTime;
    ++steps;
  }
  // At the cap the backlog is cut to one step: 1 s gathered runs 8 steps, and of the 0.84 s left
  // 0.02 s is kept.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = std::min(fixedAccumulator_, double{Time::kFixedDeltaTime});
}

void Engine::RunFrame(float realSeconds) {
  time_->BeginFrame(realSeconds);
  RunFixedSteps();
  for (Subsystem* subsystem : frameBeginners_) subsystem->BeginFrame();
  world_->RunStartsAndUpdates();
  scheduler_->Tick();
  tweens_->Advance();
  world_->RunLateUpdates();
  for (Subsystem* subsystem : renderers_) subsystem->Render();
  world_->FlushDestroyed();
  if (scenes_->ApplyPendingLoad()) {
    world_->FlushDestroyed();
    for (Subsystem* subsystem : sceneLoadWatchers_) subsystem->SceneLoaded(*scenes_->activeScene());
  }
  for (Subsystem* subsystem : frameEnders_) subsystem->EndFrame();
}

void Engine::NotifyFocus(bool hasFocus) {
  world_->Broadcast([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
  for (auto& subsystem : subsystems_) subsystem->AppFocus(hasFocus);
}

void Engine::NotifyPause(bool paused) {
  time_->appPaused = paused;
  world_->Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
  for (auto& subsystem : subsystems_) subsystem->AppPause(paused);
}

void Engine::NotifyQuit() {
  for (auto& subsystem : subsystems_) subsystem->AppQuit();
}

}  // namespace engine
