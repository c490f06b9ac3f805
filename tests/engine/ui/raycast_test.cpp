/*
 * Checks which graphics a point on the screen hits, in what order, and what takes a graphic out of
 * the running. Scenes are built from image panels centred on one another, so a single point tests
 * them all. The answers come from the free raycast functions, which read the world directly, and
 * from the EventSystem, which needs a frame to learn where the pointer is.
 */
#include "engine/ui/raycast.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_image.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::UiWorld;

constexpr Vec2 kCentre{54, 96};

std::vector<std::string> HitNames(const World& world, Vec2 at) {
  std::vector<std::string> names;
  for (const RaycastResult& hit : RaycastAll(world, at)) names.push_back(hit.graphic->gameObject().name());
  return names;
}

// At the default size the panel covers 20x20 pixels around its parent's centre, so kCentre hits it
// when the parent is centred as well.
Object& Panel(Object& parent, const char* name, Vec2 size = {200, 200}) {
  Object& object = UiWorld::MakeElement(parent, name, {0, 0}, size);
  object.AddComponent<UiImage>();
  return object;
}

// Within a canvas the order is the reverse of drawing: Front comes before Back's whole subtree,
// and BackChild before its own parent.
TEST(Raycast, ListsHitsTopmostFirstByCanvasOrderThenLaterSiblingsAndChildren) {
  UiWorld ui;
  ui.Load([](Scene& scene) {
    // The popup canvas is created first but sorts above the HUD.
    Object& popup = UiWorld::MakeCanvas(scene, "Popup", 5);
    Panel(popup, "PopupPanel");
    Object& hud = UiWorld::MakeCanvas(scene, "Hud", 0);
    // Its 800 units cover pixels (14,56)-(94,136), which leaves the point (5,5) of the last check
    // outside everything.
    Object& back = Panel(hud, "Back", {800, 800});
    Panel(back, "BackChild");
    Panel(hud, "Front");
    Panel(hud, "Elsewhere", {10, 10}).GetComponent<RectTransform>()->anchoredPosition = {400, 0};
  });
  EXPECT_EQ(HitNames(ui.engine.world(), kCentre),
            (std::vector<std::string>{"PopupPanel", "Front", "BackChild", "Back"}));
  EXPECT_EQ(HitNames(ui.engine.world(), {5, 5}), std::vector<std::string>{});
}

TEST(Raycast, SkipsWhatCannotBeHitAndAGroupThatDoesNotBlockRaycasts) {
  struct Case {
    const char* name;
    std::function<void(Object& panel)> change;
    bool overUi;
  };
  // Alpha plays no part in hit testing: a fully faded group still blocks, and `blocksRaycasts` is
  // what lets the pointer through.
  const std::vector<Case> cases = {
      {"a plain panel", [](Object&) {}, true},
      {"not a raycast target", [](Object& p) { p.GetComponent<UiImage>()->raycastTarget = false; }, false},
      {"group does not block raycasts", [](Object& p) { p.parent()->AddComponent<CanvasGroup>().blocksRaycasts = false; }, false},
      {"invisible group still blocks", [](Object& p) { p.parent()->AddComponent<CanvasGroup>().alpha = 0.0f; }, true},
      {"inactive panel", [](Object& p) { p.SetActive(false); }, false},
      {"disabled image", [](Object& p) { p.GetComponent<UiImage>()->SetEnabled(false); }, false},
      {"canvas disabled", [](Object& p) { p.parent()->parent()->GetComponent<Canvas>()->SetEnabled(false); }, false},
  };
  for (const Case& c : cases) {
    UiWorld ui;
    Object* panel = nullptr;
    ui.Load([&](Scene& scene) {
      // The group gets no image of its own, so the panel is the one thing that can be hit.
      Object& group = UiWorld::MakeElement(UiWorld::MakeCanvas(scene), "Group", {0, 0}, {400, 400});
      panel = &Panel(group, "Panel");
    });
    c.change(*panel);
    EXPECT_EQ(IsPointerOverUI(ui.engine.world(), kCentre), c.overUi) << c.name;

    // The event system answers for wherever the pointer is.
    ui.input().InjectPointerMove(kCentre);
    ui.Frame();
    EXPECT_EQ(ui.engine.services().Get<EventSystem>().IsPointerOverUI(), c.overUi) << c.name;
  }
}

}  // namespace
}  // namespace engine
