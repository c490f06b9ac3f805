/*
 * Claims the single loader slot in Awake, hides the loading screen in Start, and passes a
 * requested build index to the scene manager from a routine.
 */
#include "game/menu/scean_loader.h"

#include "engine/object/single_instance.h"
#include "engine/scene/scene_manager.h"

namespace game {

void SceanLoader::Awake() { engine::ClaimSingleInstance(instance, *this); }

void SceanLoader::Start() {
  if (engine::Object* screen = loadingScreen.get()) screen->SetActive(false);
}

void SceanLoader::LoadScean(int index) { StartRoutine(LoadAsynchronously(index)); }

engine::Routine SceanLoader::LoadAsynchronously(int index) {
  services().Get<engine::SceneManager>().LoadSceneAsync(index);
  co_await engine::NextFrame();
}

}  // namespace game
