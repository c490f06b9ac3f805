/*
 * Checks that BuildLineMesh gives no geometry for a line without length, and keeps what it builds
 * close to the line and its indices in range.
 */
#include "engine/render/line_mesh.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(LineMeshTest, FewerThanTwoDistinctPointsGiveNothing) {
  LineMesh mesh;
  const Vec2 same[] = {{1, 1}, {1, 1}, {1, 1}};
  const float widths[] = {2, 2, 2};
  BuildLineMesh(same, widths, Gradient(), {4, 4}, mesh);
  EXPECT_TRUE(mesh.vertices.empty());
  // One point, while the widths still hold three entries.
  BuildLineMesh(std::span(same, 1), widths, Gradient(), {4, 4}, mesh);
  EXPECT_TRUE(mesh.indices.empty());
}

TEST(LineMeshTest, EveryVertexStaysWithinHalfAWidthOfTheLine) {
  // A zig-zag with a full reversal: joins and caps must not fly off.
  const Vec2 points[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {10, 10}};
  const float widths[] = {4, 4, 4, 4, 4};
  for (const LineStyle style : {LineStyle{0, 0}, LineStyle{3, 5}}) {
    LineMesh mesh;
    BuildLineMesh(points, widths, Gradient(), style, mesh);
    // An empty mesh would pass the loops below without checking anything.
    ASSERT_FALSE(mesh.indices.empty());
    for (const Vertex& v : mesh.vertices) {
      // The points span 0 to 10 and half the width is 2, so the limits are -2 and 12, plus a
      // little for float rounding.
      EXPECT_GE(v.position.x, -2.001f);
      EXPECT_LE(v.position.x, 12.001f);
      EXPECT_GE(v.position.y, -2.001f);
      EXPECT_LE(v.position.y, 12.001f);
    }
    for (const int index : mesh.indices) EXPECT_LT(index, static_cast<int>(mesh.vertices.size()));
  }
}

}  // namespace
}  // namespace engine
