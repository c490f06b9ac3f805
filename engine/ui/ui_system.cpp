/*
 * Runs the UI once a frame and draws it over the cameras. As a frame begins, the subsystem hooks
 * the drawing onto the renderer if that is still to be done, then lets the event system do its
 * work. The hook calls DrawUi, which walks the collected elements bottom first and hands each
 * graphic its rectangle, turn, scale and tint.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_elements.h"
#include "engine/ui/ui_turn.h"

namespace engine {
namespace {

class UiSubsystem final : public Subsystem {
 public:
  UiSubsystem(ServiceRegistry& services, World& world, EventSystem& events)
      : services_(services), world_(world), events_(events) {}

  void BeginFrame() override {
    AttachOverlay();
    events_.Process();
  }

 private:
  /// The canvases draw over the cameras once a renderer exists, whichever was installed first.
  void AttachOverlay() {
    if (attached_) return;
    // Looked up again each frame until a RenderSystem turns up; attached_ then keeps the overlay
    // from being added twice.
    auto* render = services_.Find<RenderSystem>();
    if (!render) return;
    render->AddOverlay([&world = world_](Painter& painter) { DrawUi(world, painter); });
    attached_ = true;
  }

  ServiceRegistry& services_;
  World& world_;
  EventSystem& events_;
  bool attached_ = false;
};

}  // namespace

void DrawUi(const World& world, Painter& painter) {
  const float targetHeight = painter.targetSize().y;
  for (const UiElement& element : CollectUiElements(world)) {
    if (element.groups.alpha <= 0.0f) continue;
    Color tint{1.0f, 1.0f, 1.0f, element.groups.alpha};
    if (const auto* button = element.graphic->GetComponent<Button>()) tint = Multiply(tint, button->stateTint());
    const UiPlacement& placement = element.placement;
    // Layout has y up and the painter y down: on a target 1080 pixels tall, a rectangle from y 100
    // to 300 starts at 1080 - 300 = 780. The smaller axis scale serves as pixels per unit, so a
    // scale of (2, -3) gives 2.
    const UiDrawContext context{painter, ToPainterRect(placement.screenRect(), targetHeight),
                                ToPainterTurn(placement.turn, targetHeight),
                                std::min(std::abs(placement.scale.x), std::abs(placement.scale.y)), tint};
    element.graphic->Draw(context);
  }
}

void InstallUi(Engine& engine) {
  engine.services().Emplace<FontLibrary>();
  EventSystem& events = engine.services().Emplace<EventSystem>(engine.services(), engine.world());
  engine.AddSubsystem(std::make_unique<UiSubsystem>(engine.services(), engine.world(), events));
}

}  // namespace engine
