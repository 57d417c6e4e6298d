/*
 * Runs the order cycle: draw an order, count down, and end it by completion or by time running
 * out. Changes in the compartment lead to SyncLevelWithGame, which recounts the contents and
 * completes the order when every kind is there. Completion hands over to the drone, whose
 * callbacks bring the reward and then start the next order; running out of time starts it
 * directly. _isGameRunning is the shared switch: while it is false, syncing just hides the preview
 * and the countdown loop ends.
 */
#include "game/content/supermarket/food_delivery_manager.h"

#include "engine/core/random.h"
#include "framework/sound/sound_manager.h"
#include "game/content/supermarket/food_delivery_drone.h"
#include "game/content/supermarket/food_delivery_items_preview.h"
#include "game/content/supermarket/food_delivery_timer.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(FoodDeliveryManager, Component, _timer, _itemsPreview, _drone, _cartIcon, _droneIcon, _soundPlayer,
                   _itemsBank, _goodOutcomesBank, _badOutcomesBank);

namespace {

/// An order draws this many times, so it asks for one to four kinds.
constexpr int kMinDraws = 2;
// The upper bound is exclusive, so there are two to four draws.
constexpr int kMaxDrawsExclusive = 5;
constexpr float kIconSeconds = 1;

}  // namespace

void FoodDeliveryManager::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &FoodDeliveryManager::OnLevelPostInit);
  LevelDropArea& compartment = *_drone->MyDropArea();
  compartment.OnAllHierarchyChildrenDropAreaItemEndDropAction.Add(
      this, [this](LevelDropArea& area, LevelItem& item) { OnCompartmentChanged(area, item, true); });
  compartment.OnAllHierarchyChildrenDropAreaItemPickUpAction.Add(
      this, [this](LevelDropArea& area, LevelItem& item) { OnCompartmentChanged(area, item, false); });
}

void FoodDeliveryManager::OnLevelPostInit() {
  StartNextGame();
  // The limit is set after the order has started, so the timer is updated again here to show its
  // stage against the right limit.
  _timer->SetTimeLimit(_timeLeft);
  OnTimeLeftChanged(_timeLeft);
  SyncLevelWithGame();
}

void FoodDeliveryManager::StartNextGame() {
  _isGameRunning = true;
  _timeLeft = ORDER_SECONDS;
  OrderedSet<std::string> order;
  const int draws = Random::Range(kMinDraws, kMaxDrawsExclusive);
  for (int draw = 0; draw < draws; ++draw) {
    // The set drops repeats: draws of A, B and A order just A and B. The bank needs at least one
    // entry.
    order.Add(_itemsBank.at(Random::Range(0, static_cast<int>(_itemsBank.size()))).prefabGuid);
  }
  _currentGameItemsPrefabGuids = std::move(order);
  _soundPlayer->Play("Monitor_Z1B4L1_new_order");
  // Restarting through the handle replaces the previous countdown, so two never count the same
  // order down.
  RestartRoutine(_countdown, Timer());
  SyncLevelWithGame();
}

void FoodDeliveryManager::SyncLevelWithGame() {
  if (!_isGameRunning) return _itemsPreview->SetVisible(false);
  _itemsPreview->SetVisible(true);
  _itemsPreview->SyncAppearance(_currentGameItemsPrefabGuids.Values());
  // Being a set, this counts two things of the same kind once, which makes its size comparable
  // with the order's. Whatever already lies in the compartment counts towards a new order too.
  OrderedSet<std::string> found;
  for (const Ref<PDPrefab>& prefab : _drone->MyDropArea()->GetComponentsInChildren<PDPrefab>(Include::Inactive)) {
    if (_currentGameItemsPrefabGuids.Contains(prefab->GetPrefabGuid())) found.Add(prefab->GetPrefabGuid());
  }
  _itemsPreview->MarkFoundItems(found);
  if (found.size() == _currentGameItemsPrefabGuids.size()) OnGameCompleted();
}

void FoodDeliveryManager::OnTimeLeftChanged(int timeLeft) { _currentTimerStage = _timer->OnTimeLeftChanged(timeLeft); }

void FoodDeliveryManager::OnCompartmentChanged(LevelDropArea& /*area*/, LevelItem& item, bool isAdded) {
  const Ref<PDPrefab> prefab = item.GetPDPrefab();
  if (prefab && _isGameRunning && _currentGameItemsPrefabGuids.Contains(prefab->GetPrefabGuid())) {
    isAdded ? OnRequiredItemAdded(*prefab) : OnRequiredItemRemoved(*prefab);
  }
  // Runs for unrelated items as well. The result comes from a full recount, not from the two hooks
  // above.
  SyncLevelWithGame();
}

Routine FoodDeliveryManager::Timer() {
  OnTimeLeftChanged(_timeLeft);
  co_await Seconds(1);
  while (_isGameRunning) {
    --_timeLeft;
    OnTimeLeftChanged(_timeLeft);
    if (_timeLeft <= 0) co_return OnTimeUp();
    co_await Seconds(1);
  }
}

void FoodDeliveryManager::OnGameCompleted() {
  // Copied before the reset, because the stage decides which bank the reward comes from: stages
  // below 3 use the good one.
  const int stage = _currentTimerStage;
  _currentTimerStage = 0;
  _timeLeft = 0;
  // Cleared before the drone leaves, so that changes in the compartment during the flight cannot
  // complete the order again.
  _isGameRunning = false;
  SoundManager::instance->Play("ScavengerHunt_Z2B3L1_Game Won");
  const bool isQuick = stage < FIRST_SLOW_STAGE;
  const std::vector<PDPrefabReference>& rewards = isQuick ? _goodOutcomesBank : _badOutcomesBank;
  if (rewards.empty()) {
    return Log::Error("{}", isQuick ? "_goodOutcomesBank Length is 0!" : "_badOutcomesBank Length is 0!");
  }
  std::string rewardGuid = rewards.at(Random::Range(0, static_cast<int>(rewards.size()))).prefabGuid;
  _drone->TakeContent({this, [this, rewardGuid = std::move(rewardGuid)] { OnDroneLeft(rewardGuid); }});
}

void FoodDeliveryManager::OnDroneLeft(std::string rewardGuid) {
  _cartIcon->SetActive(true);
  Tween::After(this, kIconSeconds, [this] { _droneIcon->SetActive(true); });
  // The drone icon appears after one second and the descent begins after two. The next order waits
  // until the drone has landed.
  Tween::After(this, 2 * kIconSeconds, [this, rewardGuid = std::move(rewardGuid)] {
    _drone->BringReward(rewardGuid, {this, [this] {
                                       _droneIcon->SetActive(false);
                                       _cartIcon->SetActive(false);
                                       StartNextGame();
                                       SyncLevelWithGame();
                                     }});
  });
}

void FoodDeliveryManager::OnTimeUp() {
  // Must be false before the sync, which then hides the old order instead of checking whether it
  // is complete.
  _isGameRunning = false;
  SyncLevelWithGame();
  SoundManager::instance->Play("ScavengerHunt_Z2B3L1_Time Up");
  StartNextGame();
}

}  // namespace game
