#pragma once
// Settings that apply to a whole UI subtree: a fade, and whether it takes taps at all.

#include "engine/object/component.h"

namespace engine {

class Object;

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;          ///< multiplies the opacity of everything below
  bool interactable = true;    ///< false: buttons below ignore taps and show their disabled tint
  bool blocksRaycasts = true;  ///< false: taps go through the subtree to what lies beneath
};

/// What the groups on `object` and above it add up to.
struct GroupState {
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;

  /// This state combined with the active, enabled groups on `object` itself.
  GroupState With(const Object& object) const;
  /// The state of `object` from every group on it and above it.
  static GroupState Of(const Object& object);
};

}  // namespace engine
