#pragma once
// The drawing controller: turns the player's stroke into one drawn line and, when the stroke is
// accepted, sets the level in motion. One per game scene.
//
// Every frame, in this order:
//   press   - the primary pointer went down off the UI (a UI ray cast finds nothing), drawing is
//             allowed and no no-draw zone is handling a line: a new line starts (Draw), and the
//             active "obstacle" and "static_start" objects are remembered;
//   release - the pointer came up off the UI (the event system's own test) during a stroke: with
//             at least 3 sampled points (6 outline points) the stroke is accepted (DrawOnView),
//             otherwise the short line is dropped as a loose dynamic body and drawing may start
//             again at once;
//   follow  - the active line is offered the pointer's world position (MLine decides whether
//             that adds a point). The press frame adds the first point; after a handled release
//             there is no active line, so the release position is not added.
// A release over the UI is not handled: the stroke stays open and a later press starts a second
// line, leaving the first where it is, never made dynamic.
//
// An accepted stroke makes the line, the car, the remembered objects and the other car dynamic
// and switches this controller's object off: one accepted line per level attempt. The line
// objects belong to the scene; the controller only refers to the one being drawn.

#include <string_view>
#include <vector>

#include "engine/base/handle.h"
#include "engine/object/component.h"
#include "engine/object/object.h"
#include "engine/object/prefab.h"
#include "game/drawing/m_line.h"

namespace game {

class LineCreator : public engine::Component {
 public:
  /// Outline points an accepted stroke needs: two per sampled point, so three points.
  static constexpr int kMinOutlinePoints = 6;

  std::vector<engine::Handle<engine::Object>> obstacle;       ///< active "obstacle" objects at the last press
  std::vector<engine::Handle<engine::Object>> staticObjects;  ///< active "static_start" objects at the last press
  static inline engine::Handle<LineCreator> instance;         ///< the one live controller
  engine::Prefab linePrefab;           ///< setting: cloned for every new line (see LinePrefab)
  engine::Handle<MLine> activeLine;    ///< the line being drawn, if any
  bool is_drawing = false;             ///< a stroke is in progress
  bool enable_to_drawing = true;       ///< a new stroke may start
  /// Raised by a no-draw zone while it handles a line; no press or release is handled meanwhile.
  static inline bool inNoDrawZone = false;

  /// Keeps the first live controller; a later copy destroys its object.
  void Awake() override;
  void Start() override;
  /// The press, release and follow steps (see above).
  void Update() override;

  /// The press-time UI test: a UI ray cast at the pointer hits anything.
  bool IsPointerOverUIObject() const;
  /// The active line's collider holds at least `value` outline points.
  bool MinLineLengthCheck(int value) const;
  /// Accepts the finished stroke: no more drawing, the car starts, the level is set in motion.
  void DrawOnView();
  /// Makes the line, the car, the remembered objects and the other car move, hides the hint and
  /// switches this controller's object off.
  void UpdateLineStatus();
  /// Ready for a new stroke: no active line (the line itself stays), not drawing, drawing
  /// allowed, inNoDrawZone cleared. No-draw zones call it too.
  void ResetValues();

 private:
  /// Starts a stroke with a fresh line named "Line"; shows the replay button, hides the level's
  /// interface items.
  void Draw();
  /// The release-time UI test: the event system reports the pointer over the UI.
  bool IsPointerOverUiAtRelease() const;
  std::vector<engine::Handle<engine::Object>> ActiveObjectsTagged(std::string_view tag) const;
};

}  // namespace game
