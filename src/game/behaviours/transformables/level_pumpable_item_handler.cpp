/*
 * Maintains the list in which pumps find their targets, and remembers whether a target is done. A
 * plain target is done after one stroke. A transformable one counts strokes, swells on the early
 * ones, and on the last spawns its inflated form, hands over its place and sorting order, and is
 * destroyed.
 */
#include "game/behaviours/transformables/level_pumpable_item_handler.h"

#include "framework/sound/sound_manager.h"
#include "game/behaviours/transformables/level_transformable_item_handler.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelPumpableItemHandler, LevelConsumerAreaBase);
REGISTER_COMPONENT(LevelPumpableTransformableItemHandler, LevelPumpableItemHandler, _prefab);

namespace {

constexpr int kStrokesToInflate = 3;
constexpr float kSwellScale = 1.1f;
constexpr float kSwellSeconds = 0.25f;

}  // namespace

void LevelPumpableItemHandler::OnActivate() {
  LevelConsumerAreaBase::OnActivate();
  PumpableItems.push_back(this);
}

void LevelPumpableItemHandler::OnDeactivate() {
  LevelConsumerAreaBase::OnDeactivate();
  RemoveFirst(*PumpableItems, this);
}

// Only the finished flag is saved, not the number of strokes so far.
PersistentData LevelPumpableItemHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelPumpableItemPD{_isPumped});
}

void LevelPumpableItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelPumpableItemPD>(allData)) _isPumped = saved->isPumped;
}

void LevelPumpableTransformableItemHandler::OnPumped() {
  // The counter goes up first: strokes 1 and 2 swell, and stroke 3 goes on to inflate.
  if (++_pumpCounter < kStrokesToInflate) return Swell();
  LevelPumpableItemHandler::OnPumped();
  Inflate();
}

void LevelPumpableTransformableItemHandler::Swell() {
  // A second swell during the first would start from the enlarged scale, and could reach 1.1 * 1.1
  // = 1.21 of the normal size.
  if (_swelling.IsRunning()) return;
  _swelling = Tween::Scale(this, GetObject().GetLocalScale() * kSwellScale, kSwellSeconds).PingPong(1);
}

void LevelPumpableTransformableItemHandler::Inflate() {
  const Ref<PDPrefab> prefab = _prefab ? _prefab->GetPDPrefab() : nullptr;
  if (!prefab) return WenzoUtils::LogErrorWithInfo("No PDPrefab found!", this);
  Ref<SceneObject> parent = GetObject().GetParent();
  // The parent is kept only if it is a drop area. Under anything else, such as a character, the
  // inflated item is spawned without a parent.
  if (parent && !parent->HasComponent<LevelDropArea>()) parent = nullptr;

  // The prefab's root must carry a `LevelItem`, as the result is dereferenced unchecked.
  LevelItem& inflated = *PDUtils::Spawn(prefab, GetObject().GetPosition(), parent)->GetComponent<LevelItem>();
  inflated.AssignCurrentDropAreaifExists();
  WenzoUtils::PlayVanishEffect(inflated);
  SoundManager::instance->Play("Puff");
  // Whatever lies on this object has to be let go before `GiveWayTo` destroys the object.
  ShutChildDropAreas(GetObject());
  GiveWayTo(inflated);
  NotifySpawnDuringGameplay(inflated.GetObject());
}

void LevelPumpableTransformableItemHandler::GiveWayTo(LevelItem& inflated) {
  const Ref<LevelItem> flat = GetComponentInParent<LevelItem>();
  if (!flat) {
    inflated.SetSortingOrder(LevelItem::SortingOrderType::Default);
    return GetObject().Destroy();
  }
  // The state and the sorting order are read while the flat item still exists. An item that was
  // moving or held by a character leaves its successor without support, so that one is dropped.
  const bool isInTheAir = flat->IsMoving() || flat->GetInCharacter();
  inflated.SetSortingOrder(flat->GetSortingOrder());
  LevelUtils::DestroyLevelItem(flat, false);
  if (isInTheAir) inflated.PerformBasicDrop();
}

}  // namespace game
