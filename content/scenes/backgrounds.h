#pragma once
// The background pages: a sky and its distant scenery behind the level, one look per page (a
// meadow under a pale sky, desert dunes, a city at dusk, snowy mountains). Every page is kept pale
// and soft so that the level's ground, its hazards and a line of any skin stay easy to read in
// front of it. The pictures are painted once per process; the game scene shows the selected one
// and changes it when the page shop picks another.

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/object/scene.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace game {
class Game_scneManager;
}

namespace game::content {

/// How many background pages there are; page indices run from 0 to this minus one.
int BackgroundPageCount();

/// Each page's backdrop, by page index: a picture 40 world units wide and 88 high, centred on
/// the level's middle, painted the first time it is asked for.
const std::vector<engine::Sprite>& BackdropPictures();

/// A small picture of `page` for the shop and the rewards, `pixels` big: the same sky and
/// scenery, seen around the horizon.
std::shared_ptr<const engine::Texture> PagePicture(int page, engine::Vec2 pixels);

/// Puts the backdrop behind the level: a tile over the level and one more at each side (so wide
/// screens and the capture camera near the edges see scenery too), each a BackgroundObject
/// listed in `manager`'s backgroundObjects.
void AddBackground(engine::Scene& scene, Game_scneManager& manager);

}  // namespace game::content
