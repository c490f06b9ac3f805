#pragma once
// The triangles of a wide line: one quad per segment piece, joins between segments and caps at
// the ends, with the colour of a gradient taken along the line's length.

#include <span>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/gradient.h"
#include "engine/render/painter.h"

namespace engine {

struct LineStyle {
  int numCapVertices = 0;     ///< 0: flat ends; more: round ends with that many extra points
  int numCornerVertices = 0;  ///< 0: bevelled joins; more: round joins with that many extra points
  bool capsStart = true;      ///< the first point gets its cap (a piece cut out of a longer line has none there)
  bool capsEnd = true;        ///< the last point gets its cap
  bool operator==(const LineStyle&) const = default;
};

struct LineMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  ///< three per triangle
  void Clear() {
    vertices.clear();
    indices.clear();
  }
};

/// Builds the mesh of a line through `points` (target pixels), `widths[i]` pixels wide at point i,
/// coloured by `gradient` at each point's fraction of the total length. Segments are split at
/// the gradient's key times so a Fixed gradient steps exactly there. Repeated points are skipped;
/// fewer than two distinct points give an empty mesh.
/// The mesh's triangles as corner triples, each turned the same way, so that filling them all as
/// contours unites overlaps instead of cancelling them.
void AppendTurnedTriangles(const LineMesh& mesh, std::vector<Vec2>& corners);

void BuildLineMesh(std::span<const Vec2> points, std::span<const float> widths, const Gradient& gradient,
                   const LineStyle& style, LineMesh& mesh);

}  // namespace engine
