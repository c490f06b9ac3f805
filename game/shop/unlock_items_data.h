#pragma once
// The catalogue of unlockable items: the cars, the background pages and the line skins, each by
// its picture (and its shop picture), and per kind which indices the player owns and which are
// still locked. The pictures are authored once per process; the two index lists of each kind
// are rebuilt from saved progress whenever a reader needs them current (the level flow at every
// game-scene start, the treasure room each time it opens). Unlocking an item writes saved
// progress only: the lists show it at the next rebuild.

#include <memory>
#include <vector>

namespace engine {
class Texture;
}

namespace game {

using ItemPicture = std::shared_ptr<const engine::Texture>;

class UnlockItemsData {
 public:
  std::vector<ItemPicture> carSprites;      ///< setting: by car index; its length is the number of cars
  std::vector<ItemPicture> carSpritesShop;  ///< setting: the car's picture on its shop card
  std::vector<int> unlockedCarIndices;      ///< owned cars, ascending
  std::vector<int> lockedCarIndices;        ///< every other car, ascending
  std::vector<ItemPicture> pageSprites;
  std::vector<ItemPicture> pageSpritesShop;
  std::vector<int> unlockedPageIndices;
  std::vector<int> lockedPageIndices;
  std::vector<ItemPicture> lineSprites;
  std::vector<ItemPicture> lineSpritesShop;
  std::vector<int> unlockedLineIndices;
  std::vector<int> lockedLineIndices;

  /// The asset as loaded: logs "Data Awake Called", rebuilds the lists, logs "Data OnEnable Called".
  void Loaded();
  /// Rebuilds the six index lists from saved progress: only an unlock status of exactly 1 owns an item.
  void AddUnlockData();

  // The pictures of an item; the index must come from the lists or from a shop item.
  const ItemPicture& GetCarSprite(int index) const { return carSprites.at(index); }
  const ItemPicture& GetPageSprite(int index) const { return pageSprites.at(index); }
  const ItemPicture& GetLineSprite(int index) const { return lineSprites.at(index); }
  const ItemPicture& GetCarShopSprite(int index) const { return carSpritesShop.at(index); }
  const ItemPicture& GetPageShopSprite(int index) const { return pageSpritesShop.at(index); }
  const ItemPicture& GetLineShopSprite(int index) const { return lineSpritesShop.at(index); }
};

}  // namespace game
