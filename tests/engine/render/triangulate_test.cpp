/*
 * Checks that a polygon is split into index triples whose areas add up to its own, that degenerate
 * outlines end cleanly, and that convexity does not depend on winding.
 */
#include "engine/render/triangulate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Takes each triangle's area without its sign, so overlapping triangles add up instead of
// cancelling. SignedArea2 gives twice the area, hence the half.
float CoveredArea(std::span<const Vec2> points, const std::vector<int>& triangles) {
  float area = 0.0f;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const Vec2 tri[3] = {points[triangles[i]], points[triangles[i + 1]], points[triangles[i + 2]]};
    area += std::abs(SignedArea2(tri)) * 0.5f;
  }
  return area;
}

struct Shape {
  const char* name;
  std::vector<Vec2> points;
};

// Triangles of a simple polygon cover exactly its area: none missing, none overlapping.
TEST(TriangulateTest, TrianglesCoverExactlyThePolygon) {
  const Shape shapes[] = {
      {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"clockwise square", {{0, 0}, {0, 4}, {4, 4}, {4, 0}}},
      {"U", {{0, 0}, {1, 0}, {1, 3}, {2, 3}, {2, 0}, {3, 0}, {3, 4}, {0, 4}}},
      {"collinear and repeated points", {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}},
      {"drawn band", {{3, -0.5f}, {2, -0.5f}, {1, 0.5f}, {0, -0.5f}, {0, 0.5f}, {1, 1.5f}, {2, 0.5f}, {3, 0.5f}}},
  };
  for (const Shape& shape : shapes) {
    const auto triangles = Triangulate(shape.points);
    EXPECT_EQ(triangles.size() % 3, 0u) << shape.name;
    // The U, for example, is 3 x 4 less a 1 x 3 notch, so its triangles must add up to 9.
    EXPECT_NEAR(CoveredArea(shape.points, triangles), std::abs(SignedArea2(shape.points)) * 0.5f, 1e-4f) << shape.name;
  }
}

TEST(TriangulateTest, DegenerateInputGivesNoTrianglesAndEnds) {
  EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(Triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
  // A bow tie crosses itself: it must still finish, covering something.
  const std::vector<Vec2> bowTie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  // The two loops have opposite signs and the total signed area is 0, as for the points on a line
  // above, so zero area alone can't mean there is nothing to fill.
  EXPECT_FALSE(Triangulate(bowTie).empty());
}

TEST(TriangulateTest, ConvexityFollowsTurnsNotWinding) {
  // This square runs clockwise and turns one way throughout; the U turns both ways.
  EXPECT_TRUE(IsConvex(std::vector<Vec2>{{0, 0}, {0, 4}, {4, 4}, {4, 0}}));
  EXPECT_FALSE(IsConvex(std::vector<Vec2>{{0, 0}, {1, 0}, {1, 3}, {2, 3}, {2, 0}, {3, 0}, {3, 4}, {0, 4}}));
}

}  // namespace
}  // namespace engine
