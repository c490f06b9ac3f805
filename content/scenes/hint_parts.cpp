#include "content/scenes/hint_parts.h"

#include "content/scenes/pictures.h"
#include "content/scenes/stroke_tracer.h"
#include "content/scenes/ui_parts.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/ui_image.h"
#include "game/flow/level_generation.h"
#include "game/presentation/auto_scale.h"
#include "game/state/palette.h"

namespace game::content {
namespace {

const engine::Color kSkin = engine::Color::FromRgba8(0xFFD9B8FF);
constexpr float kHandHeight = 1.5f;       ///< world units of the tracing hands
constexpr int kGuideSortingOrder = 45;    ///< above the hint's dots and the level
constexpr float kTrailWidth = 0.32f;      ///< the tutorial's drawn line, as thick as a player's

/// The tracing hand: the pointing hand with a cuff, under `parent`, hidden behind nothing.
engine::Object& AddTracingHand(engine::Object& parent, const std::string& name) {
  engine::Object& hand = parent.CreateChild(name);
  hand.transform().SetLocalScale(engine::Vec3(kHandHeight, kHandHeight, 1.0f));
  auto& palm = hand.AddComponent<engine::SpriteRenderer>();
  palm.sprite = HandSprite();
  palm.color = kSkin;
  palm.outlineColor = palette::kInk;
  palm.outlineWidth = 0.05f;
  palm.sortingOrder = kGuideSortingOrder + 1;
  engine::Object& cuff = hand.CreateChild(name + "Cuff");
  cuff.transform().SetLocalPosition({0.08f, -1.08f, 0.0f});
  auto& sleeve = cuff.AddComponent<engine::SpriteRenderer>();
  sleeve.sprite = engine::Sprite::RoundedRect({0.62f, 0.2f}, 0.06f);
  sleeve.color = palette::kButton;
  sleeve.outlineColor = palette::kInk;
  sleeve.outlineWidth = 0.05f;
  sleeve.sortingOrder = kGuideSortingOrder;
  return hand;
}

/// Hands the placed level's hint stroke to the hint's tracing hand and to the tutorial, on the
/// first frame the level is there.
class StrokeGuides : public engine::Component {
 public:
  const GameConfiguration* configuration = nullptr;
  engine::Handle<StrokeTracer> tutorialHand;

  void Update() override {
    const std::vector<engine::Vec2>* placedStroke = configuration ? PlacedHintStroke(*configuration) : nullptr;
    if (!placedStroke) return;
    const std::vector<engine::Vec2>& stroke = *placedStroke;
    engine::Object& placed = *game::LevelGeneration::instance->level;
    // The hint's dots sit in the hint's own space, and so does its hand.
    AddTracingHand(placed.child(1), "HintTraceHand").AddComponent<StrokeTracer>().SetStroke(stroke);
    if (StrokeTracer* tutorial = tutorialHand.get()) {
      // The overlay joins the level, so that the stroke's points are its own.
      tutorial->gameObject().parent()->SetParent(&placed, false);
      tutorial->SetStroke(stroke);
    }
    SetEnabled(false);  // once per attempt
  }
};

}  // namespace

const std::vector<engine::Vec2>* PlacedHintStroke(const GameConfiguration& configuration) {
  const game::LevelGeneration* loader = game::LevelGeneration::instance.get();
  if (!loader || !loader->level) return nullptr;
  const auto& files = configuration.levels.files;
  return &files[game::LevelGeneration::LevelListIndex(loader->currentLevelIndex, files.size())]->hintStroke();
}

engine::Sprite HandSprite() {
  // Clockwise from the fingertip: the index finger, the knuckles of the folded fingers, the
  // heel of the hand and the thumb folded over the palm.
  return engine::Sprite::Polygon({{0.0f, 0.0f},      {0.08f, -0.02f},   {0.11f, -0.08f},  {0.11f, -0.42f},
                                  {0.16f, -0.38f},   {0.23f, -0.39f},   {0.27f, -0.45f},  {0.31f, -0.44f},
                                  {0.37f, -0.48f},   {0.39f, -0.55f},   {0.41f, -0.6f},   {0.42f, -0.72f},
                                  {0.4f, -0.86f},    {0.32f, -0.98f},   {0.18f, -1.02f},  {-0.12f, -1.02f},
                                  {-0.24f, -0.96f},  {-0.3f, -0.84f},   {-0.4f, -0.7f},   {-0.44f, -0.6f},
                                  {-0.4f, -0.54f},   {-0.3f, -0.56f},   {-0.2f, -0.62f},  {-0.11f, -0.6f},
                                  {-0.11f, -0.08f},  {-0.08f, -0.02f}});
}

std::shared_ptr<const engine::Texture> HandPicture() {
  static const std::shared_ptr<const engine::Texture> picture = Picture(HandSprite(), kSkin, palette::kInk, {110, 150});
  return picture;
}

void AddHintControl(engine::Object& canvas, game::Game_scneManager& manager) {
  engine::Object& control = AddElement(canvas, "HintControl", {{1.0f, 1.0f}, {-130, -420}, {220, 130}});
  engine::Button& button = AddButton(control, "HintButton", {{0.5f, 0.5f}, {0, 0}, {220, 130}}, "HINT",
                                     Call(manager, &game::Game_scneManager::HintButtonPressed), palette::kGo);
  engine::Object& hand = AddPicture(control, "HintHand", {{0.5f, 0.0f}, {30, -110}, {110, 150}}, HandPicture());
  auto& beckon = hand.AddComponent<game::AutoScale>();
  beckon.scaleTo = engine::Vec3(1.15f);
  beckon.time = 0.45f;
  hand.SetActive(false);
  control.SetActive(false);  // the flow shows it on the levels that have a hint button
  manager.hintButton = button;
  manager.hintHand = hand;
}

void AddStrokeGuides(engine::Scene& scene, const GameConfiguration& configuration, game::Game_scneManager& manager) {
  engine::Object& overlay = scene.CreateObject("TutorialOverlay");
  engine::Object& trailObject = overlay.CreateChild("TutorialTrail");
  auto& trail = trailObject.AddComponent<engine::LineRenderer>();
  trail.startWidth = trail.endWidth = kTrailWidth;
  trail.SetColors(palette::kInk, palette::kInk);
  trail.numCapVertices = trail.numCornerVertices = 4;
  trail.sortingOrder = kGuideSortingOrder - 1;
  auto& tracer = AddTracingHand(overlay, "TutorialHand").AddComponent<StrokeTracer>();
  tracer.trail = trail;
  overlay.SetActive(false);  // the flow shows it on the levels that teach
  manager.startLevelAnimation = manager.secondLevelStartAnimation = manager.level8Tutorial = overlay;

  auto& guides = scene.CreateObject("StrokeGuides").AddComponent<StrokeGuides>();
  guides.configuration = &configuration;
  guides.tutorialHand = tracer;
}

}  // namespace game::content
