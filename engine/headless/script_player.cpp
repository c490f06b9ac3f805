#include "engine/headless/script_player.h"

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/clock.h"
#include "engine/render/camera.h"
#include "engine/runtime/engine.h"
#include "engine/sdk/install_sdk.h"
#include "engine/sdk/remote_config.h"
#include "engine/ui/button.h"

namespace engine {

/// Applies each kind of action; one overload per kind.
struct ScriptPlayer::Visitor {
  ScriptPlayer& player;

  void operator()(const script::PointerDown& down) const {
    if (Input* input = PlacePointer("down", down.world)) input->InjectPointerDown(player.pointer_);
  }
  void operator()(const script::PointerMove& move) const {
    if (Input* input = PlacePointer("move", move.world)) input->InjectPointerMove(player.pointer_);
  }
  void operator()(const script::PointerUp&) const {
    if (Input* input = Find<Input>("up", "input")) input->InjectPointerUp(player.pointer_);
  }
  void operator()(const script::Tap& tap) const {
    if (Button* button = FindActiveButton(player.engine_.world(), tap.button)) {
      button->Press();
      return;
    }
    std::string known;
    for (const std::string& name : ButtonNames()) known += (known.empty() ? "" : ", ") + name;
    Log::Error("script: 'tap': no active, interactable, uncovered button named '" + tap.button + "' (there are: " +
               (known.empty() ? "none" : known) + ")");
  }
  void operator()(const script::ListButtons&) const { Log::Emit("buttons", {{"names", ButtonNames()}}); }
  void operator()(const script::Key& key) const {
    if (Input* input = Find<Input>("key", "input")) input->InjectKeyPress(key.name);
  }
  void operator()(const script::Focus& focus) const { player.engine_.NotifyFocus(focus.hasFocus); }
  void operator()(const script::AppPause& pause) const { player.engine_.NotifyPause(pause.paused); }
  void operator()(const script::ClockAdvance& advance) const {
    if (Clock* clock = Find<Clock>("clock", "clock")) clock->Advance(advance.seconds);
  }
  void operator()(const script::Remote& remote) const {
    if (RemoteConfig* config = Find<RemoteConfig>("remote", "remote configuration")) {
      config->SetRemote(remote.key, remote.value);
    }
  }
  void operator()(const script::Ads& ads) const {
    try {
      ChangeAdModes(player.engine_.services(), ads.modes);
    } catch (const std::exception& error) {  // a bad mode, or no ad networks installed
      Log::Error(std::string("script: 'ads': ") + error.what());
    }
  }

  std::vector<std::string> ButtonNames() const {
    std::vector<std::string> names;
    for (const Button* button : ActiveButtons(player.engine_.world())) names.push_back(button->gameObject().name());
    return names;
  }

  static void Missing(const std::string& action, const std::string& service) {
    Log::Error("script: '" + action + "' needs the " + service + " service, which is not installed");
  }

  /// The service an action needs, or nullptr (and an error in the log) when it is not installed.
  template <class T>
  T* Find(const std::string& action, const std::string& service) const {
    T* found = player.engine_.services().Find<T>();
    if (!found) Missing(action, service);
    return found;
  }

  /// Moves the pointer to where a world point shows through the main camera, held to the edge of
  /// the screen (a finger cannot leave it); answers the input to tell, or nullptr (and an error
  /// in the log) without input or a main camera.
  Input* PlacePointer(const std::string& action, Vec2 world) const {
    Input* input = Find<Input>(action, "input");
    if (!input) return nullptr;
    const Camera* camera = Camera::main();
    if (!camera) {
      Log::Error("script: '" + action + "' needs a main camera to place the pointer; the scene has none");
      return nullptr;
    }
    const Vec3 screen = camera->WorldToScreenPoint(Vec3(world, 0.0f));
    player.pointer_ = glm::clamp(Vec2(screen.x, screen.y), Vec2(0.0f),
                                 Vec2(static_cast<float>(camera->pixelWidth()), static_cast<float>(camera->pixelHeight())));
    return input;
  }
};

void ScriptPlayer::Apply(const script::Action& action) { std::visit(Visitor{*this}, action); }

}  // namespace engine
