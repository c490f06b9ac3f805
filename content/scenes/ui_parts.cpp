/*
 * Makes the shared building blocks of the UI scenes, from canvases and plain elements up to cards,
 * coins and buttons. Larger parts are stacked from smaller ones: AddElement places an object,
 * AddPanel gives it a rounded, outlined image, and cards and buttons start from a panel. Most
 * helpers return the new object or its main component, so callers can adjust the defaults
 * afterwards. Where parts overlap, the one behind is created first, and that order must be kept.
 */
#include "content/scenes/ui_parts.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/ads/ad_banner_space.h"
#include "game/elements/element_prefabs.h"
#include "game/presentation/auto_rotate.h"
#include "game/menu/panel_pop_in.h"

namespace game::content {

engine::Object& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
  engine::Object& object = scene.CreateObject(name);
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.referenceResolution = {1080.0f, 1920.0f};
  // Matched on width on every phone (they are all 9:16 or taller); a wider screen, a landscape
  // one too, fits the whole layout on its height instead of cutting it off.
  canvas.screenMatchMode = engine::Canvas::ScreenMatchMode::Expand;
  object.AddComponent<engine::RectTransform>();
  return object;
}

// Sets no anchors or size of its own; the area's extent is left to the RectTransform's defaults
// and AdBannerSpace.
engine::Object& AddBannerFreeArea(engine::Object& parent, const std::string& name) {
  engine::Object& area = parent.CreateChild(name);
  area.AddComponent<engine::RectTransform>();
  area.AddComponent<game::AdBannerSpace>();
  return area;
}

engine::Object& AddElement(engine::Object& parent, const std::string& name, const UiPlace& place) {
  engine::Object& object = parent.CreateChild(name);
  auto& rect = object.AddComponent<engine::RectTransform>();
  // With both anchors on one point, sizeDelta is the element's real size. Anchor {0.5, 1.0} with
  // position {0, -95} puts it 95 units below the middle of the parent's top edge.
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

engine::Object& AddBackdrop(engine::Object& parent, const std::string& name, engine::Color color) {
  engine::Object& object = parent.CreateChild(name);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.anchorMin = {0.0f, 0.0f};
  rect.anchorMax = {1.0f, 1.0f};
  // The anchors already span the parent, so a zero delta means no margin on any side.
  rect.sizeDelta = {0.0f, 0.0f};
  object.AddComponent<engine::UiImage>().color = color;
  return object;
}

engine::Object& AddPanel(engine::Object& parent, const std::string& name, const UiPlace& place, engine::Color color) {
  engine::Object& object = AddElement(parent, name, place);
  auto& image = object.AddComponent<engine::UiImage>();
  image.color = color;
  image.cornerRadius = 36.0f;
  image.outlineColor = palette::kInk;
  image.outlineWidth = 6.0f;
  return object;
}

engine::Object& AddCard(engine::Object& parent, const std::string& name, const UiPlace& place) {
  constexpr engine::Vec2 kShadowOffset{14.0f, -16.0f};
  // Made before the card so that it lies behind, 14 units to the right and 16 down. AddPanel's ink
  // outline is removed, as it would show around the shadow.
  AddPanel(parent, name + "Shadow", {place.anchor, place.position + kShadowOffset, place.size}, palette::kShadow)
      .GetComponent<engine::UiImage>()
      ->outlineWidth = 0.0f;
  // Callers get the card, not the shadow. The two are siblings, so moving or hiding the result
  // does not affect the shadow.
  return AddPanel(parent, name, place, palette::kPaper);
}

// The pop-in goes on a holder around both card and shadow, so they move as one. Callers get the
// inner card and can reach the holder through its parent().
engine::Object& AddPoppingCard(engine::Object& panel, const std::string& name, engine::Vec2 size) {
  engine::Object& holder = AddElement(panel, name + "Holder", {{0.5f, 0.5f}, {0, 0}, size});
  holder.AddComponent<game::PanelPopIn>();
  return AddCard(holder, name, {{0.5f, 0.5f}, {0, 0}, size});
}

engine::Object& AddPicture(engine::Object& parent, const std::string& name, const UiPlace& place,
                           std::shared_ptr<const engine::Texture> picture) {
  engine::Object& object = AddElement(parent, name, place);
  auto& image = object.AddComponent<engine::UiImage>();
  // The picture may be null, as for rewards that are not known while the scene is being built.
  image.sprite = std::move(picture);
  image.preserveAspect = true;
  // Keeps icons and decorations from taking presses meant for the button they lie on.
  image.raycastTarget = false;
  return object;
}

engine::UiImage& AddDisc(engine::Object& parent, const std::string& name, const UiPlace& place, engine::Color fill,
                         engine::Color outline) {
  auto& disc = AddElement(parent, name, place).AddComponent<engine::UiImage>();
  disc.color = fill;
  // Half the width gives a circle only for a square place: at 100 by 100 the radius is 50 and the
  // outline 9.
  disc.cornerRadius = place.size.x * 0.5f;
  disc.outlineColor = outline;
  disc.outlineWidth = place.size.x * 0.09f;
  disc.raycastTarget = false;
  return disc;
}

engine::UiImage& AddCoin(engine::Object& parent, const std::string& name, const UiPlace& place) {
  engine::UiImage& coin = AddDisc(parent, name, place, game::kGold, game::kDarkGold);
  // A raised rim inside the edge, so a coin reads as a coin (and its spin as a spin).
  AddDisc(coin.gameObject(), name + "Rim", {{0.5f, 0.5f}, {0, 0}, place.size * 0.62f}, game::kGold,
          game::kDarkGold.WithAlpha(0.45f))
      .outlineWidth = place.size.x * 0.05f;
  return coin;
}

engine::Object& AddSpinningCoin(engine::Object& parent, const std::string& name, const UiPlace& place) {
  engine::Object& holder = AddElement(parent, name, place);
  const engine::Vec2 size = place.size;
  // The coin's edge: a narrow strip on the holder that does not turn. It stays visible when the
  // face is edge-on and would otherwise vanish. A coin 100 wide gets a strip of 16 by 100.
  auto& rim = AddElement(holder, name + "Rim", {{0.5f, 0.5f}, {0, 0}, {size.x * 0.16f, size.y}}).AddComponent<engine::UiImage>();
  rim.color = game::kDarkGold;
  rim.cornerRadius = size.x * 0.08f;
  rim.raycastTarget = false;
  // The rotation is put on the face alone, so the holder can be placed or moved without turning.
  AddCoin(holder, name + "Face", {{0.5f, 0.5f}, {0, 0}, size})
      .gameObject()
      .AddComponent<game::AutoRotate>()
      .RotationSpeed = {0.0f, game::kCoinSpinDegreesPerSecond, 0.0f};
  return holder;
}

engine::Text& AddLabel(engine::Object& parent, const std::string& name, const UiPlace& place, const std::string& text,
                       float fontSize, engine::Color color) {
  engine::Object& object = AddElement(parent, name, place);
  auto& label = object.AddComponent<engine::Text>();
  label.text = text;
  label.fontSize = fontSize;
  label.color = color;
  label.raycastTarget = false;
  // Compares the whole colour, so ink with a changed alpha gets no halo. At font size 50 the halo
  // is 3 units wide.
  if (color == palette::kInk) {  // dark words get a light halo so they read over the level
    label.outlineColor = palette::kPaper;
    label.outlineWidth = fontSize * 0.06f;
  }
  return label;
}

engine::Button& AddButton(engine::Object& parent, const std::string& name, const UiPlace& place,
                          const std::string& caption, std::function<void()> onClick, engine::Color color) {
  engine::Object& object = AddPanel(parent, name, place, color);
  auto& button = object.AddComponent<engine::Button>();
  button.AddListener(std::move(onClick));
  // The font follows the button's height: 160 high gives size 72. Paper-coloured text also skips
  // AddLabel's halo.
  AddLabel(object, name + "Caption", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size}, caption, place.size.y * 0.45f,
           palette::kPaper);
  return button;
}

engine::Button& AddIconButton(engine::Object& parent, const std::string& name, const UiPlace& place,
                              std::shared_ptr<const engine::Texture> icon, std::function<void()> onClick,
                              engine::Color color) {
  engine::Object& object = AddPanel(parent, name, place, color);
  auto& button = object.AddComponent<engine::Button>();
  button.AddListener(std::move(onClick));
  // Takes 62 percent of the button both ways, which leaves a margin inside the outline.
  AddPicture(object, name + "Icon", {{0.5f, 0.5f}, {0.0f, 0.0f}, place.size * 0.62f}, std::move(icon));
  return button;
}

void AddAdBadge(engine::Object& button, const std::string& name) {
  // Centred 8 units left of and 4 below the button's top right corner, so it sticks out past both
  // edges. As a child, it hides with the button.
  engine::Object& badge = AddPanel(button, name, {{1.0f, 1.0f}, {-8, -4}, {78, 48}}, palette::kInk);
  // The panel's default radius of 36 is more than half the badge's height of 48.
  badge.GetComponent<engine::UiImage>()->cornerRadius = 14.0f;
  AddLabel(badge, name + "Text", {{0.5f, 0.5f}, {0, 0}, {78, 48}}, "AD", 30, palette::kPaper);
}

// Adds to the keys the button already has and never clears them, so binding the same keys twice
// lists them twice. Returns the same button to allow wrapping an AddButton call.
engine::Button& BindKeys(engine::Button& button, bool mainAction, std::initializer_list<std::string> extra) {
  if (mainAction) button.keys.insert(button.keys.end(), keys::kMainAction.begin(), keys::kMainAction.end());
  button.keys.insert(button.keys.end(), extra.begin(), extra.end());
  return button;
}

}  // namespace game::content
