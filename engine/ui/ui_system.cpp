#include "engine/ui/ui_system.h"

#include <memory>

#include "engine/runtime/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/font_library.h"
#include "engine/ui/ui_elements.h"

namespace engine {
namespace {

class UiSubsystem final : public Subsystem {
 public:
  explicit UiSubsystem(EventSystem& events) : events_(events) {}
  void BeginFrame() override { events_.Process(); }

 private:
  EventSystem& events_;
};

}  // namespace

void DrawUi(const World& world, Painter& painter) {
  const float targetHeight = painter.targetSize().y;
  for (const UiElement& element : CollectUiElements(world)) {
    if (element.groups.alpha <= 0.0f) continue;
    Color tint{1.0f, 1.0f, 1.0f, element.groups.alpha};
    if (const auto* button = element.graphic->GetComponent<Button>()) tint = Multiply(tint, button->stateTint());
    const UiPlacement& placement = element.placement;
    const UiDrawContext context{painter, ToPainterRect(placement.screenRect(), targetHeight),
                                std::min(placement.scale.x, placement.scale.y), tint};
    element.graphic->Draw(context);
  }
}

void InstallUi(Engine& engine) {
  engine.services().Emplace<FontLibrary>();
  EventSystem& events = engine.services().Emplace<EventSystem>(engine.services(), engine.world());
  engine.AddSubsystem(std::make_unique<UiSubsystem>(events));
}

}  // namespace engine
