/*
 * Shows one message at a time; the label is required, while the panel and its fade are optional.
 */
#include "game/shell/toast.h"

#include "engine/base/log.h"
#include "engine/object/scene.h"
#include "engine/object/single_instance.h"
#include "game/shell/toast_fade.h"

namespace game {

void Toast::Awake() {
  canvasGroup = GetComponent<engine::CanvasGroup>();
  engine::ClaimSingleInstance(Instance, *this);
}

void Toast::Show(const std::string& text) {
  engine::Text* label = toastText.get();
  if (!label) return;
  label->text = text;
  engine::Log::Emit("toast", {{"text", text}});
  if (engine::Object* panel = toastPanel.get()) {
    panel->SetActive(true);
    // A panel that is already showing gains nothing from being activated again, so this restart is
    // what gives a replacing message its full time.
    if (ToastFade* fade = panel->GetComponent<ToastFade>()) fade->Restart();
  }
}

}  // namespace game
