/*
 * Places one thing at a random point when the level manager's pre-post-init action fires.
 * SpawnOnInit chooses the point, then gets a template or a skin name from GetItemPrefab or
 * GetClothingItem, which take the next index from a shuffled order. Templates and clothes have
 * separate orders but share the helpers that trim, refill and consume them. The persistence
 * methods carry the unused indexes from one visit to the next. An order is unset until it has been
 * restored or trimmed, so one of the two has to happen before it is dereferenced.
 */
#include "game/content/stock/level_spawn_on_level_post_init.h"

#include "framework/utils/encodings.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/skin_names.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelSpawnOnLevelPostInit, Component, _prefabReferences, _points, _isNewEveryLoad, _textAsset);

void LevelSpawnOnLevelPostInit::OnCreate() {
  LevelManager::OnPrePostInitAction.Add(this, [this] { SpawnOnInit(); });
  GameSceneManager::OnBeforeSceneLoadStage1Action.Add(this, &LevelSpawnOnLevelPostInit::DestroyCurrentItems);
}

bool LevelSpawnOnLevelPostInit::HasItemOnAnyPoint() const {
  return std::ranges::any_of(_points,
                             [](const Ref<SceneObject>& point) { return point && point->GetChildCount() > 0; });
}

// When things are kept between visits, a child at any point ends the spawn early, before an index
// is used up.
void LevelSpawnOnLevelPostInit::SpawnOnInit() {
  // The point last used is not saved, so the thing of an earlier visit may lie at any of them.
  if (!_isNewEveryLoad && HasItemOnAnyPoint()) return;
  DestroyCurrentItems();
  // Without a point there is no place to choose.
  if (_points.empty()) return;
  _pointIndex = Random::Range(0, Count(_points));
  SceneObject& point = *_points[_pointIndex];

  Ref<LevelItem> item;
  // Without a list the random draw is skipped and a template is used; with one the odds are about
  // even. A clothing pick that fails ends the spawn and does not fall back to a template.
  if (_textAsset && Random::Value() > 0.5f) {
    const std::optional<std::string> skinName = GetClothingItem();
    if (!skinName) return;
    const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(*skinName, true, false, this);
    if (!category) return;
    item = LevelClothingUtils::SpawnClothingItem(*category, *skinName, GetObject().GetPosition());
    if (!item) return;
    item->GetObject().SetParent(point);
    // The piece was made at the spawner's own position, so clearing the local position after
    // parenting is what moves it onto the point.
    item->GetObject().SetLocalPosition({});
  } else {
    const std::optional<PDPrefabReference> reference = GetItemPrefab();
    if (!reference) return;
    const Ref<PDPrefab> copy = reference->Spawn(GetObject().GetPosition());
    if (!copy) return;
    copy->GetObject().SetParent(point);
    item = copy->GetComponent<LevelItem>();
    if (!item) return;
  }
  SettleOnPoint(*item, point);
}

void LevelSpawnOnLevelPostInit::SettleOnPoint(LevelItem& item, SceneObject& point) {
  if (const auto area = point.GetComponent<LevelDropArea>()) item.SnapToDropArea(*area);
}

void LevelSpawnOnLevelPostInit::DestroyCurrentItems() {
  // Both callers rely on this test: with the flag off, things stay where they are for the next
  // visit.
  if (!_isNewEveryLoad) return;
  for (const Ref<SceneObject>& point : _points) {
    if (!point || point->GetChildCount() == 0) continue;
    if (const auto item = point->GetChild(0).GetComponent<LevelItem>()) LevelUtils::DestroyLevelItem(item, true);
  }
}

std::optional<PDPrefabReference> LevelSpawnOnLevelPostInit::GetItemPrefab() {
  // Trimming comes first because it also sets an unset order. The empty check must follow before
  // an index is taken, since an empty list leaves nothing at the front.
  ClearPrefabsIndexListIfNeeded();
  if (_prefabReferences.empty()) {
    Log::Error("{}: _prefabReferences.Length == 0", WenzoUtils::CreateHierarchyLog(GetObject()));
    return std::nullopt;
  }
  return _prefabReferences[TakeFirstIndex(_prefabsIndexes, Count(_prefabReferences))];
}

std::optional<std::string> LevelSpawnOnLevelPostInit::GetClothingItem() {
  ClearClothesIndexListIfNeeded();
  if (!_clothingItems || _clothingItems->empty()) {
    Log::Error("{}: _config.items.Length == 0", WenzoUtils::CreateHierarchyLog(GetObject()));
    return std::nullopt;
  }
  return (*_clothingItems)[TakeFirstIndex(_clothesIndexes, Count(*_clothingItems))];
}

void LevelSpawnOnLevelPostInit::ClearClothesIndexListIfNeeded() {
  // The list is parsed once and then kept. If parsing fails it stays unset, counts as zero names,
  // and is tried again on the next call.
  if (_textAsset && !_clothingItems) {
    if (auto config = Utils::TryLoadSerializableClassFromString<Config>(_textAsset->text)) {
      _clothingItems = std::move(config->items);
    }
  }
  ClearIndexListIfNeeded(_clothesIndexes, _clothingItems ? Count(*_clothingItems) : 0);
}

void LevelSpawnOnLevelPostInit::ClearIndexListIfNeeded(Order& order, int count) {
  // With three templates a fresh {0} is left alone, so the first visit gets the first template and
  // the shuffled rounds come later.
  if (!order) order = std::vector<int>{0};
  // A saved order may name templates or names that are no longer there.
  const bool hadIndexes = !order->empty();
  std::erase_if(*order, [count](int index) { return index < 0 || index >= count; });
  // With a count of 3, a saved {4, 1} becomes {1} and carries on, while {4} becomes empty and is
  // refilled. hadIndexes tells that case from an order already used up, which must stay empty
  // here.
  if ((hadIndexes && order->empty()) || Count(*order) >= count) ResetIndexes(order, count);
}

int LevelSpawnOnLevelPostInit::TakeFirstIndex(Order& order, int count) {
  // A round used up since the restore, by a spawner that asks more than once a visit, begins anew.
  if (order->empty()) ResetIndexes(order, count);
  const int index = order->front();
  order->erase(order->begin());
  return index;
}

// A count of 3 may give {2, 0, 1}; a count of 0 gives an order that is set but empty.
void LevelSpawnOnLevelPostInit::ResetIndexes(Order& order, int count) {
  order = std::vector<int>(count);
  std::iota(order->begin(), order->end(), 0);
  Utils::ShuffleIList(*order);
}

PersistentData LevelSpawnOnLevelPostInit::GetPersistentData() {
  // These calls leave both orders set, so they can be dereferenced below even if nothing was
  // spawned on this visit.
  ClearPrefabsIndexListIfNeeded();
  ClearClothesIndexListIfNeeded();
  return PDUtils::AddData({}, LevelSpawnOnLevelPostInitPD{*_prefabsIndexes, *_clothesIndexes});
}

void LevelSpawnOnLevelPostInit::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelSpawnOnLevelPostInitPD>(allData);
  if (!saved) return;
  // An order that was used up begins a new round.
  _prefabsIndexes = saved->prefabsIndexes;
  if (_prefabsIndexes->empty()) ResetPrefabsIndexes();
  if (!_textAsset) return;
  auto config = Utils::TryLoadSerializableClassFromString<Config>(_textAsset->text);
  if (!config) return;
  _clothingItems = std::move(config->items);
  // Restored only after the list is parsed, because a refill needs the number of names.
  _clothesIndexes = saved->clothesIndexes;
  if (_clothesIndexes->empty()) ResetClothesIndexes();
}

}  // namespace game
