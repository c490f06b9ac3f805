/*
 * Checks the anchored-position tweens by stepping frames of 1/60 s and reading the rect in
 * between, first for a delayed move on one axis, then for a move on both.
 */
#include "engine/ui/ui_tween.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::UiWorld;

TEST(UiTween, MovesTheAnchoredPositionFromWhereItIsWhenTheTweenStarts) {
  UiWorld ui;
  RectTransform* rect = nullptr;
  ui.Load([&](Scene& scene) {
    rect = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Panel", {70, 5}, {10, 10}).GetComponent<RectTransform>();
  });
  bool done = false;
  MoveAnchoredX(ui.engine.tweens(), *rect, -42, 0.5f).SetDelay(0.5f).OnComplete([&] { done = true; });
  rect->anchoredPosition = {100, 5};  // moved before the delay ends: the tween starts from here
  for (int i = 0; i < 45; ++i) ui.Frame();  // 0.75 s: halfway through the move
  // The move runs from x 100 to -42, so halfway is 100 - 71 = 29; a start taken at the call, from
  // 70, would give 14.
  EXPECT_NEAR(rect->anchoredPosition.value().x, 29.0f, 2.5f);
  EXPECT_FLOAT_EQ(rect->anchoredPosition.value().y, 5.0f) << "the other axis is left alone";
  // 65 frames in all make 1.08 s, just past the delay and the move together.
  for (int i = 0; i < 20; ++i) ui.Frame();
  EXPECT_TRUE(done);
  EXPECT_EQ(rect->anchoredPosition, Vec2(-42, 5));

  MoveAnchored(ui.engine.tweens(), *rect, {0, 0}, 0.1f);
  for (int i = 0; i < 7; ++i) ui.Frame();
  EXPECT_EQ(rect->anchoredPosition, Vec2(0, 0));
}

}  // namespace
}  // namespace engine
