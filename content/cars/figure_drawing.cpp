/*
 * Assembles a person from rounded bars, circles and one polygon. Each limb object marks a joint,
 * and its picture hangs from that joint, so turning the limb swings the picture around the hip or
 * shoulder. Depth comes from sorting orders alone, from one below the torso's to two above it. The
 * animation components go on the figure itself, beside its limbs' parent transform.
 */
#include "content/cars/figure_drawing.h"

#include <string>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"
#include "content/cars/car_paint.h"
#include "engine/render/sprite_renderer.h"
#include "game/vehicles/figure_pose.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Object;
using engine::Sprite;
using engine::Vec2;
using engine::Vec3;

const Color kSkin = Color::FromRgba8(0xF7CBA4FF);

Object& Limb(Object& figure, std::string name, Vec2 pivot, float angle) {
  Object& limb = figure.CreateChild(std::move(name));
  limb.transform().SetLocalPosition(Vec3(pivot, 0.0f));
  limb.transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  return limb;
}

/// A capsule from the limb's pivot down its local -y.
void DrawBar(Object& limb, float length, float width, Color color, int order, float outline) {
  Object& drawing = limb.CreateChild("Drawing");
  drawing.transform().SetLocalPosition({0.0f, -length / 2.0f, 0.0f});
  // The bar is one width longer than the limb, so its round ends are centred on the pivot and on
  // the limb's tip. A length of 0.38 and width of 0.11 give a 0.49 tall capsule that reaches 0.055
  // past each.
  Paint(drawing, Sprite::RoundedRect({width, length + width}, width / 2.0f), color, order, outline);
}

/// An arm in the shirt's sleeve, with a bare hand at its end: the hand shows what the arm does.
void DrawArm(Object& arm, const FigureLook& look, int order) {
  DrawBar(arm, look.armLength, look.limbWidth, look.shirt, order, look.outline);
  Object& hand = arm.CreateChild("Hand");
  hand.transform().SetLocalPosition({0.0f, -look.armLength, 0.0f});
  Paint(hand, Sprite::Circle(look.limbWidth * 0.75f), kSkin, order, look.outline);
}

}  // namespace

// A little below the top of the torso: a torso 0.52 high has its shoulders at about 0.43.
Vec2 ShoulderOf(const FigureLook& look) { return {0.02f, look.torsoHeight * 0.82f}; }

void DrawFigure(Object& figure, const FigureLook& look) {
  const int order = look.order;
  // The legs share one sorting order and angle; only the 0.03 shift to either side of the hip
  // tells them apart.
  for (const auto& [name, side] : {std::pair{"LegBack", -1.0f}, std::pair{"LegFront", 1.0f}}) {
    Object& leg = Limb(figure, name, {0.03f * side, 0.0f}, look.legRest);
    DrawBar(leg, look.legLength, look.limbWidth * 1.15f, look.trousers, order - 1, look.outline);
  }
  // Both arms hang from the same shoulder, so the extra 6 degrees keep the back arm from lying
  // exactly behind the front one.
  Object& back = Limb(figure, "ArmBack", ShoulderOf(look), look.armRest + 6.0f);
  DrawArm(back, look, order - 1);

  Object& torso = Limb(figure, "Torso", {0.0f, 0.0f}, 0.0f);
  Object& shirt = torso.CreateChild("Shirt");
  shirt.transform().SetLocalPosition({0.0f, look.torsoHeight / 2.0f, 0.0f});
  Paint(shirt, Sprite::RoundedRect({look.torsoWidth, look.torsoHeight + look.limbWidth}, look.torsoWidth * 0.45f), look.shirt,
        order, look.outline);

  const float r = look.headRadius;
  // With the default look this is (0.04, 0.7), so the bottom of the head, at 0.5, slightly
  // overlaps the torso's top at 0.52.
  Object& head = Limb(figure, "Head", {0.2f * r, look.torsoHeight + 0.9f * r}, 0.0f);
  head.SetTag("Head");
  // The head's picture is on the limb object itself, not on a child as with the other limbs; the
  // ragdoll reads its radius from there.
  Paint(head, Sprite::Circle(r), kSkin, order + 1, look.outline);
  // Hair over the back of the head; the eye looks ahead.
  Object& hair = head.CreateChild("Hair");
  std::vector<Vec2> cap = {{-1.05f, 0.1f}, {-0.85f, 0.65f}, {-0.25f, 1.0f}, {0.4f, 1.0f}, {0.85f, 0.6f},
                           {0.25f, 0.6f},  {-0.35f, 0.35f}, {-0.6f, -0.4f}, {-1.0f, -0.35f}};
  // The cap is written in head radii, so the hair fits a head of any size.
  for (Vec2& p : cap) p *= r;
  Paint(hair, Sprite::Polygon(std::move(cap)), look.hair, order + 2, look.outline);
  Object& eye = head.CreateChild("Eye");
  eye.transform().SetLocalPosition({0.55f * r, 0.05f * r, 0.0f});
  Paint(eye, Sprite::Circle(0.18f * r), palette::kInk, order + 2, 0.0f);

  Object& front = Limb(figure, "ArmFront", ShoulderOf(look), look.armRest);
  DrawArm(front, look, order + 2);

  figure.AddComponent<engine::Animator>();
  figure.AddComponent<game::FigurePose>();
}

}  // namespace game::content
