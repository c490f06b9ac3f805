#pragma once
// Easing curves: each maps progress 0..1 to an eased 0..1 (some overshoot on the way).

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InBack, OutBack, InOutBack,
  OutBounce,
  OutElastic,
};

/// The eased value of `t` (clamped to 0..1).
float Evaluate(Ease ease, float t);

}  // namespace engine
