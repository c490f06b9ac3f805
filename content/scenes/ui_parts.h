#pragma once
// The game's flat UI pieces, built in code: a screen canvas, rounded panels, bold labels and
// round-cornered buttons, in the game's palette (game/state/palette.h).

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/handle.h"
#include "engine/base/math.h"
#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/state/palette.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace game::content {

/// The keys that stand in for taps in the window (the names Input gives them).
namespace keys {
inline const std::vector<std::string> kMainAction{"return", "keypad enter", "space"};  ///< a panel's main button
inline const std::string kBack = "escape";  ///< pause, resume, close the panel on top
inline const std::string kReplay = "r";
}  // namespace keys

/// The mark of a button that plays an ad: a dark "AD" tag on its top right corner.
void AddAdBadge(engine::Object& button, const std::string& name);

/// `button`, also pressed by `mainAction` keys (when true) and by each of `extra`.
engine::Button& BindKeys(engine::Button& button, bool mainAction, std::initializer_list<std::string> extra = {});

/// Where an element sits inside its parent: anchored at `anchor` (0..1 of the parent), with its
/// centre `position` canvas units from it, `size` canvas units big.
struct UiPlace {
  engine::Vec2 anchor{0.5f, 0.5f};
  engine::Vec2 position{0.0f, 0.0f};
  engine::Vec2 size{100.0f, 100.0f};
};

/// A button action that runs `operation` on `target` while it lives, then `after` (if any).
template <class T>
std::function<void()> Call(T& target, void (T::*operation)(), std::function<void()> after = {}) {
  return [live = engine::Handle<T>(target), operation, after = std::move(after)] {
    if (T* component = live.get()) (component->*operation)();
    if (after) after();
  };
}

/// A screen-space canvas on the 1080x1920 reference, expanded so the whole reference fits (on a
/// 9:16 or taller screen that is matching its width).
engine::Object& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
/// An element covering `parent` less the strip a banner ad takes at the bottom of the screen, so
/// that nothing built under it lies under the ad.
engine::Object& AddBannerFreeArea(engine::Object& parent, const std::string& name);
/// A plain UI element (RectTransform only) under `parent`.
engine::Object& AddElement(engine::Object& parent, const std::string& name, const UiPlace& place);
/// A flat cover stretched over the whole of `parent`; it takes the taps meant for what lies beneath.
engine::Object& AddBackdrop(engine::Object& parent, const std::string& name, engine::Color color);
/// A rounded panel.
engine::Object& AddPanel(engine::Object& parent, const std::string& name, const UiPlace& place, engine::Color color);
/// A white card with the dark outline over a soft shadow offset down and to the right.
engine::Object& AddCard(engine::Object& parent, const std::string& name, const UiPlace& place);
/// A card of `size` centred on `panel` that pops in each time the panel is shown.
engine::Object& AddPoppingCard(engine::Object& panel, const std::string& name, engine::Vec2 size);
/// A picture filling `place`, keeping its aspect; it takes no taps.
engine::Object& AddPicture(engine::Object& parent, const std::string& name, const UiPlace& place,
                           std::shared_ptr<const engine::Texture> picture);
/// A disc as wide as `place`, outlined; it takes no taps.
engine::UiImage& AddDisc(engine::Object& parent, const std::string& name, const UiPlace& place, engine::Color fill,
                         engine::Color outline);
/// A gold coin filling `place`: the picture of coins on every counter and in every coin flight.
engine::UiImage& AddCoin(engine::Object& parent, const std::string& name, const UiPlace& place);
/// A gold coin that spins about its upright axis like the coins in the levels, over a still rim
/// that shows while it is seen edge on: the coin beside a counter or a reward, where the player's
/// eye should go. Returns the still holder of the rim and the face.
engine::Object& AddSpinningCoin(engine::Object& parent, const std::string& name, const UiPlace& place);
/// A bold label filling `place`.
engine::Text& AddLabel(engine::Object& parent, const std::string& name, const UiPlace& place, const std::string& text,
                       float fontSize, engine::Color color = palette::kInk);
/// A rounded button with a bold caption; `onClick` runs on a tap.
engine::Button& AddButton(engine::Object& parent, const std::string& name, const UiPlace& place,
                          const std::string& caption, std::function<void()> onClick,
                          engine::Color color = palette::kButton);
/// A round-cornered button showing `icon` (and no caption).
engine::Button& AddIconButton(engine::Object& parent, const std::string& name, const UiPlace& place,
                              std::shared_ptr<const engine::Texture> icon, std::function<void()> onClick,
                              engine::Color color = palette::kButton);

}  // namespace game::content
