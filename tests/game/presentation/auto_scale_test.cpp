/*
 * Checks the components that tween an object's scale: an endless pulse, a single delayed growth,
 * one that resets when disabled, and a stamp that also fades its image in. Frames are run up to
 * chosen moments and the x scale is read, which stands for all three axes because the targets are
 * uniform. The reset test also counts log lines to see how often the tween was started.
 */
#include "game/presentation/auto_scale.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/object/object.h"
#include "engine/ui/ui_image.h"
#include "tests/game/presentation/presentation_fixture.h"

namespace game {
namespace {

class AutoScaleTest : public testing::PresentationTest {
 protected:
  float ScaleX(const engine::Object& object) const { return object.transform().localScale().x; }
};

TEST_F(AutoScaleTest, AutoScalePulsesToItsScaleAndBackForEver) {
  engine::Object& object = Load([](engine::Object& o) {
    auto& pulse = o.AddComponent<AutoScale>();
    pulse.scaleTo = engine::Vec3(2.0f);
    pulse.time = 0.5f;
  });
  // One 0.5 s step is one leg of the pulse, so the scale is read at the alternating ends, 2 and 1.
  const float expected[] = {2.0f, 1.0f, 2.0f, 1.0f};
  for (float scale : expected) {
    Run(0.5f);
    EXPECT_NEAR(ScaleX(object), scale, 0.05f);
  }
}

TEST_F(AutoScaleTest, DelayedAutoScaleWaitsForItsDelayThenScalesOnce) {
  engine::Object& object = Load([](engine::Object& o) {
    auto& grow = o.AddComponent<DelayedAutoScale>();
    grow.scaleTo = engine::Vec3(3.0f);
    grow.time = 0.5f;
    grow.startDelay = 1.0f;
  });
  // The growth runs from 1.0 s to 1.5 s; 0.9 s is still before it and 1.6 s is past its end.
  Run(0.9f);
  EXPECT_NEAR(ScaleX(object), 1.0f, 1e-4f);
  Run(0.7f);
  EXPECT_NEAR(ScaleX(object), 3.0f, 1e-3f);
  Run(1.0f);
  EXPECT_NEAR(ScaleX(object), 3.0f, 1e-3f) << "played once";
}

TEST_F(AutoScaleTest, WithResetDisabledHalfwaySnapsBackAndReEnabledScalesFromThatMoment) {
  // Capturing begins before Load, so the line from the first enabling is counted too.
  engine::LogCapture log;
  AutoScaleWithReset* grow = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    grow = &o.AddComponent<AutoScaleWithReset>();
    grow->scaleTo = engine::Vec3(3.0f);
    grow->time = 1.0f;
  });
  Run(0.5f);
  ASSERT_NEAR(ScaleX(object), 2.0f, 0.05f);
  grow->SetEnabled(false);
  EXPECT_NEAR(ScaleX(object), 1.0f, 1e-5f) << "back at once";
  Run(0.2f);  // the tween carries on from the remembered scale
  const float whenEnabledAgain = ScaleX(object);
  EXPECT_GT(whenEnabledAgain, 1.0f);
  grow->SetEnabled(true);
  // Enabling takes the scale of that moment as the original, not the 1.0 the object was built
  // with.
  EXPECT_NEAR(grow->originalScale.x, whenEnabledAgain, 1e-5f);
  Run(1.2f);
  EXPECT_NEAR(ScaleX(object), 3.0f, 1e-3f);
  int called = 0;
  for (const std::string& line : log.lines()) called += line == "Scale Called";
  EXPECT_EQ(called, 2) << "once per enabling";
}

TEST_F(AutoScaleTest, TheStampSlamsDownAndItsImageFadesInWithoutALimit) {
  engine::UiImage* image = nullptr;
  engine::Object& object = Load([&](engine::Object& o) {
    o.transform().SetLocalScale(engine::Vec3(3.0f));
    image = &o.AddComponent<engine::UiImage>();
    image->color.a = 0.0f;
    auto& stamp = o.AddComponent<Stamp>();
    stamp.scaleTo = engine::Vec3(1.0f);
    stamp.time = 0.3f;
    // This acts as a rate per second, not as the final alpha: the fade passes both 0.8 and 1.
    stamp.alphaTo = 0.8f;
  });
  Run(0.5f);
  EXPECT_NEAR(ScaleX(object), 1.0f, 1e-3f);
  Run(1.5f);
  EXPECT_NEAR(image->color.a, 1.6f, 0.02f) << "0.8 a second for two seconds";
}

}  // namespace
}  // namespace game
