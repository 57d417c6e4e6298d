/*
 * Joins the hunt's handler to the objects of the treetop level: it starts games, watches the drop
 * area, and reacts when a game is won or its time is up. The button and the board are linked at
 * creation, but the handler is looked up only at the level's post-init, so whatever can run
 * earlier has to cope with none. Drops, pick-ups, the end of the start animation, a win and a
 * time-up all lead to SyncLevelWithGame, which compares the prefabs below the drop area with what
 * the current game asks for.
 */
#include "game/world/hunts/sh_treetop_manager.h"

#include "framework/sound/sound_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/world/hunts/scavenger_hunt_item_handler.h"
#include "game/world/hunts/scavenger_hunt_manager.h"
#include "game/world/hunts/sh_treetop_animator.h"
#include "game/world/hunts/sh_treetop_board.h"
#include "game/world/hunts/sh_treetop_reward_handler.h"

namespace game {

REGISTER_COMPONENT(SHTreetopManager, Component, _scavengerHuntType, _dropArea, _startGameButton, _timer, _itemsPreview,
                   _rewardHandler, _collectingBoxPrefab, _rewardTableDropArea);

void SHTreetopManager::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &SHTreetopManager::OnLevelPostInit);
  // What goes into the collecting box while the box stands in the spot counts too.
  _dropArea->OnAllHierarchyChildrenDropAreaItemEndDropAction.Add(
      this, [this](LevelDropArea&, LevelItem&) { OnSpotChanged(); });
  _dropArea->OnAllHierarchyChildrenDropAreaItemPickUpAction.Add(
      this, [this](LevelDropArea&, LevelItem&) { OnSpotChanged(); });
  _startGameButton->SetManager(*this);
  _itemsPreview->SetManager(*this);
}

void SHTreetopManager::OnLevelPostInit() {
  _handler = ScavengerHuntManager::FindHandler(_scavengerHuntType);
  if (!_handler) return Log::Error("No handler found for ScavengerHuntType[{}]", ToString(_scavengerHuntType));
  _handler->OnTimeLeftChangedAction.Add(this, [this](int seconds) { _timer->OnTimeLeftChanged(seconds); });
  _handler->OnTimeUpAction.Add(this, &SHTreetopManager::OnTimeUp);
  _startGameButton->SyncAppearance(*_handler);
  // The clock was subscribed only just now, so it is given the present time by hand.
  _timer->OnTimeLeftChanged(_handler->TimeLeft());
  // Things already in the spot count from here on, so a running game can even be completed while
  // the level opens.
  SyncLevelWithGame();
}

void SHTreetopManager::StartNextGame() {
  _handler->StartNextGame();
  // The handler may decline to start, and then there is no sound, animation or box.
  if (!_handler->IsGameRunning()) return;
  SoundManager::instance->Play(START_SOUND);
  // The board and the box wait for the pictures to fly off. A drop or pick-up during the flight
  // brings the board up sooner, through OnSpotChanged.
  StartRoutine(SHTreetopAnimator::PlayItemsFlyingAway(_handler, _dropArea->GetObject(), {this, [this] {
                                                                                           SyncLevelWithGame();
                                                                                           SpawnCollectingBox();
                                                                                         }}));
}

// A landing that ends while the level is being left is not in its save, and a game won then would leave its things
// in the spot and its reward nowhere. The spot counts them when the level opens again.
void SHTreetopManager::OnSpotChanged() {
  if (_handler && _handler->IsGameRunning() && !GameSceneManager::IsLeavingScene()) SyncLevelWithGame();
}

void SHTreetopManager::SyncLevelWithGame() {
  // This comes before the check for a running game, because the board must also hide itself when
  // there is none.
  _itemsPreview->SyncAppearance();
  if (!_handler || !_handler->IsGameRunning()) return;
  const Shared<ScavengerHuntTypeData>& data = _handler->CurrentData();
  if (!data) return Log::Error("CurrentData is null!");
  OrderedSet<std::string> found;
  // The search takes in nested and inactive prefabs, so things inside a box in the spot count. The
  // guids collected in the set are needed only while something is still missing.
  if (data->IsPassingRequirement(_dropArea->GetComponentsInChildren<PDPrefab>(Include::Inactive), found)) {
    return OnGameCompleted();
  }
  _itemsPreview->MarkFoundItems(found);
}

void SHTreetopManager::SpawnCollectingBox() {
  const Ref<PDPrefab> box = _collectingBoxPrefab.Spawn();
  if (!box) return;
  box->GetObject().SetParent(_rewardTableDropArea->GetObject());
  box->GetObject().SetLocalPosition({});
  // Without a LevelItem the box still stands on the table, but it gets neither the effect nor the
  // handler.
  const Ref<LevelItem> item = box->GetComponent<LevelItem>();
  if (!item) return;
  item->AssignCurrentDropAreaifExists();
  WenzoUtils::PlayVanishEffect(*item);
  if (const auto huntItem = box->GetComponent<ScavengerHuntItemHandler>()) huntItem->SetTypeHandler(_handler);
}

void SHTreetopManager::OnGameCompleted() {
  // The reward is read from CurrentData after this call, so the call has to leave the data of the
  // game just won in place.
  _handler->CompleteGame();
  const Shared<ScavengerHuntTypeData>& data = _handler->CurrentData();
  if (!data) return Log::Error("CurrentData is null!");
  _rewardHandler->SpawnReward(data->outcomeItemPrefab.prefabGuid);
  // This runs from inside SyncLevelWithGame. It relies on CompleteGame having ended the game: the
  // nested call then hides the board and returns, instead of completing the game a second time.
  SyncLevelWithGame();
  _startGameButton->SyncAppearance(*_handler);
  SoundManager::instance->Play(WON_SOUND);
}

// With the game no longer running, the sync only takes the board down; what lies in the spot is
// left there.
void SHTreetopManager::OnTimeUp() {
  SyncLevelWithGame();
  _startGameButton->SyncAppearance(*_handler);
  SoundManager::instance->Play(TIME_UP_SOUND);
}

}  // namespace game
