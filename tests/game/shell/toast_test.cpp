/*
 * Covers the toast, a message panel reached through Toast::Instance: how it appears, fades,
 * restarts, removes a second copy and goes away with its scene. Most tests show a message, run the
 * engine for parts of ToastFade's times and read the panel's active flag and the group's alpha.
 * One test checks the fade curve as a plain function of seconds, and the last one draws the toast
 * and measures pixels.
 */
#include "game/shell/toast.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/render/image.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_image.h"
#include "game/shell/toast_fade.h"
#include "game/shell/toast_prefab.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

/// What a caller does: show through the instance, or drop the message.
void ShowIfPresent(const std::string& text) {
  // The instance is read anew for each message because it becomes empty once its scene is
  // unloaded.
  if (Toast* toast = Toast::Instance.get()) toast->Show(text);
}

class ToastTest : public ::testing::Test {
 protected:
  ToastTest() {
    shell_.Start({{"withToast", [](engine::Scene& scene) { scene.Instantiate(ToastPrefab()); }},
                  {"withoutToast", [](engine::Scene& scene) { scene.CreateObject("Nothing"); }}});
  }

  Toast& toast() { return *Toast::Instance; }
  engine::Object& panel() { return *toast().toastPanel; }
  float alpha() { return toast().canvasGroup->alpha; }

  testing::ShellEngine shell_;
};

TEST_F(ToastTest, IsHiddenUntilAMessageComes) {
  shell_.RunFor(0.5f);
  ASSERT_TRUE(Toast::Instance);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_TRUE(shell_.toasts.empty());
}

TEST_F(ToastTest, TwoShowsInARowLeaveTheSecondTextInOnePanel) {
  // No frame runs between the two calls, so the second has to replace the text at once, yet both
  // messages are traced.
  ShowIfPresent("Network not available");
  ShowIfPresent("New Car Available In Shop");
  shell_.RunFor(0.5f);
  EXPECT_EQ(toast().toastText->text, "New Car Available In Shop");
  EXPECT_TRUE(panel().activeInHierarchy());
  EXPECT_EQ(shell_.toasts, (std::vector<std::string>{"Network not available", "New Car Available In Shop"}));
}

TEST_F(ToastTest, FadesInHoldsFadesOutAndHidesItsPanel) {
  ShowIfPresent("Network not available");
  shell_.RunFor(ToastFade::kFadeIn / 2);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f);
  // This ends half a fade-in before the hold does, where alpha must be at its full value.
  shell_.RunFor(ToastFade::kHold);
  EXPECT_FLOAT_EQ(alpha(), 1.0f);
  // The first half fade-in uses up the rest of the hold; the half fade-out then lands in the
  // middle of the fall.
  shell_.RunFor(ToastFade::kFadeIn / 2 + ToastFade::kFadeOut / 2);
  EXPECT_GT(alpha(), 0.0f);
  EXPECT_LT(alpha(), 1.0f);
  // The extra 0.1 s covers the rounding of each wait to whole frames.
  shell_.RunFor(ToastFade::kFadeOut / 2 + 0.1f);
  EXPECT_FLOAT_EQ(alpha(), 0.0f);
  EXPECT_FALSE(panel().activeSelf());
}

TEST_F(ToastTest, ASecondMessageRestartsTheTimeWithoutFlickering) {
  ShowIfPresent("first");
  // Stops 0.1 s before the first message would begin to fade, so the second arrives while the
  // panel is fully shown.
  shell_.RunFor(ToastFade::kFadeIn + ToastFade::kHold - 0.1f);
  ShowIfPresent("second");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "a visible toast stays fully shown";
  // The first message's hold would have run out 0.1 s after the second call, so full alpha here
  // shows that the hold was counted anew.
  shell_.RunFor(ToastFade::kHold - 0.2f);
  EXPECT_FLOAT_EQ(alpha(), 1.0f) << "the first message's time no longer counts";
  shell_.RunFor(ToastFade::kDuration);
  EXPECT_FALSE(panel().activeSelf());
  ShowIfPresent("third");  // a hidden toast shows again from clear
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_TRUE(panel().activeSelf());
  EXPECT_LT(alpha(), 1.0f);
}

TEST_F(ToastTest, GoesAwayWhileTheGameIsFrozen) {
  // With a time scale of 0 scaled time stands still, so the toast can finish only if it counts
  // unscaled time.
  shell_.engine().time().timeScale = 0.0f;  // a pause panel
  ShowIfPresent("Network not available");
  shell_.RunFor(ToastFade::kDuration + 0.1f);
  EXPECT_FALSE(panel().activeSelf());
}

TEST_F(ToastTest, WithoutALabelShowsNothing) {
  // Show has to give up before it turns the panel on or traces the message, as both are checked
  // below.
  toast().toastText.reset();
  ShowIfPresent("Network not available");
  shell_.RunFor(0.5f);
  EXPECT_FALSE(panel().activeSelf());
  EXPECT_TRUE(shell_.toasts.empty());
}

TEST_F(ToastTest, ASecondToastInTheSceneRemovesItsWholeObject) {
  Toast& first = toast();
  engine::Object& second = shell_.scene().Instantiate(ToastPrefab());
  second.SetName("SecondToast");
  shell_.RunFor(testing::ShellEngine::kFrame);
  EXPECT_EQ(Toast::Instance.get(), &first);
  EXPECT_EQ(shell_.scene().Find("SecondToast"), nullptr);
}

TEST_F(ToastTest, ASceneWithoutAToastDropsMessages) {
  shell_.Load("withoutToast");
  EXPECT_FALSE(Toast::Instance) << "the unloaded scene's toast reads as absent";
  ShowIfPresent("Network not available");
  shell_.RunFor(0.2f);
  EXPECT_TRUE(shell_.toasts.empty());
  shell_.Load("withToast");
  ASSERT_TRUE(Toast::Instance) << "the next scene's toast takes over";
  ShowIfPresent("Network not available");
  // A single entry shows that the message sent while no toast existed was dropped, not kept for
  // the next scene.
  EXPECT_EQ(shell_.toasts, std::vector<std::string>{"Network not available"});
}

TEST(ToastFadeTiming, RisesHoldsAndFallsBackToClear) {
  struct Point {
    float seconds, alpha;
  };
  const float fadeOutStart = ToastFade::kFadeIn + ToastFade::kHold;
  // Times outside the run are included: -1 s and 5 s past the end both give 0. The hold is checked
  // at both of its ends, and the middle of each fade gives 0.5.
  for (const Point& point : {Point{-1.0f, 0.0f}, Point{0.0f, 0.0f}, Point{ToastFade::kFadeIn / 2, 0.5f},
                             Point{ToastFade::kFadeIn, 1.0f}, Point{fadeOutStart, 1.0f},
                             Point{fadeOutStart + ToastFade::kFadeOut / 2, 0.5f}, Point{ToastFade::kDuration, 0.0f},
                             Point{ToastFade::kDuration + 5.0f, 0.0f}}) {
    EXPECT_NEAR(ToastFade::AlphaAt(point.seconds), point.alpha, 1e-5f) << point.seconds << " s";
  }
}

TEST(ToastPicture, ShowsADarkPanelWithWhiteTextNearTheBottom) {
  testing::ShellEngine shell;
  shell.Start({{"gameScene", [](engine::Scene& scene) {
                  engine::Object& backdrop = scene.CreateObject("Backdrop");
                  backdrop.AddComponent<engine::Canvas>();
                  backdrop.AddComponent<engine::RectTransform>();
                  engine::Object& paper = backdrop.CreateChild("Paper");
                  paper.AddComponent<engine::RectTransform>().StretchToParent();
                  // The paper's channels add up to 244 + 235 + 208 = 687. That is above the 600
                  // expected of an empty screen and below the 700 that only the white letters may
                  // pass, so the two checks cannot be met by the backdrop by mistake.
                  paper.AddComponent<engine::UiImage>().color = engine::Color::FromRgba8(0xF4EBD0FF);
                  scene.Instantiate(ToastPrefab());
                }}});
  auto& screen = shell.engine().services().Get<engine::RenderSystem>();
  const engine::UiRect panelRect = Toast::Instance->toastPanel->GetComponent<engine::RectTransform>()->screenRect();
  // The panel's pixels, rows counted from the top as images are.
  const int left = static_cast<int>(panelRect.min.x) + 2, right = static_cast<int>(panelRect.max.x) - 2;
  // Screen rectangles measure y from the bottom, so the panel's max.y gives its top row. On the
  // 555 pixel screen a max.y of 100 gives 555 - 100 + 2 = 457. The 2 pixels on each side keep the
  // panel's edges out of the measurement.
  const int top = screen.screenHeight() - static_cast<int>(panelRect.max.y) + 2;
  const int bottom = screen.screenHeight() - static_cast<int>(panelRect.min.y) - 2;
  auto brightness = [](engine::Rgba8 pixel) { return pixel.r + pixel.g + pixel.b; };
  auto darkestAndBrightest = [&](const engine::Image& picture) {
    // Starts from the opposite extremes, 3 × 255 = 765 for the darkest and 0 for the brightest, so
    // that whatever pixels follow can move them.
    std::pair<int, int> found{765, 0};
    for (int y = top; y <= bottom; ++y) {
      for (int x = left; x <= right; ++x) {
        found.first = std::min(found.first, brightness(picture.At(x, y)));
        found.second = std::max(found.second, brightness(picture.At(x, y)));
      }
    }
    return found;
  };

  shell.RunFor(0.5f);
  EXPECT_GT(darkestAndBrightest(screen.ReadScreen()).first, 600) << "nothing shows before a message";

  Toast::Instance->Show("Network not available");
  shell.RunFor(1.0f);
  const engine::Image shown = screen.ReadScreen();
  EXPECT_LT(panelRect.max.y, screen.screenHeight() * 0.3f) << "near the bottom";
  // Sampled just inside the top edge, where the panel itself is expected and not a letter.
  EXPECT_LT(brightness(shown.At((left + right) / 2, top + 1)), 250) << "a dark panel";
  EXPECT_GT(darkestAndBrightest(shown).second, 700) << "white letters";
}

}  // namespace
}  // namespace game
