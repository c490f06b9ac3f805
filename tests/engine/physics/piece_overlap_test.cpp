/*
 * Sweeps one Box2D shape over a grid of places and turns around another and demands that
 * PiecesOverlap give the same answer as b2TestOverlap at each of them. Five pairs, covering
 * circles, polygons and mixes in both argument orders, run through the one parameterized test.
 * Counts of both answers guard against a grid that sees only hits or only misses.
 */
#include "engine/physics/piece_overlap.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A piece to sweep another across: its shape and where its body stands.
struct OverlapCase {
  std::string name;
  std::shared_ptr<b2Shape> fixed;
  std::shared_ptr<b2Shape> swept;
  friend void PrintTo(const OverlapCase& c, std::ostream* out) { *out << c.name; }
};

std::shared_ptr<b2Shape> Circle(float radius, b2Vec2 centre = {0, 0}) {
  auto circle = std::make_shared<b2CircleShape>();
  circle->m_radius = radius;
  circle->m_p = centre;
  return circle;
}

std::shared_ptr<b2Shape> Box(float halfWidth, float halfHeight, float angle) {
  auto box = std::make_shared<b2PolygonShape>();
  // The box is centred off its body's origin, so a mix-up of shape centre and body position can
  // change the answer.
  box->SetAsBox(halfWidth, halfHeight, {0.3f, -0.2f}, angle);
  return box;
}

std::shared_ptr<b2Shape> Triangle() {
  auto triangle = std::make_shared<b2PolygonShape>();
  const b2Vec2 points[] = {{-1.5f, -1}, {2, -0.5f}, {0, 1.7f}};
  triangle->Set(points, 3);
  return triangle;
}

class PieceOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

TEST_P(PieceOverlapTest, AgreesWithBox2DEverywhereAroundTheFixedPiece) {
  // A fine grid of places and turns, so that many fall close to touching from both sides.
  const b2Transform fixedAt({0.5f, 0.25f}, b2Rot(0.4f));
  int overlaps = 0, apart = 0;
  for (int i = 0; i <= 120; ++i) {
    for (int j = 0; j <= 120; ++j) {
      // Both axes run from -3.5 to about 3.5 (120 * 0.0583 = 6.996), and the turn grows with i and
      // three times j, up to 4.8 radians, so neighbouring places differ in angle too.
      const b2Transform sweptAt({-3.5f + 0.0583f * static_cast<float>(i), -3.5f + 0.0583f * static_cast<float>(j)},
                                b2Rot(0.01f * static_cast<float>(i + 3 * j)));
      const bool expected = b2TestOverlap(GetParam().fixed.get(), 0, GetParam().swept.get(), 0, fixedAt, sweptAt);
      // An assert rather than an expect: one disagreement ends the case instead of printing
      // thousands.
      ASSERT_EQ(PiecesOverlap(*GetParam().fixed, fixedAt, *GetParam().swept, sweptAt), expected)
          << "at (" << sweptAt.p.x << ", " << sweptAt.p.y << ")";
      ++(expected ? overlaps : apart);
    }
  }
  EXPECT_GT(overlaps, 100);
  EXPECT_GT(apart, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, PieceOverlapTest,
    ::testing::Values(OverlapCase{"circle_and_turned_box", Box(1.2f, 0.4f, 0.7f), Circle(0.45f, {0.1f, 0})},
                      OverlapCase{"turned_box_and_circle", Circle(0.8f), Box(0.6f, 0.6f, -0.2f)},
                      OverlapCase{"circle_and_triangle", Triangle(), Circle(0.3f)},
                      OverlapCase{"circles", Circle(1.0f, {0.2f, 0.1f}), Circle(0.5f, {-0.3f, 0})},
                      OverlapCase{"polygons", Triangle(), Box(0.5f, 0.2f, 0.1f)}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace engine
