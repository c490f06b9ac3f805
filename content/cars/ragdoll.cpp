/*
 * Adds physics to a figure whose limbs are already drawn, since each collider is measured from a
 * limb's picture. The head is recognised by its object name and becomes a trigger circle; the
 * other limbs get a disabled box.
 */
#include "content/cars/ragdoll.h"

#include "engine/physics/box_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"

namespace game::content {
namespace {

/// A solid box around the limb's drawing (its first child with a picture).
void AddLimbBox(engine::Object& limb) {
  // Stops at the first picture, so an arm's box fits its sleeve and leaves out the hand, which is
  // a later child.
  for (std::size_t i = 0; i < limb.childCount(); ++i) {
    const engine::Object& drawing = limb.child(i);
    const auto* picture = drawing.GetComponent<engine::SpriteRenderer>();
    if (!picture) continue;
    auto& box = limb.AddComponent<engine::BoxCollider2D>();
    box.SetSize(picture->sprite.size());
    const engine::Vec3 at = drawing.transform().localPosition();
    box.SetOffset({at.x, at.y});
    box.SetEnabled(false);
    return;
  }
}

}  // namespace

void MakeRagdoll(engine::Object& figure) {
  for (std::size_t i = 0; i < figure.childCount(); ++i) {
    engine::Object& limb = figure.child(i);
    auto& body = limb.AddComponent<engine::Rigidbody2D>();
    body.SetBodyType(engine::RigidbodyType2D::Static);
    body.SetMass(kLimbMass);
    if (limb.name() == "Head") {
      auto& trigger = limb.AddComponent<engine::CircleCollider2D>();
      // The picture's width is the head's diameter. The renderer is used unchecked, so the head
      // must have been painted.
      trigger.SetRadius(limb.GetComponent<engine::SpriteRenderer>()->sprite.size().x / 2.0f);
      trigger.SetTrigger(true);
    } else {
      AddLimbBox(limb);
    }
  }
}

}  // namespace game::content
