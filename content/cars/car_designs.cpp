// The six player cars. Each is a few flat shapes on a body outline; the recipe in
// car_prefabs.cpp turns a design into a template. Lengths run from about 3.9 to 4.4 units with
// the wheels, wheel radii from 0.5 to 0.75. Under the car controller's drive the back wheel sets
// the pace (600 deg/s: 5.2 units a second on a 0.5 wheel, 7.8 on a 0.75 one); the chassis's
// centre of mass sits at axle height, a little behind the middle, so that the back wheel keeps
// its grip and no launch makes the car rear up.

#include <utility>

#include "content/cars/car_design.h"
#include "content/cars/car_shapes.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Vec2;

// Shifts a 0xRRGGBB value up one byte and fills the low byte with full alpha: 0x93CF6E becomes
// 0x93CF6EFF. Only 24 bits fit; anything higher is shifted out.
Color Rgb(unsigned rgb) { return Color::FromRgba8(rgb << 8 | 0xFFu); }

// These shared colours are set during start-up, while the designs are built on the first call of
// CarDesigns. That first call should not come from another file's static initialiser, which might
// run before them.
const Color kGlass = Rgb(0xCBEFF8);
const Color kShine = Color{1.0f, 1.0f, 1.0f, 0.55f};
const Color kHeadlight = Rgb(0xFFE680);
const Color kTaillight = Rgb(0xFF6B6B);
const Color kBumper = Rgb(0x5A5A6E);
const Color kTyre = Rgb(0x3B3A48);
const Color kWhite = Rgb(0xFBFAF5);

// The points are already in the car's units, so the part's own place stays at the origin; giving
// one as well would shift the shape twice.
CarPart Poly(std::string name, Color color, std::vector<Vec2> points, PartLayer layer = PartLayer::OverDriver,
             bool outlined = true) {
  return {std::move(name), PartShape::Polygon(std::move(points)), {0.0f, 0.0f}, color, layer, outlined};
}
// Unlike Poly, the shape is described around its own origin, and the at argument carries it to its
// place on the car.
CarPart Disc(std::string name, Color color, Vec2 at, float radius, PartLayer layer = PartLayer::OverDriver,
             bool outlined = true) {
  return {std::move(name), PartShape::Circle(radius), at, color, layer, outlined};
}
CarPart Rounded(std::string name, Color color, Vec2 at, Vec2 size, float corner, PartLayer layer = PartLayer::OverDriver,
                bool outlined = true) {
  return {std::move(name), PartShape::RoundedRect(size, corner), at, color, layer, outlined};
}
CarPart Strut(std::string name, Color color, Vec2 a, Vec2 b, float width, PartLayer layer) {
  return Poly(std::move(name), color, Bar(a, b, width), layer);
}
/// A window pane with a soft diagonal shine across it.
void AddWindow(CarDesign& car, std::string name, std::vector<Vec2> pane, Vec2 shineFrom, Vec2 shineTo) {
  // The name is copied, not moved, because the shine's name is built from it next. Both parts get
  // the same layer and so the same sorting order; only their place in the list puts the shine
  // after its pane.
  car.parts.push_back(Poly(name, kGlass, std::move(pane), PartLayer::UnderDriver));
  car.parts.push_back(Poly(name + "Shine", kShine, Bar(shineFrom, shineTo, 0.12f), PartLayer::UnderDriver, false));
}
/// Dark arches over both wheels, cut at the body's bottom edge.
void AddArches(CarDesign& car, Color color, float bottom) {
  // Reads the wheel radius and both wheel centres, so a design must set them before it calls
  // AddArches. The tyres are drawn over the arches, which leaves a band 0.12 wide showing: the
  // jeep's 0.6 wheel gets an arch of 0.72.
  const float radius = car.wheels.radius + 0.12f;
  car.parts.push_back(Poly("BackArch", color, Arch(car.backWheel, radius, bottom)));
  car.parts.push_back(Poly("FrontArch", color, Arch(car.frontWheel, radius, bottom)));
}

CarDesign Jeep() {
  CarDesign car;
  car.name = "Jeep";
  car.title = "Jeep";
  car.bodyColor = Rgb(0x93CF6E);
  const Color trim = Rgb(0x5F9A48);
  // The points run counter-clockwise from the lower tail corner. The turn at the foot of the
  // windscreen, {0.6, 0.5}, goes the other way, so the shape is concave there. No shell is set, so
  // this path is both the collider and the drawn body.
  car.outline = {{-1.95f, -0.35f}, {1.95f, -0.35f}, {2.0f, 0.3f}, {1.9f, 0.42f},
                 {0.6f, 0.5f},     {0.3f, 1.3f},    {-1.8f, 1.3f}, {-1.95f, 1.18f}};
  // The panel drawn below this height covers the window layer, so the glass has to start above it:
  // the panes begin at 0.56.
  car.beltLine = 0.55f;
  car.wheels = {.radius = 0.6f, .mass = 0.8f, .friction = 1.0f, .tyre = kTyre, .rim = Rgb(0xF2EBD3)};
  car.backWheel = {-1.25f, -0.6f};
  car.frontWheel = {1.3f, -0.6f};
  car.mass = 4.0f;
  // The height equals the axles' -0.6, below the outline's bottom edge at -0.35, so the point
  // could not come from the collider's shape. The middle between the wheels is (-1.25 + 1.3) / 2 =
  // 0.025, and -0.07 lies about 0.1 behind it; moving a wheel means moving this too.
  car.centerOfMass = {-0.07f, -0.6f};
  // At about 0.9 units of height for a scale of 1, the figure reaches 0.3 + 0.9 * 0.9 = 1.11, just
  // under the window's top at 1.12. Change the seat, the scale and the window together.
  car.driver = {.seat = {-0.35f, 0.3f}, .scale = 0.9f, .shirt = Rgb(0xFF9F5A), .hair = Rgb(0x6B4A2F)};
  // The sensor box spans x from -1.8 to 0.3, the flat of the roof. Its top at 1.25 + 0.075 = 1.325
  // stands 0.025 above the outline's roof at 1.3, so it reaches a little past the collider.
  car.roofCenter = {-0.75f, 1.25f};
  car.roofSize = {2.1f, 0.15f};

  car.parts.push_back(Poly("SoftTop", trim, {{-1.9f, 1.17f}, {0.34f, 1.17f}, {0.3f, 1.3f}, {-1.8f, 1.3f}, {-1.95f, 1.18f}},
                           PartLayer::UnderDriver));
  AddWindow(car, "Window", {{-0.85f, 0.56f}, {0.49f, 0.56f}, {0.27f, 1.12f}, {-0.85f, 1.12f}}, {-0.2f, 0.6f}, {0.1f, 1.08f});
  AddWindow(car, "BackWindow", {{-1.78f, 0.56f}, {-1.05f, 0.56f}, {-1.05f, 1.12f}, {-1.78f, 1.12f}}, {-1.6f, 0.62f},
            {-1.35f, 1.05f});
  car.parts.push_back(Rounded("Door", car.bodyColor, {-0.2f, 0.12f}, {1.25f, 0.82f}, 0.1f));
  car.parts.push_back(Rounded("Handle", kBumper, {0.22f, 0.36f}, {0.24f, 0.07f}, 0.035f));
  // Overlaps the tail at -1.95 and sticks out to -2.14. Parts are drawings without colliders, so
  // the overhang touches nothing.
  car.parts.push_back(Rounded("SpareTyre", kTyre, {-2.02f, 0.62f}, {0.24f, 0.8f}, 0.1f));
  car.parts.push_back(Rounded("Headlight", kHeadlight, {1.94f, 0.2f}, {0.14f, 0.24f}, 0.05f));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-1.93f, 0.1f}, {0.1f, 0.22f}, 0.04f));
  car.parts.push_back(Rounded("FrontBumper", kBumper, {1.98f, -0.3f}, {0.38f, 0.2f}, 0.07f));
  car.parts.push_back(Rounded("RearBumper", kBumper, {-1.98f, -0.3f}, {0.38f, 0.2f}, 0.07f));
  // The last argument repeats the bottom edge of the outline. The two must change together, or the
  // arches end short of the body's edge or hang below it.
  AddArches(car, trim, -0.35f);
  return car;
}

CarDesign SportsCar() {
  CarDesign car;
  car.name = "SportsCar";
  car.title = "Sports Car";
  car.bodyColor = Rgb(0xFF7B6E);
  const Color trim = Rgb(0xD9544C);
  car.outline = {{-2.1f, -0.3f},  {2.05f, -0.3f}, {2.15f, -0.05f}, {2.05f, 0.2f},  {0.75f, 0.42f},
                 {0.05f, 0.97f},  {-0.85f, 1.0f}, {-1.6f, 0.55f},  {-2.1f, 0.42f}};
  car.beltLine = 0.45f;
  car.wheels = {.radius = 0.5f, .mass = 0.7f, .friction = 1.0f, .tyre = kTyre, .rim = Rgb(0xE8E8F0)};
  car.backWheel = {-1.4f, -0.5f};
  car.frontWheel = {1.4f, -0.5f};
  car.mass = 3.5f;
  car.centerOfMass = {-0.10f, -0.5f};
  car.driver = {.seat = {-0.5f, 0.12f}, .scale = 0.85f, .shirt = Rgb(0x5AA9E6), .hair = Rgb(0x2F2A26)};
  car.roofCenter = {-0.4f, 0.93f};
  car.roofSize = {0.9f, 0.15f};

  // The foot starts at 0.4, below the rear deck, which is at about 0.47 there. The shell is drawn
  // over this layer and hides that end.
  car.parts.push_back(Strut("SpoilerStand", trim, {-1.9f, 0.4f}, {-1.95f, 0.76f}, 0.08f, PartLayer::Behind));
  car.parts.push_back(Poly("Spoiler", trim, {{-2.28f, 0.72f}, {-1.7f, 0.74f}, {-1.66f, 0.84f}, {-2.22f, 0.86f}},
                           PartLayer::Behind));
  AddWindow(car, "Window", {{-1.32f, 0.47f}, {0.58f, 0.47f}, {0.03f, 0.9f}, {-0.82f, 0.92f}}, {-0.3f, 0.5f},
            {-0.05f, 0.88f});
  car.parts.push_back(Rounded("Door", car.bodyColor, {-0.3f, 0.06f}, {1.2f, 0.7f}, 0.1f));
  car.parts.push_back(Rounded("Stripe", kWhite, {0.0f, -0.08f}, {3.9f, 0.11f}, 0.05f, PartLayer::OverDriver, false));
  car.parts.push_back(Rounded("Handle", kBumper, {0.05f, 0.26f}, {0.22f, 0.06f}, 0.03f));
  car.parts.push_back(Poly("Headlight", kHeadlight, {{1.8f, 0.2f}, {2.04f, 0.16f}, {2.1f, 0.04f}, {1.86f, 0.1f}}));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-2.06f, 0.28f}, {0.1f, 0.14f}, 0.04f));
  car.parts.push_back(Poly("Splitter", kBumper, {{1.55f, -0.3f}, {2.05f, -0.3f}, {2.12f, -0.16f}, {1.62f, -0.2f}}));
  AddArches(car, trim, -0.3f);
  return car;
}

CarDesign Van() {
  CarDesign car;
  car.name = "Van";
  car.title = "Van";
  car.bodyColor = Rgb(0x79C9E3);
  const Color trim = Rgb(0x4E9CB8);
  car.outline = {{-1.95f, -0.3f}, {2.0f, -0.3f}, {2.05f, 0.3f}, {1.85f, 0.55f},
                 {1.15f, 1.45f},  {-1.8f, 1.5f}, {-1.95f, 1.38f}};
  car.beltLine = 0.7f;
  car.wheels = {.radius = 0.5f, .mass = 0.8f, .friction = 1.0f, .tyre = kTyre, .rim = Rgb(0xFFFFFF)};
  car.backWheel = {-1.25f, -0.5f};
  car.frontWheel = {1.35f, -0.5f};
  car.mass = 4.5f;
  car.centerOfMass = {-0.05f, -0.5f};
  car.driver = {.seat = {0.82f, 0.42f}, .scale = 0.95f, .shirt = Rgb(0xFFCF5C), .hair = Rgb(0xC0643A)};
  car.roofCenter = {-0.35f, 1.45f};
  car.roofSize = {2.7f, 0.15f};

  car.parts.push_back(Rounded("RoofRack", kBumper, {-0.35f, 1.6f}, {2.5f, 0.08f}, 0.04f, PartLayer::Behind));
  for (const float x : {-1.3f, 0.6f}) {
    // The feet start at 1.45, inside the body, whose roof runs from 1.45 at the front to 1.5 at
    // the back, so the shell hides their lower ends. Both carry the same name, so a search by name
    // cannot tell them apart.
    car.parts.push_back(Strut("RackFoot", kBumper, {x, 1.45f}, {x, 1.6f}, 0.07f, PartLayer::Behind));
  }
  AddWindow(car, "Windscreen", {{0.72f, 0.72f}, {1.7f, 0.72f}, {1.13f, 1.34f}, {0.72f, 1.34f}}, {1.0f, 0.78f},
            {1.2f, 1.2f});
  car.parts.push_back(Rounded("BackWindow", kGlass, {-1.38f, 1.03f}, {0.75f, 0.56f}, 0.08f, PartLayer::UnderDriver));
  car.parts.push_back(Rounded("SideWindow", kGlass, {-0.1f, 1.03f}, {1.2f, 0.56f}, 0.08f, PartLayer::UnderDriver));
  car.parts.push_back(Poly("SideShine", kShine, Bar({-0.45f, 0.8f}, {-0.2f, 1.26f}, 0.12f), PartLayer::UnderDriver, false));
  car.parts.push_back(Rounded("SlidingDoor", car.bodyColor, {-0.1f, 0.22f}, {1.25f, 0.96f}, 0.08f));
  car.parts.push_back(Rounded("Stripe", kWhite, {0.03f, 0.04f}, {3.92f, 0.2f}, 0.04f, PartLayer::OverDriver, false));
  car.parts.push_back(Rounded("Handle", kBumper, {0.35f, 0.42f}, {0.07f, 0.22f}, 0.03f));
  car.parts.push_back(Rounded("Headlight", kHeadlight, {1.98f, 0.22f}, {0.14f, 0.2f}, 0.05f));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-1.93f, 0.42f}, {0.1f, 0.3f}, 0.04f));
  car.parts.push_back(Rounded("FrontBumper", kBumper, {2.0f, -0.26f}, {0.3f, 0.18f}, 0.06f));
  car.parts.push_back(Rounded("RearBumper", kBumper, {-1.95f, -0.26f}, {0.3f, 0.18f}, 0.06f));
  AddArches(car, trim, -0.3f);
  return car;
}

CarDesign Pickup() {
  CarDesign car;
  car.name = "Pickup";
  car.title = "Pickup";
  car.bodyColor = Rgb(0xFFB84D);
  const Color trim = Rgb(0xDB8B2A);
  // The step from {-0.55, 1.25} down to {-0.62, 0.58} is the cab's rear wall, after which the path
  // follows the load bed. The bed is therefore a hollow in the collider too, not only in the
  // drawing.
  car.outline = {{-2.2f, -0.32f}, {2.15f, -0.32f}, {2.22f, 0.3f},   {2.1f, 0.42f}, {1.0f, 0.52f},
                 {0.6f, 1.25f},   {-0.55f, 1.25f}, {-0.62f, 0.58f}, {-2.2f, 0.6f}};
  car.beltLine = 0.6f;
  car.wheels = {.radius = 0.55f, .mass = 0.8f, .friction = 1.0f, .tyre = kTyre, .rim = Rgb(0xF4F1EA)};
  car.backWheel = {-1.35f, -0.55f};
  car.frontWheel = {1.55f, -0.55f};
  car.mass = 4.5f;
  car.centerOfMass = {0.0f, -0.55f};
  car.driver = {.seat = {0.0f, 0.3f}, .scale = 0.9f, .shirt = Rgb(0x6CC58A), .hair = Rgb(0x3A2D24)};
  car.roofCenter = {0.02f, 1.2f};
  car.roofSize = {1.1f, 0.15f};

  // Spans 0.525 to 0.975 in height. The shell hides the part below the bed's edge at about 0.59,
  // so the crate seems to stand in the bed; it is only drawn and adds no weight.
  car.parts.push_back(Rounded("Crate", Rgb(0xC58B5A), {-1.55f, 0.75f}, {0.6f, 0.45f}, 0.04f, PartLayer::Behind));
  AddWindow(car, "Window", {{-0.45f, 0.63f}, {0.86f, 0.63f}, {0.6f, 1.13f}, {-0.45f, 1.13f}}, {0.15f, 0.68f},
            {0.4f, 1.08f});
  car.parts.push_back(Rounded("BedRail", trim, {-1.41f, 0.56f}, {1.6f, 0.1f}, 0.04f));
  car.parts.push_back(Rounded("Door", car.bodyColor, {0.15f, 0.14f}, {1.2f, 0.82f}, 0.1f));
  car.parts.push_back(Rounded("Handle", kBumper, {0.55f, 0.38f}, {0.22f, 0.07f}, 0.035f));
  car.parts.push_back(Rounded("Headlight", kHeadlight, {2.14f, 0.2f}, {0.14f, 0.22f}, 0.05f));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-2.16f, 0.3f}, {0.1f, 0.24f}, 0.04f));
  car.parts.push_back(Rounded("FrontBumper", kBumper, {2.18f, -0.28f}, {0.32f, 0.18f}, 0.06f));
  car.parts.push_back(Rounded("RearBumper", kBumper, {-2.18f, -0.28f}, {0.32f, 0.18f}, 0.06f));
  AddArches(car, trim, -0.32f);
  return car;
}

CarDesign BeachBuggy() {
  CarDesign car;
  car.name = "BeachBuggy";
  car.title = "Beach Buggy";
  car.bodyColor = Rgb(0xFF8FB8);
  const Color cage = Rgb(0xFFD35E);
  // The collider takes in the roll cage, so that an upside-down buggy rests on it.
  car.outline = {{-1.75f, -0.2f}, {1.6f, -0.2f},  {1.85f, 0.15f},  {1.15f, 0.42f}, {0.4f, 0.42f},
                 {-0.2f, 1.35f},  {-1.15f, 1.35f}, {-1.5f, 0.45f}, {-1.75f, 0.4f}};
  // This is the only design with a shell of its own: the body is drawn without the cage and dips
  // to 0.2 where the driver sits. The dip lies under the belt line of 0.3, so the panel cut from
  // this shell keeps the opening.
  car.shell = {{-1.75f, -0.2f}, {1.6f, -0.2f}, {1.85f, 0.15f}, {1.15f, 0.42f}, {0.35f, 0.38f},
               {-0.3f, 0.2f},   {-1.1f, 0.24f}, {-1.5f, 0.45f}, {-1.75f, 0.4f}};
  car.beltLine = 0.3f;
  car.wheels = {.radius = 0.58f, .mass = 0.8f, .friction = 1.1f, .tyre = kTyre, .rim = Rgb(0x7FE0D4)};
  car.backWheel = {-1.25f, -0.45f};
  car.frontWheel = {1.25f, -0.45f};
  car.mass = 3.0f;
  car.centerOfMass = {-0.10f, -0.45f};
  car.driver = {.seat = {-0.6f, 0.08f}, .scale = 0.9f, .shirt = Rgb(0x7FE0D4), .hair = Rgb(0xE8C25A)};
  car.roofCenter = {-0.67f, 1.3f};
  car.roofSize = {0.95f, 0.15f};

  car.parts.push_back(Disc("Spotlight", kHeadlight, {1.5f, 0.33f}, 0.12f, PartLayer::Behind));
  car.parts.push_back(Strut("Exhaust", kBumper, {-1.95f, 0.05f}, {-1.6f, 0.05f}, 0.1f, PartLayer::Behind));
  car.parts.push_back(Rounded("SeatBack", kBumper, {-0.95f, 0.5f}, {0.16f, 0.6f}, 0.07f, PartLayer::UnderDriver));
  car.parts.push_back(Strut("CageBack", cage, {-1.45f, 0.38f}, {-1.1f, 1.3f}, 0.1f, PartLayer::UnderDriver));
  car.parts.push_back(Strut("CageTop", cage, {-1.12f, 1.3f}, {-0.2f, 1.3f}, 0.1f, PartLayer::UnderDriver));
  car.parts.push_back(Strut("CageFront", cage, {-0.22f, 1.3f}, {0.38f, 0.38f}, 0.1f, PartLayer::UnderDriver));
  car.parts.push_back(Disc("Number", kWhite, {0.5f, 0.05f}, 0.2f));
  car.parts.push_back(Disc("NumberDot", car.bodyColor, {0.5f, 0.05f}, 0.08f));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-1.71f, 0.22f}, {0.1f, 0.18f}, 0.04f));
  car.parts.push_back(Rounded("Nose", kBumper, {1.72f, -0.15f}, {0.3f, 0.14f}, 0.06f));
  AddArches(car, Rgb(0xE06A95), -0.2f);
  return car;
}

CarDesign MonsterTruck() {
  CarDesign car;
  car.name = "MonsterTruck";
  car.title = "Monster Truck";
  car.bodyColor = Rgb(0xAA8CF5);
  const Color accent = Rgb(0x9BE15D);
  // The underside at 0.2 is level with the top of the tyres, -0.55 + 0.75, so the body as designed
  // does not reach down over the wheels and gets no arches.
  car.outline = {{-1.9f, 0.2f}, {1.95f, 0.2f}, {2.0f, 0.75f}, {1.05f, 0.88f},
                 {0.6f, 1.6f},  {-0.85f, 1.6f}, {-1.0f, 0.95f}, {-1.9f, 0.92f}};
  car.beltLine = 0.95f;
  car.wheels = {.radius = 0.75f, .mass = 1.2f, .friction = 1.0f, .tyre = kTyre, .rim = accent};
  car.backWheel = {-1.2f, -0.55f};
  car.frontWheel = {1.55f, -0.55f};
  car.mass = 4.0f;
  car.centerOfMass = {0.08f, -0.55f};
  car.suspension.frequency = 5.0f;
  car.driver = {.seat = {-0.05f, 0.68f}, .scale = 0.85f, .shirt = Rgb(0xFF7B6E), .hair = Rgb(0x2F2A26)};
  car.roofCenter = {-0.12f, 1.55f};
  car.roofSize = {1.35f, 0.15f};

  // The bar runs 0.4 above the wheel centres, at -0.15, in the open space under the body. It is
  // built from those centres, so they must be set first.
  car.parts.push_back(Strut("Axles", kBumper, car.backWheel + Vec2(0.0f, 0.4f), car.frontWheel + Vec2(0.0f, 0.4f), 0.2f,
                            PartLayer::Behind));
  // Leans inward from the wheel centre up to a height of 0.30, past the underside at 0.2, so the
  // shell hides its top end.
  car.parts.push_back(Strut("BackStrut", kBumper, car.backWheel, car.backWheel + Vec2(0.35f, 0.85f), 0.16f, PartLayer::Behind));
  car.parts.push_back(Strut("FrontStrut", kBumper, car.frontWheel, car.frontWheel + Vec2(-0.35f, 0.85f), 0.16f,
                            PartLayer::Behind));
  for (const float x : {-0.5f, -0.15f, 0.2f}) {
    car.parts.push_back(Disc("RoofLight", kHeadlight, {x, 1.63f}, 0.08f, PartLayer::Behind));
  }
  AddWindow(car, "Window", {{-0.7f, 0.98f}, {0.92f, 0.98f}, {0.61f, 1.48f}, {-0.7f, 1.48f}}, {0.15f, 1.02f},
            {0.4f, 1.44f});
  car.parts.push_back(Poly("Flames", accent, {{1.92f, 0.34f}, {0.55f, 0.34f}, {0.2f, 0.58f}, {0.8f, 0.5f}, {0.5f, 0.74f},
                                              {1.15f, 0.56f}, {1.05f, 0.78f}, {1.6f, 0.6f}, {1.93f, 0.62f}}));
  car.parts.push_back(Rounded("Headlight", kHeadlight, {1.95f, 0.63f}, {0.12f, 0.18f}, 0.05f));
  car.parts.push_back(Rounded("Taillight", kTaillight, {-1.86f, 0.7f}, {0.1f, 0.24f}, 0.04f));
  car.parts.push_back(Rounded("FrontBumper", kBumper, {2.0f, 0.25f}, {0.32f, 0.18f}, 0.06f));
  car.parts.push_back(Rounded("RearBumper", kBumper, {-1.92f, 0.25f}, {0.32f, 0.18f}, 0.06f));
  return car;
}

}  // namespace

const std::vector<CarDesign>& CarDesigns() {
  // Built once, on the first call, and kept until the program ends, so callers may hold the
  // reference. CarNames copies this order, and the lookup in CarPrefab takes the first match, so
  // each name must stay unique.
  static const std::vector<CarDesign> designs = {Jeep(), SportsCar(), Van(), Pickup(), BeachBuggy(), MonsterTruck()};
  return designs;
}

}  // namespace game::content
