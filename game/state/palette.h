#pragma once
// The game's colours, in one place so every screen and every object looks of a piece: one ink
// edges the cars, the figures, the hazards, the portals and the panels, and the panels share
// one paper, one button colour and one shade.

#include "engine/base/math.h"

namespace game::palette {

inline const engine::Color kInk = engine::Color::FromRgba8(0x2B2D42FF);    ///< every dark edge, eye, tyre and dark text
inline const engine::Color kPaper = engine::Color::FromRgba8(0xFFFDF7FF);  ///< light text and panels
inline const engine::Color kButton = engine::Color::FromRgba8(0xFFB84DFF);  ///< warm orange buttons
inline const engine::Color kShadowPanel = engine::Color::FromRgba8(0x2B2D42B0);  ///< the ink, for a panel's shadow
inline const engine::Color kDim = engine::Color::FromRgba8(0x2B2D4299);  ///< the ink, behind a panel over the level
inline const engine::Color kFrame = engine::Color::FromRgba8(0xE8EEF2FF);  ///< an empty picture area
inline const engine::Color kGo = engine::Color::FromRgba8(0x5CC28AFF);     ///< the button that moves on
inline const engine::Color kLocked = engine::Color::FromRgba8(0xC5C9D3FF);  ///< what cannot be used yet
inline const engine::Color kShadow = engine::Color::FromRgba8(0x2B2D4240);  ///< the ink, for the soft shadow under a card

}  // namespace game::palette
