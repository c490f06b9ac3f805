/*
 * Makes a standing person with longer, thinner proportions than the default look. The drawing goes
 * on a child of the root, so lifting and mirroring it leave the root's own transform alone.
 */
#include "content/cars/stick_figure.h"

#include "content/cars/figure_drawing.h"
#include "engine/object/object.h"
#include "game/vehicles/character_controller.h"
#include "game/vehicles/figure_pose.h"

namespace game::content {

engine::Prefab StickFigurePrefab(const StickFigureSettings& settings) {
  return engine::Prefab("StickFigure", [settings](engine::Object& root) {
    // An order of 40 spreads the limbs over 39 to 42, behind the cars' drawings.
    const FigureLook look{.shirt = settings.shirt,
                          .hair = engine::Color::FromRgba8(0x3A2D24FF),
                          .torsoHeight = 0.85f,
                          .torsoWidth = 0.3f,
                          .headRadius = 0.32f,
                          .armLength = 0.72f,
                          .legLength = 0.95f,
                          .limbWidth = 0.15f,
                          .order = 40,
                          .outline = 0.07f};
    engine::Object& figure = root.CreateChild("Figure");
    // Lifts the hip by 0.95 + 0.075 = 1.025, which brings the rounded ends of the legs down to
    // about the root's height.
    figure.transform().SetLocalPosition({0.0f, look.legLength + look.limbWidth / 2.0f, 0.0f});
    if (settings.facingLeft) figure.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
    DrawFigure(figure, look);
    // Measured from the hip, in the figure's own units: the tip of a straight leg.
    figure.GetComponent<game::FigurePose>()->feet = {0.0f, -look.legLength};
    figure.AddComponent<game::CharacterController>();
  });
}

}  // namespace game::content
