/*
 * Fills in two steps of the simple spawner for clothing: the prefab is looked up by skin name, and
 * the new copy is given that name and initialised.
 */
#include "game/behaviours/spawners/level_simple_clothing_spawner.h"

#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/characters/clothing/level_clothing_utils.h"

namespace game {

REGISTER_COMPONENT(LevelSimpleClothingSpawner, LevelSimpleSpawnerBase, _skinName);

Ref<LevelSpawn> LevelSimpleClothingSpawner::GetPrefabToSpawn() {
  // A name that is not found is logged, and the null goes on to the spawner through TrySpawn().
  if (const auto clothing = LevelClothingUtils::TryGetClothingPrefab(_skinName))
    return clothing->prefab->GetComponent<LevelSpawn>();
  WenzoUtils::LogErrorWithInfo(fmt::format("No prefab found for _clothingItemName[{}]", _skinName), this);
  return nullptr;
}

void LevelSimpleClothingSpawner::OnSpawn(LevelSpawn& spawn) {
  const auto piece = spawn.GetComponent<LevelClothingItem>();
  if (!piece) return WenzoUtils::LogErrorWithInfo("No LevelClothingItem found!", spawn);
  // Set before InitIfNeeded(), so that the piece has its skin name when it initialises.
  piece->SetSkinName(_skinName);
  piece->InitIfNeeded();
}

}  // namespace game
