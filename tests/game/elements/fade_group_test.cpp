#include "game/elements/fade_group.h"

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "tests/game/elements/elements_fixture.h"

namespace game {
namespace {

struct FadeCase {
  std::string name;
  bool appear;                  ///< Appear (fade in) or Disappear (fade out)
  std::vector<float> start;     ///< each piece's opacity before the plate
  float fadeSpeed;
  int endFrame;                 ///< the frame of the fade in which it ends
  std::vector<float> finished;  ///< each piece's opacity then
};
void PrintTo(const FadeCase& c, std::ostream* os) { *os << c.name; }

class FadeGroupTest : public testing::ElementsTest, public ::testing::WithParamInterface<FadeCase> {
 protected:
  /// A group of solid pieces (colliders off for a fade-in, on for a fade-out) at the case's opacities.
  void LoadGroup() {
    const FadeCase& c = GetParam();
    Load([&](engine::Scene& scene) {
      engine::Object& host = scene.CreateObject("Group");
      group_ = c.appear ? static_cast<FadeGroup*>(&host.AddComponent<Appear>())
                        : static_cast<FadeGroup*>(&host.AddComponent<Disappear>());
      group_->fadeSpeed = c.fadeSpeed;
      for (std::size_t i = 0; i < c.start.size(); ++i) {
        engine::Object& piece = scene.CreateObject("Piece" + std::to_string(i));
        piece.transform().SetPosition({static_cast<float>(i) * 2.0f, 0, 0});
        auto& renderer = piece.AddComponent<engine::SpriteRenderer>();
        renderer.color.a = c.start[i];
        piece.AddComponent<engine::BoxCollider2D>().SetEnabled(!c.appear);
        group_->spriteRenderers.emplace_back(renderer);
      }
    });
  }
  bool Running() const {
    if (auto* in = dynamic_cast<Appear*>(group_)) return in->turningSpriteOn;
    return dynamic_cast<Disappear*>(group_)->turningSpriteOff;
  }
  bool Done() const {
    if (auto* in = dynamic_cast<Appear*>(group_)) return in->isSpriteOn;
    return dynamic_cast<Disappear*>(group_)->isSpriteOff;
  }
  void Press() {
    if (auto* in = dynamic_cast<Appear*>(group_)) in->turningSpriteOn = true;
    if (auto* out = dynamic_cast<Disappear*>(group_)) out->turningSpriteOff = true;
  }

  FadeGroup* group_ = nullptr;
};

TEST_P(FadeGroupTest, TheGroupFadesPerFrameSwitchesItsCollidersAndEndsWhenTheCountReachesThePieces) {
  const FadeCase& c = GetParam();
  LoadGroup();
  Frames(3);
  EXPECT_EQ(group_->spriteRenderers[0]->color.a, c.start[0]) << "nothing happens before the plate";
  Press();
  int frames = 0;
  while (Running() && frames < 100) {
    Frame();
    ++frames;
    for (auto& piece : group_->spriteRenderers) {
      EXPECT_EQ(piece->gameObject().GetComponent<engine::Collider2D>()->enabled(), c.appear)
          << "solid from the first frame of a fade-in, not solid from the first of a fade-out";
    }
  }
  EXPECT_EQ(frames, c.endFrame);
  EXPECT_TRUE(Done());
  for (std::size_t i = 0; i < c.finished.size(); ++i) {
    EXPECT_NEAR(group_->spriteRenderers[i]->color.a, c.finished[i], 1e-5f) << "piece " << i;
  }
  Frames(5);
  EXPECT_NEAR(group_->spriteRenderers.back()->color.a, c.finished.back(), 1e-5f) << "the fade has ended";

  // The count is never reset: pressed again, the group fades on without ever ending.
  Press();
  Frames(50);
  EXPECT_TRUE(Running());
}

INSTANTIATE_TEST_SUITE_P(
    Fades, FadeGroupTest,
    ::testing::Values(FadeCase{"InTogether", true, {0.0f, 0.0f}, 0.25f, 4, {1.0f, 1.0f}},
                      FadeCase{"InOnePieceAlreadyOpaque", true, {1.0f}, 0.1f, 1, {1.0f}},
                      // The opaque piece counts in every frame: the slow one is left half-way.
                      FadeCase{"InOpaquePieceEndsItEarly", true, {1.0f, 0.0f}, 0.1f, 2, {1.0f, 0.2f}},
                      FadeCase{"OutTogether", false, {1.0f, 1.0f}, 0.5f, 2, {0.0f, 0.0f}},
                      FadeCase{"OutClearPieceEndsItEarly", false, {0.0f, 1.0f}, 0.25f, 2, {0.0f, 0.5f}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game
