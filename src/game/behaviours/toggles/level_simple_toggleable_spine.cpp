/*
 * Registers the settings of a skeleton-based toggle, and saves and restores the index of its
 * current pose.
 */
#include "game/behaviours/toggles/level_simple_toggleable_spine.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleToggleableSpine, Component, _soundPlayer, _soundName, _volume, _isRandom,
                   _skeletonAnimation, _idleAnimationsNames, _transitionAnimationsNames, _gameObjects);

PersistentData LevelSimpleToggleableSpine::GetPersistentData() {
  // Starts from empty data, since this is a plain Component with no item data to extend.
  return PDUtils::AddData({}, LevelSimpleToggleableSpineItemPD{_currentIndex});
}

void LevelSimpleToggleableSpine::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  // Without a record RestorePose is not called, and the pose stays as it was.
  if (const auto saved = PDUtils::TryGetData<LevelSimpleToggleableSpineItemPD>(allData))
    RestorePose(saved->currentIndex);
}

}  // namespace game
