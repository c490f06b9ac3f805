#include "game/shop/card_grid.h"

#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "tests/game/shop/shop_fixture.h"

namespace game {
namespace {

/// Six cards in a grid of two columns, cells 480 × 440 apart, as tall as `height`.
class CardGridTest : public testing::ShopFixture {
 protected:
  void Build(float height) {
    engine::Object& grid = world_.Add("Grid");
    auto& rect = grid.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {1000.0f, height};
    grid.AddComponent<CardGrid>();
    for (int i = 0; i < 6; ++i) cards_.push_back(&grid.CreateChild("Card" + std::to_string(i)).AddComponent<engine::RectTransform>());
    world_.Frames(1);
  }
  engine::Vec2 At(int card) const { return cards_[card]->anchoredPosition; }
  float Scale(int card) const { return cards_[card]->gameObject().transform().localScale().x; }

  std::vector<engine::RectTransform*> cards_;
};

TEST_F(CardGridTest, CardsFillRowsFromTheTopAtFullSizeWhenTheyFit) {
  Build(1400.0f);
  EXPECT_EQ(At(0), engine::Vec2(-240.0f, -220.0f));
  EXPECT_EQ(At(1), engine::Vec2(240.0f, -220.0f));
  EXPECT_EQ(At(5), engine::Vec2(240.0f, -1100.0f));
  EXPECT_FLOAT_EQ(Scale(5), 1.0f);
}

TEST_F(CardGridTest, OnAShortGridCardsAndSpacingShrinkUntilTheLastRowFits) {
  Build(880.0f);  // two thirds of three rows
  EXPECT_FLOAT_EQ(Scale(0), 2.0f / 3.0f);
  EXPECT_NEAR(At(5).x, 160.0f, 1e-3f);
  EXPECT_NEAR(At(5).y - 0.5f * 440.0f * Scale(5), -880.0f, 1e-3f);  // its cell ends at the grid's bottom
}

}  // namespace
}  // namespace game
