#pragma once
// The store's small rating dialog, drawn with the engine's UI in the scene kept across loads:
// "Enjoying the game?", five star buttons ("ReviewStar1" … "ReviewStar5") and "ReviewNotNowButton".
// Any of them closes it.

#include <functional>

#include "engine/base/handle.h"
#include "engine/object/object.h"

namespace engine {

class SceneManager;

class ReviewDialog {
 public:
  static constexpr int kSortingOrder = 1002;  ///< above the game and its ads

  explicit ReviewDialog(SceneManager& scenes) : scenes_(scenes) {}
  ~ReviewDialog();

  /// Shows the dialog (replacing one already up); `closed(stars)` runs once when it goes,
  /// with 1..5 for a star pressed and 0 for "not now".
  void Show(std::function<void(int stars)> closed);
  bool isShowing() const { return static_cast<bool>(root_); }

 private:
  void Close(int stars);

  SceneManager& scenes_;
  Handle<Object> root_;
  std::function<void(int stars)> closed_;
};

}  // namespace engine
