#pragma once
// The toast as scenes add it: `scene.Instantiate(ToastPrefab())`.
//
//   "Toast"            its own canvas above the game's panels (below ads), a canvas group that
//                      lets taps through, the Toast component
//     "ToastPanel"     a flat, rounded dark panel near the bottom of the screen, hidden until a
//                      message comes; ToastFade
//       "ToastText"    bold white text, wrapped inside the panel

#include "engine/object/prefab.h"

namespace game {

inline constexpr int kToastSortingOrder = 500;  ///< over every game canvas, under the ad overlay

engine::Prefab ToastPrefab();

}  // namespace game
