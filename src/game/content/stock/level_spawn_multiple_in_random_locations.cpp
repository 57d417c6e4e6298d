/*
 * Scatters a random number of items over the locations, at most one to each, from shuffled prefabs
 * and, if a text asset is set, shuffled skin names. Each new load first clears the old one, which
 * is also cleared before a scene load.
 */
#include "game/content/stock/level_spawn_multiple_in_random_locations.h"

#include "framework/utils/encodings.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelSpawnMultipleInRandomLocations, Component, _minNumberOfItemsToSpawn, _maxNumberOfItemsToSpawn,
                   _prefabs, _textAsset, _locations, DestroyAndSpawnNewItems);

void LevelSpawnMultipleInRandomLocations::OnCreate() {
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelSpawnMultipleInRandomLocations::DestroyCurrentItems);
}

void LevelSpawnMultipleInRandomLocations::DestroyAndSpawnNewItems() {
  DestroyCurrentItems();
  SpawnItem();
}

void LevelSpawnMultipleInRandomLocations::DestroyCurrentItems() {
  for (const Ref<SceneObject>& location : _locations) {
    // Looking at the first child is enough for what SpawnItem places, and a first child that is
    // not a level item stays.
    if (!location || location->GetChildCount() == 0) continue;
    if (const auto item = location->GetChild(0).GetComponent<LevelItem>()) LevelUtils::DestroyLevelItem(item, true);
  }
}

void LevelSpawnMultipleInRandomLocations::SpawnItem() {
  // Taking indices from the front of a shuffled list gives random locations without using one
  // twice.
  _indexs.clear();
  for (int i = 0; i < Count(_locations); ++i) _indexs.push_back(i);
  Utils::ShuffleIList(_indexs);
  // A copy is shuffled, so the settings keep their order.
  _refrences = _prefabs;
  Utils::ShuffleIList(_refrences);
  _clothes.clear();
  if (_textAsset) {
    if (auto config = Utils::TryLoadSerializableClassFromString<Config>(_textAsset->text)) _clothes = config->items;
    Utils::ShuffleIList(_clothes);
  }

  // A count beyond the locations, templates or names stops where they end, logged, rather than read past them.
  const int count = std::min(Random::Range(_minNumberOfItemsToSpawn, _maxNumberOfItemsToSpawn + 1), Count(_indexs));
  // With a maximum of 4 and three locations, a draw of 4 is cut to 3.
  for (int k = 0; k < count; ++k) {
    const Ref<SceneObject> location = _locations[_indexs.front()];
    // Removed before the location is tested, so a missing one uses up a turn and the load is one
    // item smaller.
    _indexs.erase(_indexs.begin());
    if (!location) continue;
    // `k` counts turns for both lists: if turn 0 takes clothing name 0 and turn 1 a prefab, that
    // is prefab 1, and prefab 0 is left out.
    if (_textAsset && Random::Value() > 0.5f) {
      // This ends the whole load, not just the turn; what has been placed so far stays.
      if (!WenzoUtils::IsValidIndex(_clothes, k, this) || !TrySpawnClothingItem(_clothes[k], *location)) return;
    } else {
      if (!WenzoUtils::IsValidIndex(_refrences, k, this)) return;
      _refrences[k].Spawn(location->GetPosition(), location);
    }
  }
}

// False only when the name gives no category. A piece that could not be made still returns true,
// so the caller goes on to the next turn.
bool LevelSpawnMultipleInRandomLocations::TrySpawnClothingItem(const std::string& skinName, SceneObject& location) {
  const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName, true, false, this);
  if (!category) return false;
  if (const Ref<LevelClothingItem> piece =
          LevelClothingUtils::SpawnClothingItem(*category, skinName, GetObject().GetPosition())) {
    // The piece is made at this component's own position; the parent and then a zero local
    // position bring it to the location.
    piece->GetObject().SetParent(location);
    piece->GetObject().SetLocalPosition({});
  }
  return true;
}

}  // namespace game
