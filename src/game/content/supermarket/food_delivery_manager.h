#pragma once

#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class FoodDeliveryDrone;
class FoodDeliveryItemsPreview;
class FoodDeliveryTimer;
class GameSoundPlayer;
class LevelDropArea;
class LevelItem;

/// The delivery game of the supermarket. The monitor orders a few kinds of goods; once all of them lie in the drone's
/// compartment it flies them away and brings back a reward, a better one for a quick delivery. An order that runs out
/// of time gives way to the next. Nothing of it is saved: each visit starts a new order.
class FoodDeliveryManager : public Component {
  ENGINE_TYPE(FoodDeliveryManager);

 public:
  static constexpr int ORDER_SECONDS = 300;
  /// An order completed before this stage of the timer earns a good reward.
  static constexpr int FIRST_SLOW_STAGE = 3;

  bool IsGameRunning() const { return _isGameRunning; }
  int GetTimeLeft() const { return _timeLeft; }
  const OrderedSet<std::string>& GetOrder() const { return _currentGameItemsPrefabGuids; }

  void StartNextGame();
  /// Brings the preview up to date with what lies in the compartment, and completes the order when all is there.
  void SyncLevelWithGame();
  void OnTimeLeftChanged(int timeLeft);
  void OnRequiredItemAdded(PDPrefab& /*prefab*/) {}
  void OnRequiredItemRemoved(PDPrefab& /*prefab*/) {}

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void OnCompartmentChanged(LevelDropArea& area, LevelItem& item, bool isAdded);
  Routine Timer();
  void OnGameCompleted();
  void OnTimeUp();
  void OnDroneLeft(std::string rewardGuid);

  // Settings
  Ref<FoodDeliveryTimer> _timer;
  Ref<FoodDeliveryItemsPreview> _itemsPreview;
  Ref<FoodDeliveryDrone> _drone;
  Ref<SceneObject> _cartIcon;
  Ref<SceneObject> _droneIcon;
  Ref<GameSoundPlayer> _soundPlayer;
  std::vector<PDPrefabReference> _itemsBank;
  std::vector<PDPrefabReference> _goodOutcomesBank;
  std::vector<PDPrefabReference> _badOutcomesBank;

  OrderedSet<std::string> _currentGameItemsPrefabGuids;
  int _timeLeft = ORDER_SECONDS;
  bool _isGameRunning = false;
  int _currentTimerStage = 0;
  RoutineHandle _countdown;
};

}  // namespace game
