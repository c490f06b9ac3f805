/*
 * Paints the frames of a short picture story in code and builds the card that plays them at the
 * start of a level. The painters share one 480x240 pixel space, with y growing downwards, and one
 * set of ground and gap constants, so the banks, the tyres and the drawn line meet at the same
 * height. AddHowToPlay loads the frames into a cycling image on a hidden card and answers the
 * switch that holds the card. The game scene needs that switch before it makes the start banner,
 * whose end calls it.
 */
#include "content/scenes/how_to_play.h"

#include <array>
#include <memory>
#include <vector>

#include "content/scenes/pictures.h"
#include "content/scenes/ui_parts.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/ui_image.h"
#include "game/presentation/alternate_sprites.h"

namespace game::content {
namespace {

using engine::Color;
using engine::Painter;
using engine::Vec2;

constexpr Vec2 kPicturePixels{480, 240};
constexpr float kGroundTop = 160.0f;   ///< where both banks' grass starts, picture pixels from the top
constexpr float kGapFrom = 170.0f;     ///< the left bank's edge
constexpr float kGapTo = 310.0f;       ///< the right bank's edge
constexpr float kFrameSeconds = 0.7f;  ///< three pictures within the card's 2.2 s

const Color kGround = Color::FromRgba8(0xD9B38CFF);
const Color kGrass = Color::FromRgba8(0x86C36AFF);
const Color kFlagCloth = Color::FromRgba8(0xF25F5CFF);
const Color kPencil = Color::FromRgba8(0xF7D774FF);

void PaintBanks(Painter& p) {
  // The left bank spans x 0 to 170 and the right one 310 to 480, leaving a gap of 140 pixels. The
  // literals 480 and 240 repeat kPicturePixels, so a new picture size has to be changed here too.
  for (const engine::Rect bank : {engine::Rect{0, kGroundTop, kGapFrom, 240 - kGroundTop},
                                  engine::Rect{kGapTo, kGroundTop, 480 - kGapTo, 240 - kGroundTop}}) {
    p.FillRoundedRect(bank, 0, kGround);
    p.FillRoundedRect({bank.x, bank.y, bank.w, 12}, 0, kGrass);
    p.StrokeRoundedRect(bank, 0, 4, palette::kInk);
  }
  p.FillRoundedRect({428, 70, 6, kGroundTop - 70}, 0, palette::kInk);
  const std::array<Vec2, 3> cloth{Vec2{434, 72}, Vec2{474, 86}, Vec2{434, 100}};
  p.FillPolygon(cloth, kFlagCloth);
}

/// The car with its wheels on the ground line, its back end at `x`.
void PaintCar(Painter& p, float x) {
  // Heights are counted up from the ground line: the wheel centres lie at 160 - 14 = 146, so the
  // tyres just reach 160. The body covers 116 to 146 and the cabin 92 to 118, overlapping by 2.
  const float wheel = 14.0f;
  p.FillRoundedRect({x, kGroundTop - wheel - 30, 96, 30}, 10, palette::kGo);
  p.StrokeRoundedRect({x, kGroundTop - wheel - 30, 96, 30}, 10, 4, palette::kInk);
  p.FillRoundedRect({x + 18, kGroundTop - wheel - 54, 50, 26}, 8, palette::kPaper);
  p.StrokeRoundedRect({x + 18, kGroundTop - wheel - 54, 50, 26}, 8, 4, palette::kInk);
  for (const float at : {x + 22, x + 74}) {
    p.FillCircle({at, kGroundTop - wheel}, wheel, palette::kInk);
    p.FillCircle({at, kGroundTop - wheel}, wheel * 0.4f, palette::kLocked);
  }
}

/// The drawn line from the left bank's edge to `toX`, with the pencil drawing it at its end.
void PaintLine(Painter& p, float toX, bool pencil) {
  const std::array<Vec2, 2> line{Vec2{kGapFrom - 20, kGroundTop + 2}, Vec2{toX, kGroundTop + 2}};
  p.StrokePolyline(line, 9, palette::kInk);
  if (!pencil) return;
  const Vec2 tip{toX, kGroundTop - 2};
  const std::array<Vec2, 4> body{tip + Vec2{10, -18}, tip + Vec2{48, -80}, tip + Vec2{64, -70}, tip + Vec2{26, -8}};
  p.FillPolygon(body, kPencil);
  p.StrokePolyline(body, 4, palette::kInk, true);
  // The dark point reuses the first and last corners of the body, so the two shapes join without a
  // seam.
  const std::array<Vec2, 3> point{tip, tip + Vec2{10, -18}, tip + Vec2{26, -8}};
  p.FillPolygon(point, palette::kInk);
}

std::vector<std::shared_ptr<const engine::Texture>> HowToPlayPictures() {
  return {PaintPicture(kPicturePixels, [](Painter& p) {
            PaintBanks(p);
            PaintCar(p, 40);
          }),
          PaintPicture(kPicturePixels, [](Painter& p) {
            PaintBanks(p);
            PaintCar(p, 40);
            PaintLine(p, 260, true);
          }),
          PaintPicture(kPicturePixels, [](Painter& p) {
            PaintBanks(p);
            // The line goes under the car, so it is painted first. It rests 20 pixels on each
            // bank, from 150 to 330, and the car then spans 320 to 416, just before the flag pole
            // at 428.
            PaintLine(p, kGapTo + 20, false);
            PaintCar(p, 320);
          })};
}

}  // namespace

game::startLevelAnimation& AddHowToPlay(engine::Scene& scene, engine::Object& canvas) {
  constexpr Vec2 kCardSize{640, 450};
  constexpr Vec2 kClearOfTheGift{50, 0};
  engine::Object& animation = AddElement(canvas, "HowToPlayAnimation", {{0.5f, 0.72f}, kClearOfTheGift, kCardSize});
  animation.AddComponent<engine::CanvasGroup>().blocksRaycasts = false;
  engine::Object& card = AddPoppingCard(animation, "HowToPlayCard", kCardSize);
  AddLabel(card, "HowToPlayTitle", {{0.5f, 1.0f}, {0, -70}, {600, 90}}, "HOW TO PLAY", 64);
  engine::Object& picture = AddElement(card, "HowToPlayPicture", {{0.5f, 0.0f}, {0, 170}, {580, 290}});
  auto& image = picture.AddComponent<engine::UiImage>();
  image.preserveAspect = true;
  image.raycastTarget = false;
  auto& frames = picture.AddComponent<game::AlternateSprites>();
  frames.sprites = HowToPlayPictures();
  frames.changeDelay = kFrameSeconds;

  // The switch lives on its own object, outside the card, so hiding the card does not deactivate
  // it as well.
  auto& howToPlay = scene.CreateObject("StartLevelAnimation").AddComponent<game::startLevelAnimation>();
  howToPlay.howtopaly_anime = animation;
  animation.SetActive(false);  // its picture cycle starts when it is first shown
  return howToPlay;
}

}  // namespace game::content
