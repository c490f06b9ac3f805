#pragma once
// A scene with both simulated ad networks and a toast, where the shop tests add the shop parts
// they need, and a way to press a button by its object name as the player would.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/object.h"
#include "engine/ui/button.h"
#include "game/state/preference_manager.h"
#include "tests/game/rewards/rewards_world.h"

namespace game::testing {

class ShopFixture : public ::testing::Test {
 protected:
  /// Presses the active, interactable button named `name`; fails the test when there is none.
  void Tap(const std::string& name) {
    engine::Button* button = engine::FindActiveButton(world_.sdk.engine.world(), name);
    ASSERT_NE(button, nullptr) << "no button " << name;
    button->Press();
    world_.Frames(1);
  }
  static bool Shown(const engine::Object* object) { return object && object->activeInHierarchy(); }
  std::vector<std::string> toasts() const { return world_.Texts("toast"); }

  RewardsWorld world_;
};

}  // namespace game::testing
