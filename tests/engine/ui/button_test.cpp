/*
 * Drives a Button with injected pointer and key input, then checks its click count, its tint and
 * which button a press reaches. The fixture puts one button at the centre of a canvas, and its
 * listener counts into `clicks`. Tests inject input, run a frame and then read the state. Those
 * that loop over cases either end each case with the pointer released or call SetUp again for a
 * new button. The last test builds its own row of buttons to check lookup by name.
 */
#include "engine/ui/button.h"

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

// On the 108x192 screen the button covers pixels (44,86)-(64,106).
constexpr Vec2 kInside{54, 96};
// Differs from kInside so that a tap whose release lands elsewhere on the same button is covered
// as well.
constexpr Vec2 kAlsoInside{60, 100};
constexpr Vec2 kOutside{10, 10};

class ButtonTapTest : public ::testing::Test {
 protected:
  // GoogleTest runs this before each test, and the looping tests call it again to point `button`
  // at a new component that no earlier case has changed. It leaves `clicks` alone, so those tests
  // zero it themselves.
  void SetUp() override {
    ui.Load([this](Scene& scene) {
      Object& canvas = UiWorld::MakeCanvas(scene);
      Object& object = UiWorld::MakeElement(canvas, "PlayButton", {0, 0}, {200, 200});
      object.AddComponent<UiImage>();
      button = &object.AddComponent<Button>();
      button->AddListener([this] { ++clicks; });
    });
  }
  /// One frame per step: 'd' down, 'm' move, 'u' up, 'c' down and up in the same frame.
  void Frames(const std::vector<std::pair<char, Vec2>>& steps) {
    for (const auto& [what, at] : steps) {
      if (what == 'd') ui.input().InjectPointerDown(at);
      if (what == 'm') ui.input().InjectPointerMove(at);
      if (what == 'u') ui.input().InjectPointerUp(at);
      // Both events go in before the one Frame call below, so the button has to notice a press
      // that is already over when the frame handles it.
      if (what == 'c') {
        ui.input().InjectPointerDown(at);
        ui.input().InjectPointerUp(at);
      }
      ui.Frame();
    }
  }

  UiWorld ui;
  // The component belongs to an object in the loaded scene. Each SetUp replaces this pointer, so
  // read it afresh after such a call.
  Button* button = nullptr;
  int clicks = 0;
};

TEST_F(ButtonTapTest, ATapCountsOnlyWhenPressedAndReleasedOverTheSameButton) {
  struct Case {
    const char* name;
    std::vector<std::pair<char, Vec2>> frames;
    int clicks;
  };
  // What counts is where the press and the release happen, not the path between them: sliding off
  // cancels nothing if the pointer is back at release.
  const std::vector<Case> cases = {
      {"press and release inside", {{'d', kInside}, {'u', kAlsoInside}}, 1},
      {"whole tap in one frame", {{'c', kInside}}, 1},
      {"press and release outside", {{'d', kOutside}, {'u', kOutside}}, 0},
      {"pressed inside, released outside", {{'d', kInside}, {'m', kOutside}, {'u', kOutside}}, 0},
      {"pressed outside, released inside", {{'d', kOutside}, {'m', kInside}, {'u', kInside}}, 0},
      {"slid off and back before release", {{'d', kInside}, {'m', kOutside}, {'u', kInside}}, 1},
  };
  // One button serves all the cases, which works because each sequence ends with a release and
  // leaves no press held for the next.
  for (const Case& c : cases) {
    clicks = 0;
    Frames(c.frames);
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(ButtonTapTest, ADisabledButtonIgnoresTapsAndShowsItsDisabledTint) {
  struct Case {
    const char* name;
    std::function<void()> disable;
  };
  // The lambdas capture `this` and read `button` when called, so they act on the button that the
  // loop's SetUp has just made.
  const std::vector<Case> cases = {
      {"not interactable", [this] { button->interactable = false; }},
      {"group not interactable", [this] { button->gameObject().parent()->AddComponent<CanvasGroup>().interactable = false; }},
      {"component disabled", [this] { button->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SetUp();
    clicks = 0;
    c.disable();
    // No frame has run since the change, so the tint must follow from the current flags, including
    // those of a group on the parent, and not from a value refreshed once per frame.
    EXPECT_EQ(button->stateTint(), button->disabledColor) << c.name;
    Frames({{'d', kInside}, {'u', kInside}});
    // Press() is the route that skips the pointer; it has to refuse as well and report that with
    // false.
    EXPECT_FALSE(button->Press()) << c.name;
    EXPECT_EQ(clicks, 0) << c.name;
  }
}

TEST_F(ButtonTapTest, TheButtonLooksPressedOnlyWhileHeldOverIt) {
  Frames({{'d', kInside}});
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->stateTint(), button->pressedColor);
  // The pointer is still down here; leaving the button is enough to end the pressed look.
  Frames({{'m', kOutside}});
  EXPECT_FALSE(button->isPressed());
  Frames({{'u', kOutside}});
  EXPECT_EQ(button->stateTint(), button->normalColor);
}

// Checks the precedence of the tints: pressed wins over hover, and hover wins over normal. The
// last move takes the pointer away, as a release alone keeps the hover.
TEST_F(ButtonTapTest, TheMouseOverTheButtonShowsItsHoverTintUntilItLeavesOrPresses) {
  Frames({{'m', kInside}});
  EXPECT_TRUE(button->isHovered());
  EXPECT_EQ(button->stateTint(), button->hoverColor);
  Frames({{'d', kInside}});
  EXPECT_EQ(button->stateTint(), button->pressedColor) << "a held press shows as pressed, not hovered";
  Frames({{'u', kInside}});
  EXPECT_EQ(button->stateTint(), button->hoverColor) << "the mouse is still over it after the tap";
  Frames({{'m', kOutside}});
  EXPECT_FALSE(button->isHovered());
  EXPECT_EQ(button->stateTint(), button->normalColor);
}

// A bound key follows the same rules as a tap: the button must be interactable and must not lie
// under another graphic.
TEST_F(ButtonTapTest, AKeyPressesTheButtonBoundToItOnlyWhileNothingCoversIt) {
  struct Case {
    const char* name;
    const char* key;
    bool covered;
    bool interactable;
    int clicks;
  };
  const std::vector<Case> cases = {
      {"its key", "return", false, true, 1},
      {"its other key", "space", false, true, 1},
      {"another key", "r", false, true, 0},
      {"under a panel", "return", true, true, 0},
      {"not interactable", "return", false, false, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    clicks = 0;
    button->keys = {"return", "space"};
    button->interactable = c.interactable;
    if (c.covered) {
      // Added after the button under the same parent, so it is drawn on top. Its 400 units become
      // 40 pixels, (34,76)-(74,116), which contains the whole button.
      UiWorld::MakeElement(*button->gameObject().parent(), "Panel", {0, 0}, {400, 400}).AddComponent<UiImage>();
    }
    ui.input().InjectKeyPress(c.key);
    ui.Frame();
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

// Two buttons share one key. The 600-unit panel hides the fixture's button, while the resume
// button is the panel's own child and so stays reachable.
TEST_F(ButtonTapTest, AKeyBoundBelowAndOnAPanelPressesOnlyThePanelsButton) {
  button->keys = {"escape"};
  Object& panel = UiWorld::MakeElement(*button->gameObject().parent(), "Panel", {0, 0}, {600, 600});
  panel.AddComponent<UiImage>();
  Object& resume = UiWorld::MakeElement(panel, "ResumeButton", {0, 200}, {200, 100});
  resume.AddComponent<UiImage>();
  int resumed = 0;
  auto& resumeButton = resume.AddComponent<Button>();
  resumeButton.keys = {"escape"};
  resumeButton.AddListener([&resumed, &panel] {
    ++resumed;
    // Uncovers the lower button while the key press is still being handled, the moment at which
    // one press could trigger both buttons.
    panel.SetActive(false);
  });
  ui.input().InjectKeyPress("escape");
  ui.Frame();
  EXPECT_EQ(resumed, 1);
  EXPECT_EQ(clicks, 0) << "the key that closed the panel does not also reach the button beneath";
  ui.input().InjectKeyPress("escape");
  ui.Frame();
  EXPECT_EQ(clicks, 1) << "with the panel gone the key reaches it";
}

TEST_F(ButtonTapTest, ATapOnAPanelCoveringTheButtonDoesNotReachIt) {
  Object& cover = UiWorld::MakeElement(*button->gameObject().parent(), "Cover", {0, 0}, {400, 400});
  cover.AddComponent<UiImage>();
  Frames({{'c', kInside}});
  EXPECT_EQ(clicks, 0);
  // The image is still drawn over the button; just its part in hit testing is switched off.
  cover.GetComponent<UiImage>()->raycastTarget = false;
  Frames({{'c', kInside}});
  EXPECT_EQ(clicks, 1) << "a cover that is not a raycast target lets the tap through";
}

// The label is a child covering the whole button, so it is the topmost hit. The tap has to travel
// from it up to the parent that holds the Button.
TEST_F(ButtonTapTest, ALabelOnTheButtonPassesTheTapToIt) {
  Object& label = UiWorld::MakeElement(button->gameObject(), "Label", {0, 0}, {200, 200});
  label.AddComponent<UiImage>();
  Frames({{'c', kInside}});
  EXPECT_EQ(clicks, 1);
}

TEST(Buttons, ActiveButtonsAreTheInteractableOnesAPressReachesByNameAndCanBeFoundByName) {
  UiWorld ui;
  std::vector<std::string> pressed;
  ui.Load([&](Scene& scene) {
    Object& canvas = UiWorld::MakeCanvas(scene);
    // Steps of 150 units with 100-unit buttons leave gaps of 50, with centres from -400 to 350.
    // The 120-unit panel at 350 spans 290 to 410 and so covers the last button without touching
    // NextLevelButton, which ends at 250.
    float x = -400;
    for (const char* name : {"ShopButton", "HintButton", "LockedButton", "HiddenButton", "NextLevelButton", "CoveredButton"}) {
      Object& object = UiWorld::MakeElement(canvas, name, {x, 0}, {100, 100});
      x += 150;
      object.AddComponent<UiImage>();
      // `name` is captured by value: it points to a string literal and stays valid after the loop,
      // whereas a reference to the loop variable would not.
      object.AddComponent<Button>().AddListener([&pressed, name] { pressed.push_back(name); });
    }
    canvas.FindChild("LockedButton")->GetComponent<Button>()->interactable = false;
    canvas.FindChild("HiddenButton")->SetActive(false);
    // A panel drawn over the last button, as the failed panel or an ad covers the level's buttons.
    UiWorld::MakeElement(canvas, "Panel", {350, 0}, {120, 120}).AddComponent<UiImage>();
  });
  std::vector<std::string> names;
  for (Button* button : ActiveButtons(ui.engine.world())) names.push_back(button->gameObject().name());
  // The order is alphabetical, not that of creation, where ShopButton came first.
  EXPECT_EQ(names, (std::vector<std::string>{"HintButton", "NextLevelButton", "ShopButton"}));

  // ASSERT stops the test here on null, because the next line dereferences the result of the same
  // lookup.
  ASSERT_NE(FindActiveButton(ui.engine.world(), "HintButton"), nullptr);
  EXPECT_TRUE(FindActiveButton(ui.engine.world(), "HintButton")->Press());
  for (const char* unreachable : {"LockedButton", "HiddenButton", "CoveredButton"}) {
    EXPECT_EQ(FindActiveButton(ui.engine.world(), unreachable), nullptr) << unreachable;
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"HintButton"}));
}

}  // namespace
}  // namespace engine
