#include "game/rewards/treasure_rewards.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/platform/random.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "game/rewards/treasure_button.h"
#include "game/state/constants.h"
#include "game/state/level_flow.h"
#include "tests/game/rewards/rewards_world.h"

namespace game {
namespace {

using testing::RewardsWorld;

constexpr int kItemsPerKind = 3;

/// The level flow as the treasure room sees it: the catalogue it rebuilt at the start.
class CatalogueFlow : public SceneFlow {
 public:
  // Assigned after the component is added, and before a test opens the room that needs it.
  std::shared_ptr<UnlockItemsData> catalogue;

  // Publishes this object as the current flow, which is how the room can reach the catalogue
  // without a direct reference.
  void Awake() override { current = this; }
  engine::Object* keyDisplay() const override { return nullptr; }
  std::shared_ptr<UnlockItemsData> unlockCatalogue() const override { return catalogue; }
  void LevelCompleteActive() override {}
  void playerWinLevel() override {}
  void LevelFailActive() override {}
  void playerLoseLevel() override {}
  void loadNextLevel() override {}
};

/// One kind of item as the room draws it, with its saved status.
struct Kind {
  const char* name;
  int rand;
  int (*status)(int);
  void (*unlock)(int);
  // Shown in the opened chest, while `shopPictures` supplies the preview.
  std::vector<ItemPicture> UnlockItemsData::*pictures;
  std::vector<ItemPicture> UnlockItemsData::*shopPictures;
};
void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }

// Ordered by `rand`, so the entry for a drawn number is at `rand - 1`. Tests rely on this to look
// up the kind that was drawn.
const std::array<Kind, 3> kKinds{{
    {"Cars", 1, &PreferenceManager::GetUnlockStatusCar, &PreferenceManager::SetUnlockStatusCar,
     &UnlockItemsData::carSprites, &UnlockItemsData::carSpritesShop},
    {"Pages", 2, &PreferenceManager::GetUnlockStatusPage, &PreferenceManager::SetUnlockStatusPage,
     &UnlockItemsData::pageSprites, &UnlockItemsData::pageSpritesShop},
    {"Lines", 3, &PreferenceManager::GetUnlockStatusLine, &PreferenceManager::SetUnlockStatusLine,
     &UnlockItemsData::lineSprites, &UnlockItemsData::lineSpritesShop},
}};
const auto kKindName = [](const auto& info) { return std::string(info.param.name); };

void OwnAll(const Kind& kind) {
  for (int i = 0; i < kItemsPerKind; ++i) kind.unlock(i);
}

/// A scene with a level flow, its catalogue (three items of each kind, each shop picture its own)
/// and the treasure room, still closed, with three saved keys.
class TreasureRoomTest : public ::testing::Test {
 protected:
  explicit TreasureRoomTest(const std::string& modes = "primary=fill,secondary=fill") : world_(modes) {
    // Saved before the room is built, so it opens with all three key icons lit.
    PreferenceManager::SetKeyCount(3);
    auto items = std::make_shared<UnlockItemsData>();
    for (int i = 0; i < kItemsPerKind; ++i) {
      // Each call to `Picture` makes a separate texture. Comparing pointers can therefore tell the
      // items apart, and a preview from a chest picture.
      for (const Kind& kind : kKinds) {
        ((*items).*kind.pictures).push_back(Picture());
        ((*items).*kind.shopPictures).push_back(Picture());
      }
    }
    items_ = items;
    world_.Add("Flow").AddComponent<CatalogueFlow>().catalogue = items;
    Build();
  }

  void Build() {
    room_ = &world_.Add("TreasureRoom");
    // Closed while it is being wired, so that opening it later runs with its references in place.
    room_->SetActive(false);
    rewards_ = &room_->AddComponent<TreasureRewards>();
    rewards_->treasureRoom = *room_;
    rewards_->key = Picture();
    rewards_->keyShadow = Picture();
    rewards_->coinRewardSprite = Picture();
    for (int i = 0; i < 3; ++i) {
      rewards_->keys.emplace_back(room_->CreateChild("Key" + std::to_string(i)).AddComponent<engine::UiImage>());
    }
    rewards_->rewardItemImage = room_->CreateChild("Preview").AddComponent<engine::UiImage>();
    rewards_->getKeysButton = AddButton("TreasureGetKeysButton", [this] { rewards_->GetKeysPressed(); });
    // Hidden at first so that a test can see the room offer it when the keys run out.
    rewards_->getKeysButton->gameObject().SetActive(false);
    rewards_->noThanksButton = AddButton("TreasureNoThanksButton", [this] { rewards_->NoThanksPressed(); });
    for (int i = 0; i < TreasureRewards::kChests; ++i) {
      engine::Object& chest = room_->CreateChild("TreasureChest" + std::to_string(i));
      auto& treasure = chest.AddComponent<TreasureButton>();
      treasure.treasureControl = *rewards_;
      // Matches the chest's place in `chests_` and `chestButtons`, so one number identifies it
      // everywhere, including in `rewardIndex`.
      treasure.index = i;
      treasure.treasureBoxAnimator = chest.AddComponent<engine::Animator>();
      engine::Object& reward = chest.CreateChild("Reward");
      treasure.rewardImage = reward.AddComponent<engine::UiImage>();
      // The prize picture and the coin text start hidden, so finding them active later proves that
      // the chest revealed them.
      reward.SetActive(false);
      engine::Object& coins = chest.CreateChild("Coins");
      treasure.coinText = coins.AddComponent<engine::Text>();
      coins.SetActive(false);
      auto& button = chest.AddComponent<engine::Button>();
      // The press goes through the button's listener, as a player's would, so a button that is not
      // interactable also protects its chest in these tests.
      button.AddListener([live = engine::Handle<TreasureButton>(treasure)] { live->TreasureButtonPressed(); });
      rewards_->chestButtons.emplace_back(button);
      chests_.push_back(&treasure);
    }
  }

  engine::Button& AddButton(const std::string& name, std::function<void()> onClick) {
    auto& button = room_->CreateChild(name).AddComponent<engine::Button>();
    button.AddListener(std::move(onClick));
    return button;
  }

  static ItemPicture Picture() { return std::make_shared<engine::Texture>(engine::Image(2, 2)); }

  /// Seeds the game's generator so that the room's first draw is of `kind` (1 car, 2 page, 3 line).
  void FirstDrawOf(int kind) {
    // The room first draws the chest that holds the item and then the kind, so the probe discards
    // one draw before it looks at the second. The upper bound of `Range` is excluded, which makes
    // `Range(1, 4)` give 1 to 3. Any other `kind` would search forever. Call this just before
    // `OpenRoom`.
    for (std::uint32_t seed = 1;; ++seed) {
      engine::Random probe(seed);
      probe.Range(0, TreasureRewards::kChests);
      if (probe.Range(1, 4) == kind) {
        world_.sdk.engine.services().Get<engine::Random>().Seed(seed);
        return;
      }
    }
  }

  // The frame after activation lets the room finish its draw and its display before a test reads
  // them.
  void OpenRoom() {
    room_->SetActive(true);
    world_.Frames(1);
  }
  /// Presses a chest's button (a locked chest ignores it) and waits for what it gives.
  void OpenChest(int index) {
    chest(index).GetComponent<engine::Button>()->Press();
    // The contents appear some time after the press, so the wait runs slightly past that delay.
    world_.Seconds(TreasureButton::kRewardDelay + 0.1);
  }
  /// A chest other than the one holding the item.
  int CoinChest(int nth = 0) const {
    // Counts from 0 and skips the item's chest: with the item in chest 1, `nth` values 0, 1 and 2
    // give chests 0, 2 and 3. `nth` drops only on coin chests, because the first condition stops
    // the second from running. It must be below the number of coin chests, or the result lies
    // outside the room.
    for (int i = 0;; ++i) {
      if (i != rewards_->rewardIndex && nth-- == 0) return i;
    }
  }

  TreasureButton& chest(int index) { return *chests_[static_cast<std::size_t>(index)]; }
  bool Interactable(int index) { return chest(index).GetComponent<engine::Button>()->interactable; }
  bool Shows(const engine::Object& object) const { return object.activeSelf(); }
  int Designs(const std::string& id) const {
    const auto ids = world_.Texts("design");
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
  }
  // An icon counts as held when it shows the key picture rather than its shadow, in the order of
  // the icons.
  std::vector<bool> HeldKeyIcons() const {
    std::vector<bool> held;
    for (const auto& icon : rewards_->keys) held.push_back(icon->sprite == rewards_->key);
    return held;
  }

  RewardsWorld world_;
  std::shared_ptr<const UnlockItemsData> items_;
  engine::Object* room_ = nullptr;
  TreasureRewards* rewards_ = nullptr;
  std::vector<TreasureButton*> chests_;
};

class TreasureItemTest : public TreasureRoomTest, public ::testing::WithParamInterface<Kind> {};

// The preview, the chest and the saved status must agree on item 1, the lowest one still locked.
// Item 2 stays locked, which rules out unlocking the whole kind.
TEST_P(TreasureItemTest, ThePreviewTheOpenedChestAndTheUnlockedItemAreTheLowestLockedItem) {
  const Kind& kind = GetParam();
  kind.unlock(0);  // item 0 is owned: the prize is item 1
  FirstDrawOf(kind.rand);
  OpenRoom();
  // Stops the test at once if the seed did not give the wanted kind, since the later checks would
  // compare the wrong lists.
  ASSERT_EQ(rewards_->rand, kind.rand);
  EXPECT_EQ(rewards_->rewardItemImage->sprite, ((*items_).*kind.shopPictures)[1]);
  const int coins = world_.coins();
  OpenChest(rewards_->rewardIndex);
  const engine::UiImage& shown = *chest(rewards_->rewardIndex).rewardImage;
  EXPECT_TRUE(Shows(shown.gameObject()));
  EXPECT_EQ(shown.sprite, ((*items_).*kind.pictures)[1]);
  EXPECT_EQ(kind.status(1), 1);
  EXPECT_EQ(kind.status(2), 0);
  EXPECT_EQ(world_.coins(), coins) << "the item chest gives no coins";
  EXPECT_EQ(PreferenceManager::GetInt(PreferenceManager::kSelectedCar, 0), 0) << "unlocked, not selected";
}

INSTANTIATE_TEST_SUITE_P(Kinds, TreasureItemTest, ::testing::ValuesIn(kKinds), kKindName);

class TreasureDrawTest : public TreasureRoomTest, public ::testing::WithParamInterface<Kind> {};

// The player owns everything of the first kind drawn, so the room has to note that and pick
// another kind. Nothing of the other kinds is owned, so the preview is item 0 of the new one and
// no toast appears.
TEST_P(TreasureDrawTest, AFirstDrawOfAKindWithNothingLockedIsDrawnAgain) {
  const Kind& owned = GetParam();
  OwnAll(owned);
  FirstDrawOf(owned.rand);
  OpenRoom();
  EXPECT_NE(rewards_->rand, owned.rand);
  // In the order of `kKinds`, so the owned kind's flag is at `rand - 1`.
  const bool flags[] = {rewards_->unlockedAllCars, rewards_->unlockedAllPages, rewards_->unlockedAllLines};
  EXPECT_TRUE(flags[owned.rand - 1]);
  const Kind& hidden = kKinds[static_cast<std::size_t>(rewards_->rand - 1)];
  EXPECT_EQ(rewards_->rewardItemImage->sprite, ((*items_).*hidden.shopPictures)[0]);
  EXPECT_TRUE(world_.Texts("toast").empty());
}

INSTANTIATE_TEST_SUITE_P(OwnedKinds, TreasureDrawTest, ::testing::ValuesIn(kKinds), kKindName);

// A chest is still drawn when no item is left, but it opens empty and pays nothing. The other
// chests go on paying coins.
TEST_F(TreasureRoomTest, WithEverythingOwnedTheRoomSaysSoAndOnlyCoinsAreLeft) {
  for (const Kind& kind : kKinds) OwnAll(kind);
  OpenRoom();
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"All Items Unlocked"});
  EXPECT_TRUE(world_.Logged("All unlocked"));
  EXPECT_EQ(rewards_->rewardItemImage->sprite, nullptr);
  OpenChest(rewards_->rewardIndex);
  EXPECT_FALSE(Shows(chest(rewards_->rewardIndex).rewardImage->gameObject())) << "the drawn chest holds nothing";
  EXPECT_EQ(world_.coins(), 0);
  OpenChest(CoinChest());
  EXPECT_GE(world_.coins(), TreasureButton::kFewestCoins);
}

// The key is spent on the press and the coins are added later, so the test looks both before and
// after the delay. Icons go out from the last one: two keys left reads lit, lit, dark.
TEST_F(TreasureRoomTest, ACoinChestSpendsAKeyAndShowsTheCoinsItAdds) {
  OpenRoom();
  EXPECT_EQ(HeldKeyIcons(), (std::vector<bool>{true, true, true}));
  const int index = CoinChest();
  chest(index).GetComponent<engine::Button>()->Press();
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 2);
  EXPECT_EQ(HeldKeyIcons(), (std::vector<bool>{true, true, false}));
  EXPECT_FALSE(Interactable(index));
  EXPECT_TRUE(Interactable(CoinChest(1)));
  EXPECT_TRUE(world_.Logged("Chests Unlocked : 1"));
  EXPECT_EQ(world_.coins(), 0) << "the coins come as the lid opens";
  world_.Seconds(TreasureButton::kRewardDelay + 0.1);
  // The amount is random, so it is checked against its limits and then against the text, which
  // must show exactly what was credited.
  const int coins = world_.coins();
  EXPECT_GE(coins, TreasureButton::kFewestCoins);
  EXPECT_LE(coins, TreasureButton::kMostCoins);
  EXPECT_EQ(chest(index).coinText->text, "+" + std::to_string(coins));
  EXPECT_TRUE(Shows(chest(index).coinText->gameObject()));
  EXPECT_EQ(chest(index).rewardImage->sprite, rewards_->coinRewardSprite);
  EXPECT_FALSE(Shows(rewards_->getKeysButton->gameObject())) << "keys are left";
}

// Opening three coin chests uses up the three keys, so the remaining chests, the item's among
// them, can no longer be pressed.
TEST_F(TreasureRoomTest, TheThirdChestLocksTheRestAndOffersKeysThroughAnAd) {
  OpenRoom();
  for (int nth = 0; nth < 3; ++nth) OpenChest(CoinChest(nth));
  EXPECT_TRUE(world_.Logged("Chests Unlocked : 3"));
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 0);
  EXPECT_EQ(HeldKeyIcons(), (std::vector<bool>{false, false, false}));
  for (int i = 0; i < TreasureRewards::kChests; ++i) EXPECT_FALSE(Interactable(i)) << "chest " << i;
  EXPECT_TRUE(Shows(rewards_->getKeysButton->gameObject()));
  const int coins = world_.coins();
  // The fourth coin chest has not been opened, so getting nothing from it is due to the lock.
  OpenChest(CoinChest(3));
  EXPECT_EQ(world_.coins(), coins) << "a locked chest gives nothing";

  // Taken before the ad because the reward reloads the scene and leaves `rewards_`, `room_` and
  // the chest pointers dangling. The checks after the ad use saved values, the world and this
  // handle.
  engine::Handle<TreasureRewards> visit(*rewards_);
  rewards_->getKeysButton->Press();
  EXPECT_EQ(Designs("Game:TreasureRoom:GetKeysPressed"), 1);
  world_.WatchToTheEnd();
  world_.Settle();
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 3);
  // This counter is static and outlives the scene, so it has to be reset for the new visit to
  // start from zero.
  EXPECT_EQ(Constants::chestsOpened, 0);
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"You Got 3 Keys"});
  EXPECT_EQ(Designs("Game:TreasureRoom:GetKeysRewardGiven"), 1);
  EXPECT_EQ(visit.get(), nullptr) << "a new visit in a fresh game scene";
}

// One of the three keys went on a chest, so two must still be saved after leaving. The count of
// opened chests starts again at 0.
TEST_F(TreasureRoomTest, NoThanksLeavesTheRoomWithTheKeysNotSpent) {
  OpenRoom();
  OpenChest(CoinChest());
  rewards_->noThanksButton->Press();
  EXPECT_FALSE(room_->activeSelf());
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 2);
  EXPECT_EQ(Constants::chestsOpened, 0);
  EXPECT_EQ(Designs("Game:TreasureRoom:NoThanksPressed"), 1);
}

class TreasureRoomWithoutAdsTest : public TreasureRoomTest {
 protected:
  TreasureRoomWithoutAdsTest() : TreasureRoomTest("primary=nofill,secondary=nofill") {}
};

// The room stays open after the failed ad, and the key count stays at 0 as the three chests left
// it.
TEST_F(TreasureRoomWithoutAdsTest, GetKeysWithNoAdSaysSoAndGivesNoKeys) {
  OpenRoom();
  for (int nth = 0; nth < 3; ++nth) OpenChest(CoinChest(nth));
  rewards_->getKeysButton->Press();
  world_.Settle();
  EXPECT_EQ(PreferenceManager::GetKeyCount(), 0);
  EXPECT_EQ(world_.Texts("toast"), std::vector<std::string>{"Network Not Found"});
  EXPECT_TRUE(world_.Logged("Regular reward: RAd Network not found"));
  EXPECT_TRUE(room_->activeSelf());
}

}  // namespace
}  // namespace game
