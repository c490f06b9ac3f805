/*
 * Tests splitting paths into convex pieces against independent geometry: even-odd tests on the
 * input path, distances to the stroke, and signed areas. Simple paths must be tiled exactly, while
 * bands, whose outlines may cross themselves, must cover the whole stroke without spilling far
 * from it. ExpectValidPieces holds the results of both to the same rules, and Covered links the
 * pieces to the sampled points. Two last tests take on degenerate paths and a single band segment.
 */
#include "engine/physics/polygon_decomposition.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box2d_conversions.h"
#include "physics_fixture.h"

namespace engine {
namespace {

using testing::BuildBand;

// The cross product is positive when p lies left of the edge, so this holds only for
// counter-clockwise pieces. For the edge (0, 0) to (1, 0) and p = (0.5, -0.1) it gives -0.1:
// outside. The small tolerance counts points on an edge as inside, so seams between pieces show no
// gaps.
bool InsideConvex(const ConvexPiece& piece, Vec2 p) {
  const auto& v = piece.vertices;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Vec2 a = v[i], b = v[(i + 1) % v.size()];
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-5f) return false;
  }
  return true;
}

// Even-odd rule: each edge crossed by a ray from p towards +x flips the answer, so either winding
// works. The two y comparisons differ only for edges that are not level, which keeps the divisor
// from being zero.
bool InsidePolygon(const std::vector<Vec2>& polygon, Vec2 p) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vec2 a = polygon[i], b = polygon[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

float DistanceToStroke(const std::vector<Vec2>& stroke, Vec2 p) {
  float best = INFINITY;
  for (std::size_t i = 0; i + 1 < stroke.size(); ++i) {
    const Vec2 a = stroke[i], ab = stroke[i + 1] - a;
    // Clamping keeps the nearest point on the segment. Consecutive stroke points must differ, or
    // ab's squared length would be zero here.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
    best = std::min(best, glm::distance(p, a + t * ab));
  }
  return best;
}

bool Covered(const std::vector<ConvexPiece>& pieces, Vec2 p) {
  for (const auto& piece : pieces) {
    if (InsideConvex(piece, p)) return true;
  }
  return false;
}

void ExpectValidPieces(const std::vector<ConvexPiece>& pieces) {
  for (const auto& piece : pieces) {
    // A failed assert returns from this helper only; the calling test carries on.
    ASSERT_GE(piece.vertices.size(), 3u);
    ASSERT_LE(piece.vertices.size(), static_cast<std::size_t>(ConvexPiece::kMaxVertices));
    EXPECT_GT(SignedArea(piece.vertices), 0.0f) << "pieces run counter-clockwise";
    const auto& v = piece.vertices;
    for (std::size_t i = 0; i < v.size(); ++i) {
      const Vec2 a = v[i], b = v[(i + 1) % v.size()], c = v[(i + 2) % v.size()];
      // Compares successive edges: a right turn gives a negative value, and the tolerance lets
      // nearly straight corners pass.
      EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), -1e-5f) << "convex corner";
    }
    b2PolygonShape shape;
    EXPECT_TRUE(MakeBox2DPolygon(piece.vertices, shape)) << "Box2D takes every piece";
  }
}

std::vector<Vec2> Circle(int count, float radius) {
  std::vector<Vec2> points;
  for (int i = 0; i < count; ++i) {
    const float a = 2.0f * glm::pi<float>() * static_cast<float>(i) / static_cast<float>(count);
    points.push_back(radius * Vec2(std::cos(a), std::sin(a)));
  }
  return points;
}

struct SimpleCase {
  std::string name;
  std::vector<Vec2> path;
  std::size_t maxPieces;
  friend void PrintTo(const SimpleCase& c, std::ostream* out) { *out << c.name; }
};

class SimplePathDecomposition : public ::testing::TestWithParam<SimpleCase> {};

TEST_P(SimplePathDecomposition, TilesExactlyTheAreaWithValidPieces) {
  const auto& path = GetParam().path;
  const auto pieces = DecomposePath(path);
  ExpectValidPieces(pieces);
  ASSERT_FALSE(pieces.empty());
  EXPECT_LE(pieces.size(), GetParam().maxPieces);
  float area = 0.0f;
  for (const auto& piece : pieces) area += SignedArea(piece.vertices);
  // Together with the coverage samples below, equal area rules out overlapping pieces. The path
  // may run clockwise, hence the absolute value.
  EXPECT_NEAR(area, std::abs(SignedArea(path)), 1e-4f) << "no overlap, no gap";
  // Starting at -3.05 puts the samples between the round coordinates of most cases, away from
  // edges where the two inside tests may disagree.
  for (float x = -3.05f; x < 3.0f; x += 0.1f) {
    for (float y = -3.05f; y < 3.0f; y += 0.1f) {
      EXPECT_EQ(Covered(pieces, {x, y}), InsidePolygon(path, {x, y})) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, SimplePathDecomposition,
    ::testing::Values(
        SimpleCase{"convex_square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 1},
        SimpleCase{"clockwise_square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 1},
        SimpleCase{"repeated_points", {{0, 0}, {0, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}, {0, 0}}, 1},
        SimpleCase{"points_on_straight_edges", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}}, 1},
        SimpleCase{"convex_beyond_eight_vertices", Circle(20, 2.5f), 4},
        SimpleCase{"concave_l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        SimpleCase{"concave_comb", {{-2, -2}, {2, -2}, {2, 2}, {1, 2}, {1, -1}, {0, -1}, {0, 2}, {-1, 2}, {-1, -1}, {-2, -1}}, 5}),
    [](const auto& info) { return info.param.name; });

struct BandCase {
  std::string name;
  std::vector<Vec2> stroke;
  friend void PrintTo(const BandCase& c, std::ostream* out) { *out << c.name; }
};

class BandDecomposition : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandDecomposition, CoversTheWholeStrokeWithValidPieces) {
  constexpr float kHalfWidth = 0.2f;
  const auto& stroke = GetParam().stroke;
  const auto outline = BuildBand(stroke, kHalfWidth);
  const auto pieces = DecomposePath(outline);
  ExpectValidPieces(pieces);
  // The band's area: each stretch between two stroke points, R_i R_i+1 L_i+1 L_i.
  const std::size_t k = outline.size() / 2;
  std::vector<std::vector<Vec2>> quads;
  // The outline runs from the newest right point back to the start and out again along the left.
  // With k = 3 and i = 1 this takes points 2, 1, 4 and 3: the stretch from the first stroke point
  // to the second.
  for (std::size_t i = 1; i < k; ++i) quads.push_back({outline[k - i], outline[k - i - 1], outline[k + i], outline[k - 1 + i]});
  for (float x = -3.0f; x < 3.0f; x += 0.05f) {
    for (float y = -3.0f; y < 3.0f; y += 0.05f) {
      const bool inBand = std::any_of(quads.begin(), quads.end(), [&](const auto& q) { return InsidePolygon(q, {x, y}); });
      if (inBand) {
        EXPECT_TRUE(Covered(pieces, {x, y})) << "band point " << x << ", " << y << " is solid";
      }
      // Half a unit from the stroke. Closer points outside the band go unchecked, as a convex
      // piece may bulge past its quad.
      if (DistanceToStroke(stroke, {x, y}) > 2.5f * kHalfWidth) {
        EXPECT_FALSE(Covered(pieces, {x, y})) << "far point " << x << ", " << y << " is empty";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, BandDecomposition,
    ::testing::Values(
        // Its first point's sides are fixed left/right, so going down they cross at once.
        BandCase{"starts_downward_sides_cross", {{0, 1}, {0, 0.5f}, {0, 0}, {0.5f, -0.3f}, {1, -0.5f}, {1.5f, -0.5f}}},
        BandCase{"sharp_reversal", {{-1, 0}, {-0.5f, 0}, {0, 0}, {0.5f, 0}, {0.1f, 0.15f}, {-0.4f, 0.2f}}},
        BandCase{"loop_crossing_itself", {{-1, 0}, {0, 0}, {1, 0}, {1, 1}, {0.5f, 1.2f}, {0.3f, 0.5f}, {0.4f, -0.6f}}},
        BandCase{"long_wave", [] {
                   std::vector<Vec2> points;
                   for (int i = 0; i < 50; ++i) points.push_back({-2.5f + 0.11f * i, 0.8f * std::sin(0.3f * i)});
                   return points;
                 }()}),
    [](const auto& info) { return info.param.name; });

TEST(DecomposePath, PathsWithoutAreaHaveNoPieces) {
  const std::vector<std::vector<Vec2>> paths = {
      {},
      {{1, 1}},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {1, 0}, {0, 0}},
      {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
      {{0, 0}, {3, 0}, {1, 0}, {2, 0}},
  };
  for (const auto& path : paths) EXPECT_TRUE(DecomposePath(path).empty()) << path.size() << " points";
}

TEST(BandSegmentPieces, IsTheHullOfTheEndQuadOrNothing) {
  // In the given order the four points form a bow tie whose signed area cancels to 0, while their
  // hull is the unit square of area 1.
  const auto twisted = BandSegmentPieces({0, 0}, {1, 1}, {0, 1}, {1, 0});  // sides crossed
  ASSERT_EQ(twisted.size(), 1u);
  EXPECT_NEAR(SignedArea(twisted[0].vertices), 1.0f, 1e-5f);
  EXPECT_TRUE(BandSegmentPieces({0, 0}, {1, 0}, {2, 0}, {3, 0}).empty());
}

}  // namespace
}  // namespace engine
