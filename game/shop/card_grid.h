#pragma once
// Lays out the cards of a shop tab: its active children with a rectangle, row by row from the
// top, `columns` to a row, centred across the grid. When the rows would run past the grid's
// bottom (a short screen), cards and spacing shrink alike until they fit. Cards generated at run
// time (the cars) take their places in the frame they appear.

#include "engine/base/math.h"
#include "engine/object/component.h"

namespace game {

class CardGrid : public engine::Component {
 public:
  int columns = 2;
  engine::Vec2 cellSpacing{480.0f, 440.0f};  ///< between card centres at full size, canvas units

  void LateUpdate() override;
};

}  // namespace game
