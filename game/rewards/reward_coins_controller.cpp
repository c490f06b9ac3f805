/*
 * Pops an object's child coins up one by one, then sends each to the target rectangle. Activation
 * starts FlyIn and then calls the OnFlightStarted hook. RewardCoinsController uses that hook to
 * run a hold and a reset alongside the flight, and ends by deactivating the object so that the
 * next activation can replay it.
 */
#include "game/rewards/reward_coins_controller.h"

#include "engine/object/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/shell/audio_manager.h"

namespace game {
namespace {

// An interface coin is placed by its anchored position, anything else by its world position.
engine::Vec3 PositionOf(const engine::Object& coin) {
  if (const auto* rect = coin.GetComponent<engine::RectTransform>()) return {rect->anchoredPosition.value(), 0.0f};
  return coin.transform().position();
}

void PlaceAt(engine::Object& coin, engine::Vec3 position) {
  if (auto* rect = coin.GetComponent<engine::RectTransform>()) {
    rect->anchoredPosition = {position.x, position.y};
  } else {
    coin.transform().SetPosition(position);
  }
}

}  // namespace

void CoinFlight::OnEnable() {
  // Start positions are taken only while the list is empty, before these coins have flown; taking
  // them again later could record places along the flight.
  if (coins.empty()) {
    for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
      engine::Object& child = gameObject().child(i);
      coins.emplace_back(child);
      initialPositions.push_back(PositionOf(child));
      child.transform().SetLocalScale(engine::Vec3(0.0f));
    }
  }
  StartRoutine(FlyIn());
  OnFlightStarted();
}

engine::Routine CoinFlight::FlyIn() {
  auto& tweens = services().Get<engine::Tweens>();
  for (const auto& handle : coins) {
    if (engine::Object* coin = handle.get()) tweens.Scale(*coin, engine::Vec3(1.0f), kPopSeconds);
    co_await engine::NextFrame();
  }
  co_await engine::Wait(kBeforeFlightSeconds);
  for (const auto& handle : coins) {
    engine::Object* coin = handle.get();
    auto* rect = coin ? coin->GetComponent<engine::RectTransform>() : nullptr;
    if (const engine::RectTransform* target = toPos.get(); rect && target) {
      // The tween outlives this loop step, so it holds a handle and looks the rectangle up on each
      // call in case the coin is gone.
      engine::Handle<engine::RectTransform> moved(rect);
      tweens.Vector2(*coin, rect->anchoredPosition, target->anchoredPosition, kFlightSeconds,
                     [moved](engine::Vec2 at) { if (auto* live = moved.get()) live->anchoredPosition = at; });
    }
    OnCoinLeaves();
    co_await engine::Wait(kBetweenFlightsSeconds);
  }
}

void CoinFlight::PutCoinsBack() {
  for (std::size_t i = 0; i < coins.size(); ++i) {
    if (engine::Object* coin = coins[i].get()) {
      PlaceAt(*coin, initialPositions[i]);
      coin->transform().SetLocalScale(engine::Vec3(0.0f));
    }
  }
}

void RewardCoinsController::OnCoinLeaves() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->playCoinSound();
}

void RewardCoinsController::OnFlightStarted() { StartRoutine(Hold()); }

engine::Routine RewardCoinsController::Hold() {
  co_await engine::Wait(kHoldDelaySeconds);
  // Counts frames, not coins: 12 passes through 0, 5 and 10, so three frames, and 0 takes none.
  // FlyIn is not waited for, so this sets how long the flight has.
  for (int counted = 0; counted < coinsToAdd; counted += kHoldCountPerFrame) co_await engine::NextFrame();
  StartRoutine(ResetCoins());
}

engine::Routine RewardCoinsController::ResetCoins() {
  co_await engine::Wait(kResetDelaySeconds);
  // Coins go back before the object is switched off, because OnEnable does not reset coins it has
  // already collected.
  PutCoinsBack();
  gameObject().SetActive(false);
}

}  // namespace game
