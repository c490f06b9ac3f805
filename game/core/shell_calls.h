#pragma once
// The app shell as the level flow reaches it: the music and click of the app-wide audio manager,
// and the scene's toast. Each call is skipped when its singleton is absent.

#include <string>

namespace game::shell_calls {

void PlayGameMusic();
void PlayWinMusic();
void PlayLoseMusic();
/// The button click of the audio manager.
void PlayClick();
/// A toast message, when the scene has a toast.
void ShowToast(const std::string& text);

}  // namespace game::shell_calls
