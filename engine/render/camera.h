#pragma once
// An orthographic camera. It looks along +z from its object's position (turned by the object's
// rotation) and shows 2 * orthographicSize world units from the bottom to the top of its target:
// the screen, or its targetTexture when one is set.
//
// Screen points are pixels with the origin at the bottom-left and y up; their z is the distance
// in front of the camera.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/component.h"
#include "engine/render/affine.h"

namespace engine {

class PostRenderListener;
class RenderTexture;

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;          ///< half the visible height, world units
  Color backgroundColor{0.75f, 0.88f, 0.95f, 1.0f};
  bool clearBackground = true;            ///< false: draw over what earlier cameras left
  float depth = 0.0f;                     ///< cameras render in increasing depth
  std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n set: objects on layer n are drawn
  std::shared_ptr<RenderTexture> targetTexture;  ///< draw here instead of the screen

  /// The first enabled camera, on an active object tagged "MainCamera", or nullptr.
  static Camera* main();

  /// Pixels of the target (the texture, or the screen).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }
  /// Target pixels per world unit.
  float pixelsPerUnit() const { return static_cast<float>(pixelHeight()) / (2.0f * orthographicSize); }

  /// Screen pixels (bottom-left origin; z = distance in front) to a world point.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  /// A world point to screen pixels (bottom-left origin; z = distance in front).
  Vec3 WorldToScreenPoint(Vec3 world) const;
  /// World xy to target pixels with SDL's top-left origin, as the painter draws.
  Affine2 WorldToTarget() const;
  bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u) != 0; }

 private:
  friend class RenderSystem;
  /// The post-render listeners on this camera's object, as last looked for: while the object's
  /// component changes read the same, no listener came or went.
  struct FoundListeners {
    std::uint64_t componentChanges = 0;  ///< never an object's: those count from 1
    std::vector<std::pair<Component*, PostRenderListener*>> listeners;
  };
  FoundListeners foundListeners_;
};

/// Something on a camera's object that runs right after that camera has drawn, in the render
/// phase (a capture reads the camera's target here).
class PostRenderListener {
 public:
  virtual ~PostRenderListener() = default;
  virtual void OnPostRender(Camera& camera) = 0;
};

}  // namespace engine
