/*
 * Loads a truck with boxes, watches them being taken off, and drives it away when none is left.
 * Once the level is set up, LoadBox is run for places that have no child yet, with goods drawn
 * from _itemsBank. A pick-up from a place then counts the children again. At zero everywhere the
 * places are switched off, the truck rolls away, and the gate's buttons appear just before it is
 * destroyed.
 */
#include "game/content/supermarket/sm_food_truck.h"

#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "game/behaviours/containers/level_box.h"
#include "game/core/persistence/pd_prefab_pack.h"
#include "game/core/utils/objects.h"
#include "game/level/areas/drop/level_container_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(SMFoodTruck, Component, _electricGateButtonsParent, _dropAreas, _boxPrefab, _itemsBank);

namespace {

/// Where each of a box's goods starts, from the middle of its inside: 0, +1, -2, 0, -1.
float GoodsOffset(int index) { return static_cast<float>(index % 3) * (index % 2 == 1 ? 1.0f : -1.0f); }

}  // namespace

void SMFoodTruck::OnCreate() {
  LevelManager::OnPostInitAction.Add(this, &SMFoodTruck::OnLevelPostInit);
  for (const Ref<LevelDropArea>& place : _dropAreas) place->OnItemPickUpAction.Add(this, &SMFoodTruck::OnItemPickUp);
  _electricGateButtonsParent->SetActive(false);
}

void SMFoodTruck::OnLevelPostInit() {
  // LoadBox draws an index from the bank's size, so an empty bank has to stop here.
  if (_itemsBank.empty()) return Log::Error("_itemsBank == 0!");
  for (const Ref<LevelDropArea>& place : _dropAreas) {
    // A box from an earlier visit stays as it was.
    if (place->GetObject().GetChildCount() > 0) continue;
    if (!LoadBox(*place)) return;
  }
}

bool SMFoodTruck::LoadBox(LevelDropArea& place) {
  const Vector2 at = place.GetObject().GetPosition();
  const Ref<PDPrefab> spawned = _boxPrefab.Spawn(at);
  if (!spawned) return false;
  const Ref<PDPrefabPack> pack = spawned->GetComponent<PDPrefabPack>();
  if (!pack) return Log::Error("No PDPrefabPack Found!"), false;
  if (pack->ChildPrefabs.empty()) return Log::Error("pack.ChildPrefabs.Count == 0!"), false;
  const auto found = std::ranges::find_if(
      pack->ChildPrefabs, [](const Ref<PDPrefab>& child) { return child && child->HasComponent<LevelBox>(); });
  if (found == pack->ChildPrefabs.end()) return Log::Error("No LevelBox found!"), true;
  LevelBox& box = *(*found)->GetComponent<LevelBox>();
  // Being a child of the place is what marks it as taken, both at set-up and in OnItemPickUp.
  box.GetObject().SetParent(place.GetObject());
  box.Open(true);

  LevelContainerArea& inside = *box.GetComponentInChildren<LevelContainerArea>(Include::Inactive);
  const Vector2 middle = inside.GetObject().GetPosition();
  for (int index = 0; index < GOODS_PER_BOX; ++index) {
    const PDPrefabReference& goods = _itemsBank.at(Random::Range(0, static_cast<int>(_itemsBank.size())));
    // Only a first guess: with the middle at x = 10 the goods start at 10, 11, 8, 10 and 9, and
    // GetXPositionOnDropArea then gives each item its final x.
    const float startX = middle.x + GoodsOffset(index);
    const Ref<PDPrefab> spawnedGoods = goods.Spawn(Vector2(startX, middle.y));
    // One failed spawn costs one item; the box is still filled and closed.
    if (!spawnedGoods) continue;
    spawnedGoods->GetObject().SetParent(inside.GetObject());
    if (const Ref<LevelItem> item = spawnedGoods->GetComponent<LevelItem>()) {
      item->GetObject().SetPosition({inside.GetXPositionOnDropArea(startX, *item, middle.y), middle.y});
      item->AssignCurrentDropAreaifExists();
    }
  }
  box.Close(true);
  if (const Ref<LevelItem> boxItem = box.GetComponent<LevelItem>()) boxItem->AssignCurrentDropAreaifExists();
  return true;
}

void SMFoodTruck::OnItemPickUp(LevelItem& /*item*/) {
  // Goes by child counts, so the item must have left its parent by the time this runs. A place
  // that no longer exists counts as empty.
  const bool isEmpty = std::ranges::all_of(
      _dropAreas, [](const Ref<LevelDropArea>& place) { return !place || place->GetObject().GetChildCount() == 0; });
  if (!isEmpty) return;
  for (const Ref<LevelDropArea>& place : _dropAreas) {
    if (place) place->SetEnabled(false);
  }
  DriveAway();
}

void SMFoodTruck::DriveAway() {
  Tween::MoveX(GetObject(), GetObject().GetPosition().x + DRIVE_DISTANCE, DRIVE_SECONDS)
      .With(Ease::InExpo)
      .OnComplete(this, [this] {
        // The buttons come first, as this component goes with the object destroyed next.
        _electricGateButtonsParent->SetActive(true);
        WenzoUtils::DestroyGeneric(GetObject());
      });
}

}  // namespace game
