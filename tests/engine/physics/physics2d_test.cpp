/*
 * Checks ray casts made through the static Physics2D facade, and that the facade reaches the world
 * of the running engine. Each ray case runs against the same row of three boxes; the test settles
 * hit or miss first, then compares object, collider, distance and point. A step runs between
 * building the row and casting, because a layer set after its collider is picked up at the next
 * step.
 */
#include "engine/physics/physics2d.h"

#include <optional>
#include <string>

#include "physics_fixture.h"

namespace engine {
namespace {

using testing::PhysicsTest;

struct RayCase {
  std::string name;
  Vec2 origin;
  Vec2 direction;
  float distance;
  std::uint32_t layerMask;
  std::optional<std::string> hit;  ///< the object hit, if any
  // Measured along the normalised direction; not read when a miss is expected.
  float hitDistance;
  friend void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }
};

class RaycastTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {};

// The boxes are made from far to near, so creation order cannot pass for nearness.
TEST_P(RaycastTest, ReturnsTheNearestMatchingHit) {
  // Boxes centred at x = 3 (layer 0), 6 (layer 10) and 9 (layer 11, a trigger), each 1 wide.
  Ground({9, 0}, {1, 1}, "Far").SetLayer(11);
  scene->Find("Far")->GetComponent<BoxCollider2D>()->SetTrigger(true);
  Ground({6, 0}, {1, 1}, "Middle").SetLayer(10);
  Ground({3, 0}, {1, 1}, "Near").SetTag("Ground");
  Steps(1);

  const RayCase& c = GetParam();
  const auto hit = Physics2D::Raycast(c.origin, c.direction, c.distance, c.layerMask);
  // Fatal on purpose: it guards the dereferences below, and it keeps the zero direction, which
  // expects a miss, from reaching normalize.
  ASSERT_EQ(hit.has_value(), c.hit.has_value());
  if (!hit) return;
  ASSERT_NE(hit->gameObject(), nullptr);
  EXPECT_EQ(hit->gameObject()->name(), *c.hit);
  EXPECT_EQ(hit->collider.get(), hit->gameObject()->GetComponent<BoxCollider2D>());
  EXPECT_NEAR(hit->distance, c.hitDistance, 1e-3f);
  EXPECT_NEAR(glm::distance(hit->point, c.origin + glm::normalize(c.direction) * c.hitDistance), 0.0f, 1e-3f);
}

// A mask bit is 1 << layer, so a mask of layers 10 and 11 passes the near box and meets Middle's
// face at 5.5. From x 12 leftwards, Far's face at 9.5 is 2.5 away. An origin inside a matching box
// or on its edge gives distance 0, whichever way the ray looks.
INSTANTIATE_TEST_SUITE_P(
    Rays, RaycastTest,
    ::testing::Values(
        RayCase{"nearest_of_several", {0, 0}, {1, 0}, INFINITY, Physics2D::kAllLayers, "Near", 2.5f},
        RayCase{"direction_length_does_not_matter", {0, 0}, {7, 0}, INFINITY, Physics2D::kAllLayers, "Near", 2.5f},
        RayCase{"from_the_other_side", {12, 0}, {-1, 0}, INFINITY, Physics2D::kAllLayers, "Far", 2.5f},
        RayCase{"masked_layers_are_passed", {0, 0}, {1, 0}, INFINITY, 1u << 10 | 1u << 11, "Middle", 5.5f},
        RayCase{"triggers_are_hit", {0, 0}, {1, 0}, INFINITY, 1u << 11, "Far", 8.5f},
        RayCase{"too_short", {0, 0}, {1, 0}, 2.0f, Physics2D::kAllLayers, std::nullopt, 0.0f},
        RayCase{"pointing_away", {0, 0}, {-1, 0}, INFINITY, Physics2D::kAllLayers, std::nullopt, 0.0f},
        RayCase{"zero_direction", {0, 0}, {0, 0}, INFINITY, Physics2D::kAllLayers, std::nullopt, 0.0f},
        RayCase{"starting_inside_hits_at_once", {6, 0.2f}, {1, 0}, INFINITY, Physics2D::kAllLayers, "Middle", 0.0f},
        RayCase{"starting_inside_a_masked_collider_sees_past_it", {6, 0.2f}, {1, 0}, INFINITY, 1u << 11, "Far", 2.5f},
        RayCase{"starting_on_an_edge_hits_at_once", {2.5f, 0}, {1, 0}, INFINITY, Physics2D::kAllLayers, "Near", 0.0f},
        RayCase{"starting_on_an_edge_looking_out_hits_at_once", {2.5f, 0}, {-1, 0}, INFINITY, Physics2D::kAllLayers, "Near",
                0.0f}),
    [](const auto& info) { return info.param.name; });

TEST_F(RaycastTest, HitNormalFacesTheRayAndTheHitForgetsADestroyedCollider) {
  Ground({3, 0}, {1, 1}, "Near");
  const auto hit = Physics2D::Raycast({0, 0}, {1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->normal.x, -1.0f, 1e-5f);
  // The hit is kept across the destruction and must then report null, not a stale object; the
  // world has to lose the box as well.
  Destroy(*scene->Find("Near"));
  Steps(1);
  EXPECT_EQ(hit->gameObject(), nullptr);
  EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}));
}

TEST_F(RaycastTest, FacadeReachesTheRunningEnginesWorld) {
  Physics2D::SetGravity({0, -20});
  EXPECT_EQ(physics.gravity(), Vec2(0, -20));
  // Set as (2, 5) and read back as (5, 2): the order of the two layers must not matter.
  Physics2D::IgnoreLayerCollision(2, 5);
  EXPECT_TRUE(physics.GetIgnoreLayerCollision(5, 2));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 5));
  EXPECT_EQ(&Physics2D::world(), &physics);
}

}  // namespace
}  // namespace engine
