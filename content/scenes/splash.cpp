/*
 * Builds the splash scene as a tree of UI objects and hands the parts that appear later to
 * SplashScene. BuildSplash makes the camera and the SplashScene component first, since the privacy
 * buttons need that component for their press handlers. The title shows from the start, while the
 * loading screen and the privacy panel are built inactive and stored on the component, which then
 * has both to work with.
 */
#include "content/scenes/splash.h"

#include <array>

#include "content/scenes/main_camera.h"
#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/ui/ui_image.h"
#include "game/shell/fill_over_time.h"
#include "game/shell/splash_scene.h"

namespace game::content {
namespace {

using engine::Object;
using engine::Vec2;

const engine::Color kSplashBackground = engine::Color::FromRgba8(0xF6E7D8FF);  // warm paper

/// The logo under the name: one hand-drawn line, rising and falling, with the pen's dot at its end.
std::shared_ptr<const engine::Texture> LogoStroke() {
  // Painted on the first call and kept in the static, so later calls share one texture.
  static const std::shared_ptr<const engine::Texture> picture = PaintPicture({760, 200}, [](engine::Painter& p) {
    const std::array<Vec2, 9> stroke{Vec2{30, 150}, Vec2{120, 150}, Vec2{210, 130}, Vec2{300, 80},  Vec2{390, 60},
                                     Vec2{480, 80}, Vec2{570, 130}, Vec2{650, 150}, Vec2{700, 150}};
    p.StrokePolyline(stroke, 26, palette::kInk);
    // Radius 13 is half the line's width of 26, so this disc rounds off the start of the stroke
    // without widening it.
    p.FillCircle(stroke.front(), 13, palette::kInk);
    // Drawn after the line to cover its end. Radius 22 stands 9 pixels out on either side of the
    // line.
    p.FillCircle(stroke.back(), 22, palette::kGo);
    p.StrokeCircle(stroke.back(), 22, 6, palette::kInk);
  });
  return picture;
}

void AddTitle(Object& canvas) {
  engine::Text& title = AddLabel(canvas, "Title", {{0.5f, 0.66f}, {0, 0}, {1000, 220}}, "INKROAD", 170);
  title.wrap = false;
  // Title, logo and tagline share one anchor, so their distances to each other stay fixed when the
  // canvas height changes.
  AddPicture(canvas, "Logo", {{0.5f, 0.66f}, {0, -180}, {760, 200}}, LogoStroke());
  AddLabel(canvas, "Tagline", {{0.5f, 0.66f}, {0, -320}, {900, 90}}, "draw one line", 64);
}

Object& AddLoadingScreen(Object& canvas) {
  Object& screen = AddElement(canvas, "LoadingScreen", {{0.5f, 0.3f}, {0, 0}, {760, 200}});
  screen.SetActive(false);
  AddLabel(screen, "LoadingText", {{0.5f, 1.0f}, {0, -40}, {700, 90}}, "LOADING...", 56);
  AddPanel(screen, "LoadingTrack", {{0.5f, 0.0f}, {0, 60}, {700, 70}}, palette::kFrame);
  // Same place and size as the track, so a full bar covers it exactly and a partial one leaves the
  // rest of the track in view.
  Object& fill = AddPanel(screen, "LoadingBar", {{0.5f, 0.0f}, {0, 60}, {700, 70}}, palette::kGo);
  auto& bar = *fill.GetComponent<engine::UiImage>();
  bar.fillMethod = engine::UiImage::FillMethod::Horizontal;
  auto& filling = screen.AddComponent<game::FillOverTime>();
  filling.bar = bar;
  // Shares the scene's own constant, so a change to the loading time reaches the bar as well.
  filling.seconds = game::SplashScene::kLoadingSeconds;
  return screen;
}

Object& AddPrivacyPanel(Object& canvas, game::SplashScene& splash) {
  constexpr Vec2 kCard{900, 1040};
  Object& panel = AddBackdrop(canvas, "PrivacyPanel", palette::kDim);
  panel.SetActive(false);
  Object& card = AddPoppingCard(panel, "PrivacyCard", kCard);
  AddPicture(card, "PrivacyIcon", {{0.5f, 1.0f}, {0, -130}, {150, 150}}, IconPicture(Icon::Shield, palette::kInk));
  AddLabel(card, "PrivacyTitle", {{0.5f, 1.0f}, {0, -280}, {800, 110}}, "YOUR PRIVACY", 76);
  engine::Text& body = AddLabel(card, "PrivacyText", {{0.5f, 0.5f}, {0, 20}, {760, 330}},
                                "Inkroad uses analytics and ads to stay free to play. Agree if that is "
                                "fine with you, or first read how we treat your data.",
                                46);
  body.bold = false;
  AddButton(card, "PrivacyPolicyButton", {{0.5f, 0.0f}, {0, 330}, {600, 120}}, "PRIVACY POLICY",
            Call(splash, &game::SplashScene::PrivacyPolicyLink));
  AddButton(card, "PrivacyAgreeButton", {{0.5f, 0.0f}, {0, 150}, {600, 160}}, "I AGREE",
            Call(splash, &game::SplashScene::AgreeBtnPressed), palette::kGo);
  return panel;
}

}  // namespace

void BuildSplash(engine::Scene& scene, const std::shared_ptr<const GameConfiguration>& configuration) {
  AddMainCamera(scene, kSplashBackground);
  auto& splash = scene.CreateObject("SplashScene").AddComponent<game::SplashScene>();
  // The configuration is read without a null check, so callers must pass a loaded one.
  splash.MaxFPSRate = configuration->shell.MaxFPSRate;
  splash.privacyPolicyPage = configuration->shell.links.privacyPolicy;
  Object& canvas = AddCanvas(scene, "SplashCanvas", 0);
  AddTitle(canvas);
  splash.screenLoader = AddLoadingScreen(canvas);
  splash.privacyPanel = AddPrivacyPanel(canvas, splash);
}

}  // namespace game::content
