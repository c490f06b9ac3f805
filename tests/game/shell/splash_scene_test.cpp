/*
 * Follows the splash scene from the app's start to the game scene: the consent question, the
 * starting items, the second of loading screen and the privacy link. A test may save consent
 * first, then calls Start, which builds the scene and runs its first timed frame. Results are read
 * from the saved preferences, the panels that can be found, the active scene's name and the trace.
 */
#include "game/shell/splash_scene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/object/object.h"
#include "engine/object/scene.h"
#include "engine/platform/application.h"
#include "engine/prefs/prefs_store.h"
#include "game/state/preference_manager.h"
#include "tests/game/shell/shell_engine.h"

namespace game {
namespace {

using Strings = std::vector<std::string>;

/// The first scene with the splash and its two panels, both hidden as authored; the game scene
/// is empty.
class SplashSceneTest : public ::testing::Test {
 protected:
  // Kept out of the constructor so that a test can change the saved progress before the splash
  // scene exists.
  void Start() {
    shell_.Start({{"splash",
                   [](engine::Scene& scene) {
                     auto& splash = scene.CreateObject("SplashScene").AddComponent<SplashScene>();
                     splash.MaxFPSRate = 30;
                     splash.privacyPolicyPage = "https://example.test/privacy";
                     engine::Object& panel = scene.CreateObject("PrivacyPanel");
                     engine::Object& loader = scene.CreateObject("LoadingScreen");
                     panel.SetActive(false);
                     loader.SetActive(false);
                     splash.privacyPanel = panel;
                     splash.screenLoader = loader;
                   }},
                  {"gameScene", [](engine::Scene&) {}}});
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  /// A later start of the app on the same saved progress: the splash scene built afresh.
  void StartAgain() {
    shell_.Load("splash");
    shell_.RunFor(testing::ShellEngine::kFrame);
  }
  SplashScene& splash() { return *shell_.scene().Find("SplashScene")->GetComponent<SplashScene>(); }
  // Both panels exist from the start, so this relies on Find passing over inactive objects: a
  // hidden panel reads as absent.
  bool Shown(const char* name) { return shell_.scene().Find(name) != nullptr; }
  std::string SceneName() { return shell_.scene().name(); }
  /// What the first run grants: line 0 and page 0 owned and selected.
  void ExpectFirstRunGrants() {
    EXPECT_EQ(PreferenceManager::GetUnlockStatusLine(0), 1);
    EXPECT_EQ(PreferenceManager::GetSelectedLine(), 0);
    EXPECT_EQ(PreferenceManager::GetUnlockStatusPage(0), 1);
    EXPECT_EQ(PreferenceManager::GetSelectedPage(), 0);
    // A selected line of 0 could also be the default for a missing key, so the key itself is
    // checked to prove that the grant was saved.
    EXPECT_TRUE(shell_.engine().services().Get<engine::PrefsStore>().HasKey("SelectedLine"));
  }

  testing::ShellEngine shell_;
};

TEST_F(SplashSceneTest, AFirstRunAsksForConsentAndGrantsTheStartingItemsBeforeTheAnswer) {
  Start();
  EXPECT_TRUE(Shown("PrivacyPanel"));
  EXPECT_FALSE(Shown("LoadingScreen"));
  ExpectFirstRunGrants();
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(0), 1);
  EXPECT_EQ(PreferenceManager::GetPrivacyPolicyStatus(), 0);
  // Three seconds is well past the one-second loading time, so a timer started without consent
  // would have changed the scene by now.
  shell_.RunFor(3.0f);
  EXPECT_EQ(SceneName(), "splash") << "the splash waits for the answer";
}

TEST_F(SplashSceneTest, ClosingBeforeAgreeingAsksAgainAndRepeatsTheGrantsToTheSameEffect) {
  Start();
  // Consent is still unsaved, so the first-run path runs again over grants that are already
  // stored.
  StartAgain();
  EXPECT_TRUE(Shown("PrivacyPanel"));
  ExpectFirstRunGrants();
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(0), 1);
}

TEST_F(SplashSceneTest, AgreeingSavesConsentShowsTheLoadingScreenAndOpensTheGameOneSecondLater) {
  Start();
  splash().AgreeBtnPressed();
  EXPECT_EQ(PreferenceManager::GetPrivacyPolicyStatus(), 1);
  EXPECT_FALSE(Shown("PrivacyPanel"));
  EXPECT_TRUE(Shown("LoadingScreen"));
  // The two waits bracket the one-second delay: 0.9 s is 54 frames and must stay on the splash,
  // and 0.2 s more is 12 frames, 1.1 s in all, by which time the game scene must be open.
  shell_.RunFor(0.9f);
  EXPECT_EQ(SceneName(), "splash");
  shell_.RunFor(0.2f);
  EXPECT_EQ(SceneName(), "gameScene");
  EXPECT_EQ(shell_.Fields("design", "id"), (Strings{"Splash:PrivacyPolicy:Agreed", "Splash:GameSceneLoad"}));
}

TEST_F(SplashSceneTest, WithConsentEveryStartShowsOnlyTheLoadingScreenForOneSecondAndGrantsCarZero) {
  // ShellEngine installs the preferences in its constructor, so consent can be saved before any
  // scene is loaded.
  PreferenceManager::SetPrivacyPolicyStatus();
  Start();
  EXPECT_FALSE(Shown("PrivacyPanel"));
  EXPECT_TRUE(Shown("LoadingScreen"));
  EXPECT_EQ(PreferenceManager::GetUnlockStatusCar(0), 1);
  EXPECT_FALSE(shell_.engine().services().Get<engine::PrefsStore>().HasKey("SelectedLine"))
      << "the first-run grants are for the first run";
  shell_.RunFor(0.9f);
  EXPECT_EQ(SceneName(), "splash");
  shell_.RunFor(0.2f);
  EXPECT_EQ(SceneName(), "gameScene");
}

TEST_F(SplashSceneTest, SetsTheFrameRateAndOpensItsPrivacyPage) {
  Start();
  auto& app = shell_.engine().services().Get<engine::Application>();
  EXPECT_EQ(app.targetFrameRate(), 30);
  app.AllowUrl("https://example.test/privacy");
  splash().PrivacyPolicyLink();
  EXPECT_EQ(shell_.Fields("url", "url"), (Strings{"https://example.test/privacy"}));
  EXPECT_EQ(shell_.Fields("design", "id"), (Strings{"Splash:PrivacyPolicy:BtnClick"}));
  // Reading the policy is not an answer, so the splash stays where it is.
  EXPECT_EQ(SceneName(), "splash");
}

}  // namespace
}  // namespace game
