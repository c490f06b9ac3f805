/*
 * Requests rewarded ads through RewardedAdRequest::Show and checks which network plays, who gets
 * the reward and what the player is told when neither can play. A request tries the primary
 * network, then the secondary, and otherwise ends in a fallback that logs and, where the world has
 * a toast, shows one. The table test hands over a separate reward per network to tell them apart.
 * The single tests hand over one reward for both, and cover a requester that disappears, a request
 * made too early and a world without a toast.
 */
#include "game/ads/rewarded_ad_request.h"

#include <gtest/gtest.h>

#include "tests/game/ads/ads_world.h"

namespace game {
namespace {

using testing::AdsWorld;

/// Which reward a request granted, counted per network.
struct Granted {
  int primary = 0;
  int secondary = 0;
  // The delegates hold a pointer to this object, so it has to outlive the ad that may call them.
  AdsManager::RewardUserDelegate Primary() { return AdsManager::RewardUserDelegate([this] { ++primary; }); }
  MediationHandler::RewardUserDelegate Secondary() {
    return MediationHandler::RewardUserDelegate([this] { ++secondary; });
  }
};

// One setup of both networks, the remote switch and the gate, with the outcome it should lead to.
struct RequestCase {
  const char* name;
  const char* modes;
  const char* showAllAds;
  RewardedAdGate gate;
  const char* expectedNet;  ///< the network that shows the ad, or nullptr: the fallback
};
void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

class RewardedAdRequestTest : public ::testing::TestWithParam<RequestCase> {};

TEST_P(RewardedAdRequestTest, ThePrimaryNetworkFirstTheSecondNextElseTheRequestersFallback) {
  const RequestCase& c = GetParam();
  AdsWorld world({.modes = c.modes});
  world.Seconds(1);
  // Switched only after the networks have had their second to load, so ads are ready in the "0"
  // cases too; the ungated cases show one.
  Constants::showAllAds = c.showAllAds;
  Granted granted;
  const bool shown = RewardedAdRequest::Show(granted.Primary(), granted.Secondary(), kNetworkNotFound, c.gate);
  // The reward comes with the end of the ad, so the counts are read only after it.
  world.WatchToTheEnd();

  EXPECT_EQ(shown, c.expectedNet != nullptr);
  // For "PrimaryNoFill" this is "secondary": the primary's delegate and event counts must be 0 and
  // the secondary's 1. In the fallback cases it matches neither network and all four must be 0.
  const std::string net = c.expectedNet ? c.expectedNet : "";
  EXPECT_EQ(granted.primary, net == "primary" ? 1 : 0);
  EXPECT_EQ(granted.secondary, net == "secondary" ? 1 : 0);
  EXPECT_EQ(world.Count(testing::kRewarded, "reward"), net == "primary" ? 1 : 0);
  EXPECT_EQ(world.Count(testing::kAdmobRewarded, "reward"), net == "secondary" ? 1 : 0);
  const auto toasts = world.Texts("toast");
  if (c.expectedNet) {
    EXPECT_TRUE(toasts.empty());
  } else {
    EXPECT_EQ(toasts, std::vector<std::string>{"Network Not Found"});
    EXPECT_TRUE(world.Logged("Regular reward: RAd Network not found"));
  }
}

// The "0" cases pair up by modes. With both networks filled the gated request gets nothing and the
// ungated one the primary; with the primary offline it is nothing against the secondary. So the
// switch closes both networks, and RewardedAdGate::None passes it over for both.
INSTANTIATE_TEST_SUITE_P(
    Networks, RewardedAdRequestTest,
    ::testing::Values(
        RequestCase{"BothFill", "primary=fill,secondary=fill", "1", RewardedAdGate::RemoteAdSwitch, "primary"},
        RequestCase{"PrimaryNoFill", "primary=nofill,secondary=fill", "1", RewardedAdGate::RemoteAdSwitch, "secondary"},
        RequestCase{"BothOffline", "primary=offline,secondary=offline", "1", RewardedAdGate::RemoteAdSwitch, nullptr},
        RequestCase{"BothNoFill", "primary=nofill,secondary=nofill", "1", RewardedAdGate::RemoteAdSwitch, nullptr},
        RequestCase{"AdsSwitchedOffRemotely", "primary=fill,secondary=fill", "0", RewardedAdGate::RemoteAdSwitch,
                    nullptr},
        RequestCase{"SecondOnlySwitchedOff", "primary=offline,secondary=fill", "0", RewardedAdGate::RemoteAdSwitch,
                    nullptr},
        RequestCase{"UngatedWhileSwitchedOff", "primary=fill,secondary=fill", "0", RewardedAdGate::None, "primary"},
        RequestCase{"UngatedSecondWhileSwitchedOff", "primary=offline,secondary=fill", "0", RewardedAdGate::None,
                    "secondary"}),
    [](const auto& info) { return std::string(info.param.name); });

/// A feature asking for a rewarded ad, as the game's requesters do.
struct Requester : engine::Component {
  // Static, so the count can still be read when the component is gone with its scene.
  static inline int rewards = 0;
  void Reward() { ++rewards; }
};

TEST(RewardedAdRequestSingleTest, OneRewardServesBothNetworksAndIsDroppedOnceItsRequesterIsGone) {
  // The second round has no primary fill, so the same callable is then called by the secondary
  // network.
  for (const char* modes : {"primary=fill,secondary=fill", "primary=nofill,secondary=fill"}) {
    SCOPED_TRACE(modes);
    AdsWorld world({.modes = modes});
    world.Seconds(1);
    int rewards = 0;
    EXPECT_TRUE(RewardedAdRequest::Show([&rewards] { ++rewards; }, kNetworkNotAvailable));
    world.WatchToTheEnd();
    EXPECT_EQ(rewards, 1);
  }

  // A requester of the scene that is unloaded while its ad plays gets nothing.
  AdsWorld world;
  world.Seconds(1);
  Requester::rewards = 0;
  Requester& requester = world.sdk.engine.scenes().activeScene()->CreateObject("Requester").AddComponent<Requester>();
  // Bind ties the reward to the component's lifetime. A lambda holding a plain reference would
  // call into a destroyed object once the scene is gone.
  RewardedAdRequest::Show(RewardedAdRequest::Bind(requester, &Requester::Reward), kNetworkNotAvailable);
  ASSERT_TRUE(world.AdOnScreen());
  // Unloads the requester's scene in the middle of the ad. The ad plays on and the network still
  // reports its reward, which is why that count is 1 while the requester's stays 0.
  world.LoadScene("gameScene");
  world.WatchToTheEnd();
  EXPECT_EQ(world.Count(testing::kRewarded, "reward"), 1);
  EXPECT_EQ(Requester::rewards, 0);
}

TEST(RewardedAdRequestSingleTest, BeforeTheNetworksHaveStartedNothingIsReady) {
  AdsWorld world;  // the request comes in the first frames, before any answer
  int rewards = 0;
  EXPECT_FALSE(RewardedAdRequest::Show([&rewards] { ++rewards; }, kNetworkNotAvailable));
  // Gives a late ad the chance to play out, so a reward granted after the refusal would be
  // noticed.
  world.WatchToTheEnd();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(world.Texts("toast"), std::vector<std::string>{"Network not available"});
}

TEST(RewardedAdRequestSingleTest, WithoutAToastTheFallbackOnlyLogs) {
  AdsWorld world({.modes = "primary=offline,secondary=offline", .withToast = false});
  world.Seconds(1);
  EXPECT_FALSE(RewardedAdRequest::Show([] {}, kNetworkNotAvailable));
  EXPECT_TRUE(world.Texts("toast").empty());
  EXPECT_TRUE(world.Logged("Network not available"));
}

}  // namespace
}  // namespace game
