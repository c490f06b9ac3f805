/*
 * Forwards sound and toast requests to whichever singleton is live at that moment. Nothing is
 * cached or queued: the handle is read again on each call, and a request made without its
 * singleton is lost.
 */
#include "game/core/shell_calls.h"

#include "game/shell/audio_manager.h"
#include "game/shell/toast.h"

namespace game::shell_calls {

void PlayGameMusic() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PLayGameMusic();
}

void PlayWinMusic() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->playWinMusic();
}

void PlayLoseMusic() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->PlayLoseMusic();
}

void PlayClick() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->playClikAudio();
}

void ShowToast(const std::string& text) {
  if (Toast* toast = Toast::Instance.get()) toast->Show(text);
}

}  // namespace game::shell_calls
