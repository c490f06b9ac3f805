#include "engine/headless/script_player.h"

#include <string>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/runtime/engine.h"

namespace engine {
namespace {

/// Applies each kind of action; one overload per kind.
class Player {
 public:
  explicit Player(Engine& engine) : engine_(engine) {}

  void operator()(const script::PointerDown&) { Missing("down", "input"); }
  void operator()(const script::PointerMove&) { Missing("move", "input"); }
  void operator()(const script::PointerUp&) { Missing("up", "input"); }
  void operator()(const script::Tap&) { Missing("tap", "UI"); }
  void operator()(const script::ListButtons&) { Missing("buttons", "UI"); }
  void operator()(const script::Key& key) {
    if (Input* input = Find<Input>("key", "input")) input->InjectKeyPress(key.name);
  }
  void operator()(const script::Focus& focus) { engine_.NotifyFocus(focus.hasFocus); }
  void operator()(const script::AppPause& pause) { engine_.NotifyPause(pause.paused); }
  void operator()(const script::ClockAdvance& advance) {
    if (Clock* clock = Find<Clock>("clock", "clock")) clock->Advance(advance.seconds);
  }
  void operator()(const script::Remote&) { Missing("remote", "analytics"); }
  void operator()(const script::Ads&) { Missing("ads", "ad networks"); }

 private:
  static void Missing(const std::string& action, const std::string& service) {
    Log::Error("script: '" + action + "' needs the " + service + " service, which is not installed");
  }
  /// The service an action needs, or nullptr (and an error in the log) when it is not installed.
  template <class T>
  T* Find(const std::string& action, const std::string& service) const {
    T* found = engine_.services().Find<T>();
    if (!found) Missing(action, service);
    return found;
  }

  Engine& engine_;
};

}  // namespace

void ApplyAction(Engine& engine, const script::Action& action) { std::visit(Player(engine), action); }

}  // namespace engine
