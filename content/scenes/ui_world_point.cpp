#include "content/scenes/ui_world_point.h"

#include <bit>
#include <cstring>

#include "engine/object/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace game::content {
namespace {

/// Reads values bit for bit against the ones read last time: `changed` tells whether any
/// differs, and the list then holds the new ones. A frame where nothing changed writes nothing.
class Inputs {
 public:
  explicit Inputs(std::vector<std::uint32_t>& bits) : bits_(bits) {}
  ~Inputs() {
    if (next_ != bits_.size()) {
      bits_.resize(next_);
      changed_ = true;
    }
  }
  bool changed() const { return changed_ || next_ != bits_.size(); }

  // Called some seventy times a frame: kept inline, so that a value that matches costs a compare.
  [[gnu::always_inline]] void Add(std::uint32_t value) {
    if (next_ < bits_.size() && bits_[next_] == value) [[likely]] {
      ++next_;
      return;
    }
    bits_.resize(next_);
    bits_.push_back(value);
    ++next_;
    changed_ = true;
  }
  void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
  void Add(int value) { Add(static_cast<std::uint32_t>(value)); }
  void Add(engine::Vec2 value) {
    Add(value.x);
    Add(value.y);
  }
  void Add(engine::Vec3 value) {
    Add(engine::Vec2(value));
    Add(value.z);
  }
  void Add(engine::Quat value) {
    Add(engine::Vec3(value.x, value.y, value.z));
    Add(value.w);
  }
  void Add(const engine::Mat4& value) {
    for (int column = 0; column < 4; ++column) {
      Add(engine::Vec2(value[column]));
      Add(engine::Vec2(value[column].z, value[column].w));
    }
  }
  void Add(const void* address) {
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    Add(static_cast<std::uint32_t>(bits));
    Add(static_cast<std::uint32_t>(bits >> 32));
  }

 private:
  std::vector<std::uint32_t>& bits_;
  std::size_t next_ = 0;
  bool changed_ = false;
};

}  // namespace

bool UiWorldPoint::InputsChanged() {
  Inputs inputs(followed_);
  // The element's screen rectangle: each element's layout and scale up to the top, the canvases
  // and the screen they scale to (turns do not move a rectangle's centre on the screen).
  for (const engine::Object* at = &gameObject(); at; at = at->parent()) {
    inputs.Add(at);
    if (const auto* element = at->GetComponent<engine::RectTransform>()) {
      inputs.Add(element->anchorMin);
      inputs.Add(element->anchorMax);
      inputs.Add(element->pivot);
      inputs.Add(element->anchoredPosition);
      inputs.Add(element->sizeDelta);
    } else {
      inputs.Add(static_cast<const void*>(nullptr));
    }
    inputs.Add(engine::Vec2(at->transform().localScale()));
    if (const auto* canvas = at->GetComponent<engine::Canvas>()) {
      inputs.Add(static_cast<int>(canvas->scaleMode));
      inputs.Add(static_cast<int>(canvas->screenMatchMode));
      inputs.Add(canvas->referenceResolution);
      inputs.Add(canvas->matchWidthOrHeight);
    } else {
      inputs.Add(static_cast<const void*>(nullptr));
    }
  }
  inputs.Add(engine::ScreenPixelSize(services()));
  // The camera that shows it, and where the point lands under this object's parent.
  const engine::Camera* camera = engine::Camera::main();
  inputs.Add(camera);
  if (camera) {
    inputs.Add(camera->orthographicSize);
    inputs.Add(camera->pixelWidth());
    inputs.Add(camera->pixelHeight());
    inputs.Add(camera->transform().position());
    inputs.Add(camera->transform().rotation());
  }
  if (const engine::Transform* parent = transform().parent()) inputs.Add(parent->localToWorldMatrix());
  return inputs.changed();
}

void UiWorldPoint::Follow() {
  const bool changed = InputsChanged();
  // Placed again also when something else moved this object, and whenever its writes are watched.
  const engine::Vec3 held = transform().localPosition();
  const bool moved = std::memcmp(&held, &placedAt_, sizeof held) != 0;
  if (placed_ && !changed && !moved && gameObject().placementWatches() == 0) return;
  const auto* element = GetComponent<engine::RectTransform>();
  const engine::Camera* camera = engine::Camera::main();
  placed_ = element && camera;
  if (!placed_) return;
  const engine::Vec2 centre = element->screenRect().center();
  // Screen points sit in front of the camera by their z: this one lands on the level's plane.
  const float depth = -camera->transform().position().z;
  transform().SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, depth}));
  placedAt_ = transform().localPosition();
}

}  // namespace game::content
