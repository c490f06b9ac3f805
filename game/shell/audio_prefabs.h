#pragma once
// The audio objects as scenes add them, with their sources and the app's synthesized clips set
// from the engine's AudioLibrary (clips stay unset when there is none; playing one then logs an
// error naming the source).
//
// Which synthesized clip plays for each clip field:
//
//   AudioManager          clip                  GameSoundManager    clip
//   click_Sound           "click"               Car_idle            "car_acceleration"
//   winSound              "win"                 car_horn            "horn"
//   negativeSound         "negative"            winLevlesnd         "win"
//   explosionSound        "explosion"           loseSound           "lose"
//   stampSound            "stamp"               click_sound         "click"
//   rewardSound           "reward"              car_acceleration    "car_acceleration"
//   coinSound             "coin"                lose_sound_EFF      "negative"
//   menuMusic             "menu_music"
//   gameMusic             "game_music"
//   winMusic              "win"
//   loseMusic             "lose"
//
// The engine makes one engine loop, so the idling and the driving car share it; the short win
// jingle and the falling lose sting serve both as effects and as result music.

#include "engine/object/prefab.h"

namespace game {

/// "AudioManager": the AudioManager with two child sources, "MusicSource" (looping, volume 0.4)
/// and "SoundSource" (volume 1). Meant for every scene a run may start in; the first copy outlives
/// its scene, later ones keep only their silent sources. Instantiate it as a root: the whole root
/// of the live copy is kept across loads.
engine::Prefab AudioManagerPrefab();

/// "GameSoundManager": the per-scene player of the car's sounds, its clips set.
engine::Prefab GameSoundManagerPrefab();

}  // namespace game
