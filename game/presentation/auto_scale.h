#pragma once
// Things that grow and shrink: a pulsing next button, a popping reward, a stamp on a result panel.
//
//   AutoScale                   pulses to scaleTo and back for ever
//   AutoScaleOnce               one scale to scaleTo, looping as the author picks
//   DelayedAutoScale            the same after startDelay
//   AutoScaleWithReset          scales each time it is enabled; snaps back when disabled
//   AutoScaleWithResetAnsDelay  the same after startDelay
//   Stamp                       slams down to scaleTo with its sound, fading in

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/time/routine.h"
#include "game/presentation/loop_type.h"

namespace game {

class AutoScale : public engine::Component {
 public:
  engine::Vec3 scaleTo{1.0f};  ///< setting
  float time = 1.0f;           ///< setting: seconds one way

  void Start() override;
};

class AutoScaleOnce : public engine::Component {
 public:
  engine::Vec3 scaleTo{1.0f};               ///< setting
  float time = 1.0f;                        ///< setting
  LoopType leanTweenType = LoopType::Once;  ///< setting

  void Start() override;
};

class DelayedAutoScale : public engine::Component {
 public:
  engine::Vec3 scaleTo{1.0f};               ///< setting
  float time = 1.0f;                        ///< setting
  float startDelay = 0.0f;                  ///< setting
  LoopType leanTweenType = LoopType::Once;  ///< setting

  /// Calls Scale after startDelay.
  void Start() override;
  void Scale();
};

/// Scales each time it is enabled and snaps back to the scale it had then when disabled (a tween
/// still running carries on from there); the two kinds differ in when the scale starts.
class ResettingScale : public engine::Component {
 public:
  engine::Vec3 scaleTo{1.0f};        ///< setting
  float time = 1.0f;                 ///< setting
  engine::Vec3 originalScale{1.0f};  ///< the local scale when last enabled

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Writes "Scale Called" and starts the scale, at once or later.
  virtual engine::Routine ScaleUp() = 0;
  void StartScale();
};

class AutoScaleWithReset : public ResettingScale {
 protected:
  engine::Routine ScaleUp() override;
};

class AutoScaleWithResetAnsDelay : public ResettingScale {
 public:
  float startDelay = 0.0f;  ///< setting

 protected:
  engine::Routine ScaleUp() override;
};

class Stamp : public engine::Component {
 public:
  engine::Vec3 scaleTo{1.0f};  ///< setting
  float time = 0.3f;           ///< setting
  float alphaTo = 1.0f;        ///< setting: opacity added per second to the image on this object

  /// Starts the slam and plays the stamp sound.
  void Start() override;
  /// Raises the image's opacity.
  void Update() override;
};

}  // namespace game
