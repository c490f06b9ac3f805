/*
 * Draws the simulated ads as ordinary UI objects: one full-screen panel at a time, and one banner
 * strip per unit. Each ad gets its own canvas in the persistent scene, so a scene load leaves it
 * standing. ShowFullScreen builds the panel and keeps handles to the countdown and the progress
 * fill, ShowTimeLeft updates those two as the ad plays, and HideFullScreen takes the panel down.
 * Banners are kept by unit id, and showing a new ad in either place first destroys the one before
 * it.
 */
#include "engine/sdk/ad_overlay.h"

#include <array>
#include <cmath>

#include "engine/object/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"

namespace engine {
namespace {

const Color kInk = Color::FromRgba8(0x23283AFF);
const Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const Color kBadge = Color::FromRgba8(0xFFC93CFF);
const Color kInstall = Color::FromRgba8(0x3FB950FF);

/// A made-up product each network advertises.
struct Product {
  const char* title;
  const char* tagline;
  Color sky;                   ///< the card's background
  std::array<Color, 3> tiles;  ///< the picture's colours
};

const Product& ProductOf(const std::string& net) {
  // Built once on the first call, so the references handed out stay valid for the rest of the run.
  static const Product kTiles{"Tile Garden", "Match three, grow a garden",
                              Color::FromRgba8(0x9ADCF8FF),
                              {Color::FromRgba8(0xFF8A80FF), Color::FromRgba8(0xFFD54FFF), Color::FromRgba8(0x81C784FF)}};
  static const Product kRockets{"Rocket Rush", "Tap, dodge, fly to the moon",
                                Color::FromRgba8(0xC3B5FDFF),
                                {Color::FromRgba8(0xFF9E40FF), Color::FromRgba8(0x4FC3F7FF), Color::FromRgba8(0xF06292FF)}};
  return net == "primary" ? kTiles : kRockets;
}

void DestroyIfThere(Handle<Object>& root) {
  if (Object* object = root.get()) Destroy(*object);
  root.reset();
}

/// A child placed by anchor (both corners at `anchor`), pivot, position and size.
RectTransform& Place(Object& object, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
  auto& rect = object.AddComponent<RectTransform>();
  // With both anchors at one point, sizeDelta is the size itself and not an offset to a stretched
  // one.
  rect.anchorMin = rect.anchorMax = anchor;
  rect.pivot = pivot;
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

UiImage& AddPanel(Object& object, Color color, float cornerRadius) {
  auto& image = object.AddComponent<UiImage>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

Text& AddText(Object& object, std::string words, float fontSize, Color color, bool bold = true,
              Text::Anchor alignment = Text::Anchor::MiddleCenter) {
  auto& text = object.AddComponent<Text>();
  text.text = std::move(words);
  text.fontSize = fontSize;
  text.color = color;
  text.bold = bold;
  text.alignment = alignment;
  // Text lies over buttons and panels; as a raycast target, the close label would take the taps
  // meant for the button beneath.
  text.raycastTarget = false;
  return text;
}

/// A label filling its parent.
Text& AddLabel(Object& parent, const char* name, std::string words, float fontSize, Color color) {
  Object& label = parent.CreateChild(name);
  label.AddComponent<RectTransform>().StretchToParent();
  return AddText(label, std::move(words), fontSize, color);
}

/// The product's picture: three rounded tiles in a row, the middle one raised.
void AddTiles(Object& parent, const Product& product, float tile) {
  for (int i = 0; i < 3; ++i) {
    Object& piece = parent.CreateChild("AdTile");
    // The index runs from 0 to 2, so i - 1 centres the row. With a tile of 190 the centres sit at
    // -218.5, 0 and 218.5, which leaves gaps of 28.5, and the middle one is lifted by 47.5.
    Place(piece, {0.5f, 0.5f}, {(i - 1) * tile * 1.15f, i == 1 ? tile * 0.25f : 0.0f}, {tile, tile});
    UiImage& face = AddPanel(piece, product.tiles[i], tile * 0.22f);
    face.outlineColor = kInk;
    face.outlineWidth = tile * 0.04f;
  }
}

void AddBadge(Object& parent, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot) {
  Object& badge = parent.CreateChild("AdBadge");
  Place(badge, anchor, position, size, pivot);
  AddPanel(badge, kBadge, size.y * 0.25f);
  AddLabel(badge, "AdBadgeLabel", "Ad", size.y * 0.62f, kInk);
}

std::string Countdown(bool rewarded, double seconds) {
  // Rounded up, so 0 appears only once the time is up: 4.2 s reads 5. The small subtraction keeps
  // a value such as 4.0000001 from reading 5 as well.
  const int whole = static_cast<int>(std::ceil(seconds - 1e-6));
  return rewarded ? "Reward in " + std::to_string(whole) + " s" : std::to_string(whole) + " s";
}

}  // namespace

AdOverlay::~AdOverlay() {
  // The canvases belong to the persistent scene, which does not go away with the overlay, so they
  // must be destroyed here.
  DestroyIfThere(fullScreen_);
  for (auto& [unit, banner] : banners_) DestroyIfThere(banner);
}

Object& AdOverlay::MakeCanvas(const char* name, int sortingOrder) {
  Object& root = scenes_.persistentScene().CreateObject(name);
  root.AddComponent<RectTransform>();
  auto& canvas = root.AddComponent<Canvas>();
  canvas.sortingOrder = sortingOrder;
  canvas.screenMatchMode = Canvas::ScreenMatchMode::Expand;  // a landscape window shows the ad at phone size
  return root;
}

void AdOverlay::ShowFullScreen(const FullScreenAd& ad, std::function<void()> close) {
  DestroyIfThere(fullScreen_);
  // Kept for ShowTimeLeft, which is given just the seconds left and also needs the wording and the
  // full length.
  rewarded_ = ad.kind == AdKind::Rewarded;
  seconds_ = ad.seconds;
  const Product& product = ProductOf(ad.net);
  // One order above the banners' canvases, so a full-screen ad covers a banner that is still
  // showing.
  Object& root = MakeCanvas("AdOverlay", kSortingOrder + 1);
  fullScreen_ = root;

  Object& panel = root.CreateChild("AdPanel");
  panel.AddComponent<RectTransform>().StretchToParent();
  AddPanel(panel, Color::FromRgba8(0x141826FF), 0.0f);  // the panel also swallows taps

  // With anchor and pivot both in the top-left corner, the position is the gap from that corner:
  // 40 in and 60 down. The badge ends at 136, so the network name starts clear of it at 160.
  AddBadge(panel, {0.0f, 1.0f}, {40.0f, -60.0f}, {96.0f, 64.0f}, {0.0f, 1.0f});
  Object& network = panel.CreateChild("AdNetworkName");
  Place(network, {0.0f, 1.0f}, {160.0f, -60.0f}, {520.0f, 64.0f}, {0.0f, 1.0f});
  AddText(network, ad.net + " network", 40.0f, Color{0.8f, 0.82f, 0.9f, 1.0f}, false, Text::Anchor::MiddleLeft);

  Object& countdown = panel.CreateChild("AdCountdown");
  // The right edge is 190 in from the side: the close button takes up 40 to 150, which leaves 40
  // between them.
  Place(countdown, {1.0f, 1.0f}, {-190.0f, -60.0f}, {420.0f, 64.0f}, {1.0f, 1.0f});
  countdown_ = AddText(countdown, Countdown(rewarded_, ad.seconds), 42.0f, kWhite, true, Text::Anchor::MiddleRight);

  Object& closeButton = panel.CreateChild("AdCloseButton");
  Place(closeButton, {1.0f, 1.0f}, {-40.0f, -38.0f}, {110.0f, 110.0f}, {1.0f, 1.0f});
  UiImage& face = AddPanel(closeButton, Color{0.95f, 0.95f, 0.97f, 1.0f}, 55.0f);
  face.outlineColor = kInk;
  face.outlineWidth = 4.0f;
  // A tap just calls close; the panel stays up until HideFullScreen runs.
  closeButton.AddComponent<Button>().AddListener(std::move(close));
  AddLabel(closeButton, "AdCloseLabel", "\u2715", 56.0f, kInk);

  Object& card = panel.CreateChild("AdCard");
  Place(card, {0.5f, 0.52f}, {0.0f, 0.0f}, {900.0f, 1180.0f});
  UiImage& cardFace = AddPanel(card, product.sky, 56.0f);
  cardFace.outlineColor = kInk;
  cardFace.outlineWidth = 6.0f;
  Object& picture = card.CreateChild("AdPicture");
  // The picture hangs from the card's top, covering 100 to 500 below it; the title, centred 40
  // below the middle of a card 1180 high, starts at 570.
  Place(picture, {0.5f, 1.0f}, {0.0f, -300.0f}, {700.0f, 400.0f});
  AddTiles(picture, product, 190.0f);
  Object& title = card.CreateChild("AdProductTitle");
  Place(title, {0.5f, 0.5f}, {0.0f, -40.0f}, {820.0f, 120.0f});
  AddText(title, product.title, 96.0f, kInk);
  Object& tagline = card.CreateChild("AdProductTagline");
  Place(tagline, {0.5f, 0.5f}, {0.0f, -150.0f}, {820.0f, 70.0f});
  AddText(tagline, product.tagline, 46.0f, kInk, false);
  Object& stars = card.CreateChild("AdProductStars");
  Place(stars, {0.5f, 0.5f}, {0.0f, -240.0f}, {820.0f, 64.0f});
  AddText(stars, "\u2605\u2605\u2605\u2605\u2605  4.8", 46.0f, Color::FromRgba8(0xB7791FFF));
  Object& action = card.CreateChild("AdCallToAction");
  Place(action, {0.5f, 0.0f}, {0.0f, 130.0f}, {560.0f, 150.0f});
  UiImage& pill = AddPanel(action, kInstall, 75.0f);
  pill.outlineColor = kInk;
  pill.outlineWidth = 5.0f;
  pill.raycastTarget = false;  // a picture of a button: the ad only closes
  AddLabel(action, "AdCallToActionLabel", "PLAY FREE", 64.0f, kWhite);

  Object& note = panel.CreateChild("AdNote");
  Place(note, {0.5f, 0.0f}, {0.0f, 110.0f}, {1000.0f, 70.0f});
  AddText(note, rewarded_ ? "Watch to the end to earn your reward" : "Your game continues after the ad", 40.0f,
          Color{0.8f, 0.82f, 0.9f, 1.0f}, false);

  Object& bar = panel.CreateChild("AdProgress");
  auto& barRect = bar.AddComponent<RectTransform>();
  // The anchors span the panel's width, so a sizeDelta of 0 across means full width, and 18 is the
  // height.
  barRect.anchorMin = {0.0f, 0.0f};
  barRect.anchorMax = {1.0f, 0.0f};
  barRect.pivot = {0.5f, 0.0f};
  barRect.sizeDelta = {0.0f, 18.0f};
  AddPanel(bar, Color{1.0f, 1.0f, 1.0f, 0.18f}, 0.0f);
  Object& fill = bar.CreateChild("AdProgressFill");
  fill.AddComponent<RectTransform>().StretchToParent();
  UiImage& filled = AddPanel(fill, kBadge, 0.0f);
  filled.fillMethod = UiImage::FillMethod::Horizontal;
  filled.fillAmount = 0.0f;
  progress_ = filled;
}

void AdOverlay::ShowTimeLeft(double seconds) {
  if (Text* text = countdown_.get()) text->text = Countdown(rewarded_, seconds);
  // A zero-length ad is skipped, since the share would divide by zero. With 2 s left of 5, the bar
  // is 0.6 full.
  if (UiImage* bar = progress_.get(); bar && seconds_ > 0.0) {
    bar->fillAmount = static_cast<float>(1.0 - seconds / seconds_);
  }
}

void AdOverlay::HideFullScreen() { DestroyIfThere(fullScreen_); }

void AdOverlay::ShowBanner(const std::string& net, const std::string& unit, BannerPosition position) {
  // Indexing makes an empty entry for a new unit, so the first show and a repeated one take the
  // same path.
  Handle<Object>& shown = banners_[unit];
  DestroyIfThere(shown);
  const Product& product = ProductOf(net);
  Object& root = MakeCanvas("AdBannerCanvas", kSortingOrder);
  shown = root;
  // Three positions count as top; any other value puts the strip at the bottom. The left and right
  // variants span the whole width as well.
  const bool top = position == BannerPosition::Top || position == BannerPosition::TopLeft ||
                   position == BannerPosition::TopRight;
  Object& strip = root.CreateChild("AdBanner");
  auto& rect = strip.AddComponent<RectTransform>();
  // Anchors and pivot share one edge, so the strip lies flush against it and grows inwards by
  // kBannerHeight.
  rect.anchorMin = Vec2{0.0f, top ? 1.0f : 0.0f};
  rect.anchorMax = Vec2{1.0f, top ? 1.0f : 0.0f};
  rect.pivot = Vec2{0.5f, top ? 1.0f : 0.0f};
  rect.sizeDelta = Vec2{0.0f, kBannerHeight};
  UiImage& face = AddPanel(strip, kWhite, 0.0f);
  face.outlineColor = Color::FromRgba8(0xB8BCC8FF);
  face.outlineWidth = 3.0f;

  Object& icon = strip.CreateChild("AdBannerIcon");
  Place(icon, {0.0f, 0.5f}, {30.0f, 0.0f}, {124.0f, 124.0f}, {0.0f, 0.5f});
  UiImage& iconFace = AddPanel(icon, product.sky, 30.0f);
  iconFace.outlineColor = kInk;
  iconFace.outlineWidth = 3.0f;
  AddTiles(icon, product, 30.0f);
  Object& title = strip.CreateChild("AdBannerTitle");
  // The icon ends at 154, so title and tagline both start at 180, one centred above the strip's
  // middle line and one below it.
  Place(title, {0.0f, 0.5f}, {180.0f, 28.0f}, {560.0f, 60.0f}, {0.0f, 0.5f});
  AddText(title, product.title, 46.0f, kInk, true, Text::Anchor::MiddleLeft);
  Object& tagline = strip.CreateChild("AdBannerTagline");
  Place(tagline, {0.0f, 0.5f}, {180.0f, -32.0f}, {560.0f, 50.0f}, {0.0f, 0.5f});
  AddText(tagline, product.tagline, 32.0f, Color::FromRgba8(0x5B6275FF), false, Text::Anchor::MiddleLeft);
  AddBadge(strip, {0.0f, 1.0f}, {0.0f, 0.0f}, {64.0f, 40.0f}, {0.0f, 1.0f});
  Object& install = strip.CreateChild("AdBannerInstall");
  Place(install, {1.0f, 0.5f}, {-30.0f, 0.0f}, {250.0f, 96.0f}, {1.0f, 0.5f});
  AddPanel(install, kInstall, 48.0f);
  AddLabel(install, "AdBannerInstallLabel", "INSTALL", 42.0f, kWhite);
}

void AdOverlay::HideBanner(const std::string& /*net*/, const std::string& unit) {
  const auto found = banners_.find(unit);
  if (found == banners_.end()) return;
  DestroyIfThere(found->second);
  banners_.erase(found);
}

}  // namespace engine
