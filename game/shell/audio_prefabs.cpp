/*
 * Builds the two audio objects in code: each build function adds the manager component to the root
 * and fills its clip fields by name through ClipSource. Only the audio manager's build creates
 * sources; the sound manager takes its source from that manager at Start, so its sounds depend on
 * an AudioManager being present by then. The prefab functions pair an object name with its build
 * function.
 */
#include "game/shell/audio_prefabs.h"

#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_library.h"
#include "engine/audio/audio_source.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/object/world.h"
#include "game/shell/audio_manager.h"
#include "game/shell/game_sound_manager.h"

namespace game {
namespace {

/// Looks clips up in the library of the engine building the object.
class ClipSource {
 public:
  // The root must already belong to a scene, as the library is reached through that scene's world.
  explicit ClipSource(const engine::Object& root)
      : library_(root.scene().world().services().Find<engine::AudioLibrary>()) {}
  /// Throws std::out_of_range naming a clip the library lacks: a misspelt name is a bug.
  std::shared_ptr<const engine::AudioClip> operator()(std::string_view name) const {
    // Without a library the clip fields stay empty and the build still completes.
    return library_ ? library_->Get(name) : nullptr;
  }

 private:
  // Not owned; each ClipSource here lives just for one build call.
  const engine::AudioLibrary* library_;
};

// The source sits on a child of parent, so keeping the root across loads keeps the source too.
engine::AudioSource& AddSource(engine::Object& parent, const char* name, float volume, bool loop) {
  auto& source = parent.CreateChild(name).AddComponent<engine::AudioSource>();
  source.SetVolume(volume);
  source.SetLoop(loop);
  return source;
}

void BuildAudioManager(engine::Object& root) {
  const ClipSource clip(root);
  auto& manager = root.AddComponent<AudioManager>();
  // Music starts out at the in-level volume until PlayMenuMusic or PLayGameMusic sets one.
  manager.musicSource = AddSource(root, "MusicSource", AudioManager::kGameMusicVolume, true);
  manager.soundSource = AddSource(root, "SoundSource", 1.0f, false);
  manager.click_Sound = clip("click");
  manager.winSound = clip("win");
  manager.negativeSound = clip("negative");
  manager.explosionSound = clip("explosion");
  manager.stampSound = clip("stamp");
  manager.rewardSound = clip("reward");
  manager.coinSound = clip("coin");
  manager.menuMusic = clip("menu_music");
  manager.gameMusic = clip("game_music");
  manager.winMusic = clip("win");
  manager.loseMusic = clip("lose");
}

void BuildGameSoundManager(engine::Object& root) {
  const ClipSource clip(root);
  auto& manager = root.AddComponent<GameSoundManager>();
  manager.Car_idle = clip("car_acceleration");
  manager.car_horn = clip("horn");
  manager.winLevlesnd = clip("win");
  manager.loseSound = clip("lose");
  manager.click_sound = clip("click");
  manager.car_acceleration = clip("car_acceleration");
  manager.lose_sound_EFF = clip("negative");
}

}  // namespace

engine::Prefab AudioManagerPrefab() { return engine::Prefab("AudioManager", BuildAudioManager); }

engine::Prefab GameSoundManagerPrefab() { return engine::Prefab("GameSoundManager", BuildGameSoundManager); }

}  // namespace game
