/*
 * Replaces the visitors of a level once their time is up. The saved state decides whether enough
 * time has passed, so it has to arrive before the level's pre-post-init event; without it a
 * shuffle takes place. A shuffle chooses ids, clears the former visitors and their props, and
 * fills the points one by one; clothes and contextual animations follow. The ids and prop guids
 * gathered on the way are saved, and tell the next shuffle what to remove.
 */
#include "game/level/population/level_characters_randomizer.h"

#include "game/animations/ca_target.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/core/persistence/pd_prefab_pack.h"
#include "game/core/persistence/records/character_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/objects.h"
#include "game/core/utils/skin_names.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {
namespace {

/// Early, so that the rest of the level finds the visitors in place.
constexpr int kInitOrder = -2;

bool IsUsable(const Ref<SceneObject>& point) { return point && point->IsActiveInHierarchy(); }

/// What the player has put on a prop stays behind.
void ClearItemsFromScene(const std::vector<std::string>& sceneGuids) {
  std::vector<Ref<PDPrefab>> props;
  for (const std::string& guid : sceneGuids) {
    const auto prop = PDSceneObject::All.FindComponent<PDPrefab>(guid);
    // A pack may hold the character itself, which is left to `ClearCharactersFromScene`.
    if (prop && !prop->GetComponent<LevelCharacter>()) props.push_back(prop);
  }
  for (const Ref<PDPrefab>& prop : props) {
    // Destroying one prop may have taken another of the list with it.
    if (!prop) continue;
    if (const auto entity = prop->GetComponent<ILevelEntity>()) entity->ReleaseItemsOnSelf();
    if (const auto item = prop->GetComponent<LevelItem>()) {
      LevelUtils::DestroyLevelItem(item, false);
    } else {
      WenzoUtils::DestroyGeneric(prop->GetObject());
    }
  }
}

void ClearCharactersFromScene(const std::vector<int>& ids) {
  for (const int id : ids) {
    const Ref<LevelCharacter> character = LevelUtils::FindCharacter(id);
    if (!character) continue;
    character->DestroyCharacterAndReleaseLevelFromIt();
    LevelCharacterData::DeleteData(id);
  }
}

// Asks for the kinds of place in the same order as `Settle`, so that the place tested is the one
// then taken.
bool HasRoom(SceneObject& point) {
  if (const auto seat = point.GetComponent<LevelSitArea>()) return seat->IsAvailableForSitting();
  if (const auto bed = point.GetComponent<LevelSleepArea>()) return static_cast<bool>(bed->GetAvailablePlace());
  if (const auto area = point.GetComponent<LevelDropArea>()) return area->IsAvailableForItems();
  if (point.GetComponent<IItemsHolderArea>()) {
    WenzoUtils::LogErrorWithInfo(fmt::format("No case found for area[{}]", point.GetName()), &point);
    return false;
  }
  // On a plain spot with a `PDSceneObject` the visitor becomes a child, so any child means taken.
  // One without it counts as free, since `Settle` parents nothing to it.
  return !point.GetComponent<PDSceneObject>() || point.GetChildCount() == 0;
}

void Settle(LevelCharacter& character, SceneObject& point) {
  if (const auto seat = point.GetComponent<LevelSitArea>()) {
    character.GetInteractionHandler().SitOn(*seat, true);
  } else if (const auto bed = point.GetComponent<LevelSleepArea>()) {
    character.GetInteractionHandler().SleepOn(*bed, true);
  } else if (const auto area = point.GetComponent<LevelDropArea>()) {
    area->CanConsumeItem(character) ? character.SnapToDropArea(*area) : character.PerformBasicDrop(true);
  } else if (point.GetComponent<PDSceneObject>()) {
    character.GetObject().SetParent(point);
  }
}

/// Each starts one of the things that there are to do where it sits.
void HandleCAHandlers(const LevelCharactersRandomizer::Characters& characters) {
  for (const Ref<LevelCharacter>& character : characters) {
    const Ref<SceneObject> place = character->GetObject().GetParent();
    const auto handler = place ? place->GetComponent<LevelCAHandlerBase>() : nullptr;
    if (!handler) continue;
    character->AddCAHandlers(*place);
    const LevelCAConfigs animations = handler->GetAnimations();
    // An empty list has no index to draw. With three animations the draw gives 0, 1 or 2, as the
    // upper bound is excluded.
    if (animations.empty()) continue;
    const int index = Random::Range(0, Count(animations));
    animations[index]->index = index;
    character->PlayContextualAnimation(*handler, animations[index]);
  }
}

}  // namespace

REGISTER_COMPONENT(LevelCharactersRandomizer, Component, _interval, _minCount, _maxCount, _useOrderedSpawn,
                   _charactersFile, _clothesFile, _points, _prefabOverrides);

void LevelCharactersRandomizer::OnCreate() {
  LevelManager::SetInitEventsOrder(this, kInitOrder);
  LevelManager::OnPrePostInitAction.Add(this, &LevelCharactersRandomizer::OnLevelPrePostInit);
}

void LevelCharactersRandomizer::OnLevelPrePostInit() {
  if (_didTimePass) ShuffleCharacters();
}

PersistentData LevelCharactersRandomizer::GetPersistentData() {
  return PDUtils::AddData({}, LevelCharactersRandomizerPD{_lastShuffleDateTime, _characterIds, _itemSceneGuids});
}

void LevelCharactersRandomizer::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelCharactersRandomizerPD>(allData);
  if (!saved) return;
  // With an interval of 60 seconds, a save exactly that old is kept and one a tick older is due.
  _didTimePass = saved->dateTimeTicks < Clock::GetLocalTicks() - _interval * Clock::kTicksPerSecond;
  _lastShuffleDateTime = saved->dateTimeTicks;
  _characterIds = saved->characterIds;
  _itemSceneGuids = saved->itemsSceneGuids;
}

void LevelCharactersRandomizer::ShuffleCharacters() {
  auto config =
      Utils::TryLoadSerializableClassFromString<CharactersConfig>(_charactersFile ? _charactersFile->text : "");
  // This return and the next come before anything is cleared or the time is stamped, so the
  // present visitors stay and a later load tries again.
  if (!config) return;
  std::vector<int>& pool = config->ids;
  if (pool.empty()) {
    WenzoUtils::LogErrorWithInfo("The pool of visitors is empty", this);
    return;
  }

  // The upper bound is exclusive, hence the 1: limits of 2 and 4 give 2, 3 or 4. A negative draw
  // becomes 0, since as `size_t` it would turn into a huge count.
  const auto count = static_cast<size_t>(std::max(0, Random::Range(_minCount, _maxCount + 1)));
  if (!_useOrderedSpawn) Random::Shuffle(pool);
  Random::Shuffle(_points);
  ClearItemsFromScene(std::exchange(_itemSceneGuids, {}));
  // Has to precede the clearing below, because the turn is found from the ids of the visitors who
  // are leaving.
  const std::vector<int> chosen = ChooseIds(pool, count);
  ClearCharactersFromScene(std::exchange(_characterIds, {}));
  // Pool characters that came here in another way go too, or the same avatar could be in the level
  // twice.
  ClearCharactersFromScene(pool);

  const Characters placed = PlaceCharacters(chosen, count);
  if (_clothesFile) HandleClothes(placed);
  HandleCAHandlers(placed);
  _lastShuffleDateTime = Clock::GetLocalTicks();
  OnCharactersChangedAction(placed);
}

// The turn is the highest pool index among the present visitors. With an ordered pool {4, 7, 9}
// and 7 present it is 1, so two usable points give index 2 and then 3 % 3 = 0: ids 9 and 4. Ids
// already chosen are not added again, so fewer than `count` may come back.
std::vector<int> LevelCharactersRandomizer::ChooseIds(const std::vector<int>& pool, size_t count) const {
  size_t turn = 0;
  for (size_t i = 0; i < pool.size(); ++i) {
    if (Contains(_characterIds, pool[i])) turn = i;
  }
  std::vector<int> chosen;
  for (size_t i = 0; i < _points.size() && chosen.size() < count; ++i) {
    if (!IsUsable(_points[i])) continue;
    const int id = pool[(_useOrderedSpawn ? ++turn : i) % pool.size()];
    if (!Contains(chosen, id)) chosen.push_back(id);
  }
  return chosen;
}

// The point's index picks the id, so one that finds no room may get another chance further on.
// With ids {9, 4} and a full first point, 4 goes to the second and 9 to the third, since 2 % 2 =
// 0.
LevelCharactersRandomizer::Characters LevelCharactersRandomizer::PlaceCharacters(const std::vector<int>& ids,
                                                                                 size_t count) {
  Characters placed;
  if (ids.empty()) return placed;
  for (size_t i = 0; i < _points.size() && placed.size() < count; ++i) {
    const int id = ids[i % ids.size()];
    if (!IsUsable(_points[i]) || Contains(_characterIds, id)) continue;
    if (const Ref<LevelCharacter> character = PlaceCharacterInScene(*_points[i], id)) {
      placed.push_back(character);
      _characterIds.push_back(id);
    }
  }
  return placed;
}

Ref<LevelCharacter> LevelCharactersRandomizer::PlaceCharacterInScene(SceneObject& point, int id) {
  if (!HasRoom(point)) return nullptr;
  const Ref<LevelCharacter> character = SpawnCharacter(id, point.GetPosition());
  if (character) Settle(*character, point);
  return character;
}

Ref<LevelCharacter> LevelCharactersRandomizer::SpawnCharacter(int id, Vector2 position) {
  AvatarSpineDataManager::ResetPremadeCharacter(id);
  const PDPrefabReference* pack = _prefabOverrides.Find(id);
  Ref<PDPrefab> instance;
  // Only an override passes the callback, so `instance` stays null for a plain spawn. The callback
  // must run within the call, as `instance` is read right after.
  const Ref<LevelCharacter> character =
      pack && pack->IsValid()
          ? LevelUtils::SpawnCharacter(id, position, {}, *pack, [&](PDPrefab& spawned) { instance = spawned; })
          : LevelUtils::SpawnCharacter(id, position);
  if (!character) return nullptr;
  if (instance) RememberProps(*instance);
  character->IsDynamicSpawn = true;
  return character;
}

void LevelCharactersRandomizer::RememberProps(PDPrefab& instance) {
  const auto pack = instance.GetComponent<PDPrefabPack>();
  if (!pack) {
    WenzoUtils::LogErrorWithInfo("Expected PDPrefabPack!", &instance);
    return;
  }
  // The guids are saved, so that a shuffle in a later session can find these props again.
  for (const Ref<PDPrefab>& child : pack->ChildPrefabs) {
    if (const auto identity = child->GetComponent<PDSceneObject>())
      _itemSceneGuids.push_back(identity->EnsureSceneGuid());
  }
}

void LevelCharactersRandomizer::HandleClothes(const Characters& characters) const {
  auto config = Utils::TryLoadSerializableClassFromString<ClothesConfig>(_clothesFile->text);
  if (!config || config->sets.empty()) return;
  Random::Shuffle(config->sets);
  // Outfits are dealt in a ring: with two sets, the third visitor gets the same one as the first.
  for (size_t i = 0; i < characters.size(); ++i) {
    for (const std::string& skinName : config->sets[i % config->sets.size()].items) {
      const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName);
      if (category) characters[i]->GetClothingHandler().PutClothing({*category, skinName}, false);
    }
  }
}

}  // namespace game
