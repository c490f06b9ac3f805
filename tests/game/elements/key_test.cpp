/*
 * Drives a car into a key and checks both endings of a pickup: with a key display linked, the key
 * is counted at contact and then travels to the display's first slot; without one it is hidden at
 * once. LoadKey builds the scene and keeps pointers into it, Fall sets the car moving, and each
 * test takes the key's collider going off as the sign of contact.
 */
#include "game/elements/key.h"

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "game/elements/element_prefabs.h"
#include "game/state/preference_manager.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

using engine::Object;

class KeyTest : public testing::ElementsTest {
 protected:
  /// A key at the origin, the player car above it, a ground below, and (when `withDisplay`) a key
  /// display whose first slot sits at (2, 3).
  void LoadKey(bool withDisplay) {
    Load([&](engine::Scene& scene) {
      AddGround(scene, {0, -3}, {8, 1});
      key_ = &scene.Instantiate(KeyPrefab());
      car_ = &AddCar(scene, {0, 1.2f});
      if (!withDisplay) return;
      Object& display = scene.CreateObject("KeyHolder");
      holder_ = &display.AddComponent<KeyHolder>();
      display.CreateChild("Slot1").transform().SetPosition({2, 3, 0});
      holder_->key1 = display.child(0).AddComponent<engine::UiImage>();
      holder_->key = std::make_shared<engine::Texture>(engine::Image(2, 2));
      key_->GetComponent<Key>()->keyHolder = *holder_;
    });
  }
  // The collider goes off before the key is hidden, so this marks the pickup even while the key is
  // still in flight.
  bool Taken() { return !key_->GetComponent<engine::Collider2D>()->enabled(); }

  Object* key_ = nullptr;
  Object* car_ = nullptr;
  KeyHolder* holder_ = nullptr;
};

TEST_F(KeyTest, AKeyIsCountedAtContactShownOnTheDisplayAndFliesToItsFirstSlot) {
  // Has to come before the contact, since the slot that gets filled depends on the saved count.
  PreferenceManager::SetKeyCount(0);
  LoadKey(true);
  Fall(*car_);
  ASSERT_TRUE(FramesUntil([&] { return Taken(); }));
  EXPECT_EQ(Constants::keyCollected, 1) << "counted before the flight";
  EXPECT_EQ(holder_->key1->sprite, holder_->key) << "saved 0 + this key fills the first slot";
  EXPECT_TRUE(key_->activeSelf());
  ASSERT_TRUE(FramesUntil([&] { return !key_->activeSelf(); }, 60));
  EXPECT_NEAR(key_->transform().position().x, 2.0f, 1e-4f);
  EXPECT_NEAR(key_->transform().position().y, 3.0f, 1e-4f);
  // Still 1: reaching the slot must not count the key a second time.
  EXPECT_EQ(Constants::keyCollected, 1);
}

TEST_F(KeyTest, WithoutAKeyDisplayAKeyIsCountedAndHiddenAtContact) {
  LoadKey(false);
  Fall(*car_);
  ASSERT_TRUE(FramesUntil([&] { return Taken(); }));
  EXPECT_EQ(Constants::keyCollected, 1);
  EXPECT_FALSE(key_->activeSelf());
}

}  // namespace
}  // namespace game
