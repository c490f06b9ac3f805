/*
 * Turns a key count into filled slot sprites and runs the panel's slide in, rest and slide out.
 * Counts pass through ShowCount to KeyFill, which fills slots but does not empty them, so
 * AllKeysBlack has to run before a smaller count can show. PopIn chains to PopOut through
 * SlideTo's completion callback.
 */
#include "game/elements/key_holder.h"

#include "engine/tween/tweens.h"
#include "game/state/constants.h"
#include "game/state/preference_manager.h"

namespace game {

void KeyHolder::Start() {
  AllKeysBlack();
  CheckKeyCount();
}

void KeyHolder::CheckKeyCount() { ShowCount(PreferenceManager::GetKeyCount()); }

void KeyHolder::TempKeyCount() { ShowCount(PreferenceManager::GetKeyCount() + Constants::keyCollected); }

void KeyHolder::ShowCount(int count) {
  // A saved count of 2 plus 2 collected gives 4, which returns here with the slots untouched; 2
  // alone becomes KeyFill(true, true, false).
  if (count < 1 || count > 3) return;
  KeyFill(true, count >= 2, count >= 3);
}

void KeyHolder::AllKeysBlack() {
  for (auto* slot : {key1.get(), key2.get(), key3.get()}) {
    if (slot) slot->sprite = keyShadow;
  }
}

void KeyHolder::KeyFill(bool isKey1, bool isKey2, bool isKey3) {
  const std::pair<engine::UiImage*, bool> slots[] = {{key1.get(), isKey1}, {key2.get(), isKey2}, {key3.get(), isKey3}};
  for (auto [slot, filled] : slots) {
    if (slot && filled) slot->sprite = key;
  }
}

void KeyHolder::PopIn() {
  engine::Handle<KeyHolder> self(this);
  SlideTo(endXPos, [self] {
    if (KeyHolder* holder = self.get(); holder && holder->isActiveAndEnabled()) holder->StartRoutine(holder->PopOut());
  });
}

engine::Routine KeyHolder::PopOut() {
  co_await engine::Wait(kRestSeconds);
  SlideTo(startXPos, {});
}

void KeyHolder::SlideTo(float x, std::function<void()> done) {
  engine::RectTransform* panel = keyHolder.get();
  // With no panel to animate, `done` still runs, at once, so PopIn's chain goes on to PopOut.
  if (!panel) {
    if (done) done();
    return;
  }
  engine::Handle<engine::RectTransform> moved(panel);
  auto& tween = services().Get<engine::Tweens>().Float(panel->gameObject(), panel->anchoredPosition.value().x, x, time,
                                                      [moved](float value) {
                                                        if (auto* rect = moved.get()) rect->SetAnchoredX(value);
                                                      });
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace game
