/*
 * Builds a rating card from UI objects in the persistent scene and reports the choice through a
 * callback. Show creates a canvas, a shade over all of it and, on the shade, the card with its
 * words and buttons. Each button's listener calls Close, which destroys the tree and then passes
 * on the number. The handle root_ is how Close, a second Show and the destructor find the tree.
 */
#include "engine/sdk/review_dialog.h"

#include <string>

#include "engine/object/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

const Color kInk{0.17f, 0.18f, 0.26f, 1.0f};
const Color kCard{1.0f, 0.99f, 0.97f, 1.0f};
const Color kStar{1.0f, 0.75f, 0.2f, 1.0f};

// Both anchors get the same point, so a caller places a box by one anchor, an offset and a size.
Object& AddBox(Object& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
  Object& box = parent.CreateChild(name);
  auto& rect = box.AddComponent<RectTransform>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return box;
}

void AddWords(Object& parent, const std::string& name, const std::string& words, float fontSize, Color color) {
  Object& label = parent.CreateChild(name);
  label.AddComponent<RectTransform>().StretchToParent();
  Text& text = label.AddComponent<Text>();
  text.text = words;
  text.fontSize = fontSize;
  text.color = color;
  text.raycastTarget = false;
}

}  // namespace

ReviewDialog::~ReviewDialog() {
  if (Object* root = root_.get()) Destroy(*root);
}

void ReviewDialog::Show(std::function<void(int stars)> closed) {
  if (Object* old = root_.get()) Destroy(*old);
  closed_ = std::move(closed);
  Object& root = scenes_.persistentScene().CreateObject("ReviewDialog");
  root.AddComponent<RectTransform>();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = kSortingOrder;
  canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;  // the card keeps its phone size in a landscape window
  root_ = root;

  Object& shade = root.CreateChild("ReviewShade");
  shade.AddComponent<RectTransform>().StretchToParent();
  shade.AddComponent<UiImage>().color = Color{0.0f, 0.0f, 0.0f, 0.45f};  // swallows taps behind the card

  Object& card = AddBox(shade, "ReviewCard", {0.5f, 0.5f}, {0.0f, 0.0f}, {860.0f, 560.0f});
  auto& face = card.AddComponent<UiImage>();
  face.color = kCard;
  face.cornerRadius = 40.0f;
  face.outlineColor = kInk;
  face.outlineWidth = 6.0f;
  // The title and question hang from anchor y 1 with negative offsets, the "Not now" button from y
  // 0 with a positive one, which keeps them inside the card.
  AddWords(AddBox(card, "ReviewTitle", {0.5f, 1.0f}, {0.0f, -100.0f}, {800.0f, 110.0f}), "ReviewTitleText",
           "Enjoying the game?", 64.0f, kInk);
  AddWords(AddBox(card, "ReviewAsk", {0.5f, 1.0f}, {0.0f, -190.0f}, {800.0f, 70.0f}), "ReviewAskText",
           "Tap a star to rate it.", 44.0f, kInk);
  for (int stars = 1; stars <= 5; ++stars) {
    // Star 1 sits at x -300, star 3 at 0 and star 5 at 300; boxes 130 wide at steps of 150 leave
    // gaps of 20.
    Object& star = AddBox(card, "ReviewStar" + std::to_string(stars), {0.5f, 0.5f},
                          {-300.0f + 150.0f * static_cast<float>(stars - 1), -20.0f}, {130.0f, 130.0f});
    auto& shape = star.AddComponent<UiImage>();
    shape.color = kStar;
    // Half of the box's 130, which rounds it to a circle.
    shape.cornerRadius = 65.0f;
    shape.outlineColor = kInk;
    shape.outlineWidth = 5.0f;
    // Captures stars by value, so each button keeps its own number after the loop moves on.
    star.AddComponent<Button>().AddListener([this, stars] { Close(stars); });
    AddWords(star, "ReviewStarLabel", "\u2605", 80.0f, Color{1.0f, 1.0f, 1.0f, 1.0f});
  }
  Object& notNow = AddBox(card, "ReviewNotNowButton", {0.5f, 0.0f}, {0.0f, 90.0f}, {360.0f, 100.0f});
  notNow.AddComponent<UiImage>().color = Color{0.0f, 0.0f, 0.0f, 0.0f};
  notNow.AddComponent<Button>().AddListener([this] { Close(0); });
  AddWords(notNow, "ReviewNotNowText", "Not now", 48.0f, kInk);
}

void ReviewDialog::Close(int stars) {
  if (Object* root = root_.get()) Destroy(*root);
  // Emptied before the callback, so isShowing() is false inside it and a Show called there keeps
  // its new root.
  root_.reset();
  // The callback may show the dialog again: take it first.
  auto closed = std::move(closed_);
  // A moved-from std::function has an unspecified state, so it is emptied explicitly.
  closed_ = {};
  if (closed) closed(stars);
}

}  // namespace engine
