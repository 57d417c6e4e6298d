#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace game {

class LevelDropArea;
class LevelItem;
class SHTreetopItemsPreview;
class SHTreetopRewardHandler;
class SHTreetopStartGameButton;
class SHTreetopTimer;
class ScavengerHuntTypeHandler;

/// The treetop's hunt: a button starts a game, the board shows what to find, and once all of it lies in the collection
/// spot the door in the tree gives a reward.
class SHTreetopManager : public Component {
  ENGINE_TYPE(SHTreetopManager);

 public:
  static constexpr std::string_view START_SOUND = "ScavengerHunt_Z2B3L1_Start Mini Game";
  static constexpr std::string_view WON_SOUND = "ScavengerHunt_Z2B3L1_Game Won";
  static constexpr std::string_view TIME_UP_SOUND = "ScavengerHunt_Z2B3L1_Time Up";

  /// Null until the level's post-init, and in a run without the hunt's data.
  const Shared<ScavengerHuntTypeHandler>& Handler() const { return _handler; }

  void StartNextGame();
  /// Brings the board up to date with what lies in the spot, and completes the game once all is there.
  void SyncLevelWithGame();

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void OnSpotChanged();
  void SpawnCollectingBox();
  void OnGameCompleted();
  void OnTimeUp();

  // Settings
  ScavengerHuntType _scavengerHuntType = ScavengerHuntType::Treetop;
  Ref<LevelDropArea> _dropArea;
  Ref<SHTreetopStartGameButton> _startGameButton;
  Ref<SHTreetopTimer> _timer;
  Ref<SHTreetopItemsPreview> _itemsPreview;
  Ref<SHTreetopRewardHandler> _rewardHandler;
  PDPrefabReference _collectingBoxPrefab;
  Ref<LevelDropArea> _rewardTableDropArea;

  Shared<ScavengerHuntTypeHandler> _handler;
};

}  // namespace game
