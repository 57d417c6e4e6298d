/*
 * Links a draggable object to the maker's trash bin: the start and end of a drag are passed on
 * while maker mode is on. The bin calls back for the bounds, the sorting layer and, before a
 * throw, the release of the items carried.
 */
#include "game/maker/bin/level_maker_item_shared_behavior.h"

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/level/items/level_item.h"
#include "game/maker/bin/level_maker_trash_bin.h"
#include "game/maker/level_maker_manager.h"

namespace game {

REGISTER_COMPONENT(LevelMakerItemSharedBehavior, Component);

namespace {

// No manager counts as not being in maker mode, so callers can use the instance once this is true.
bool IsInMakerMode() { return LevelMakerManager::Instance && LevelMakerManager::Instance->IsInMakerMode(); }

}  // namespace

void LevelMakerItemSharedBehavior::OnCreate() {
  SceneObject& object = GetObject();
  _item = object.GetComponent<DragDropItemBase>();
  // An object without a drag item gets no callbacks, and so is never tracked through this
  // component.
  if (_item) {
    _item->OnBeginDragAction.Add(this, &LevelMakerItemSharedBehavior::OnBeginDrag);
    _item->OnEndDragAction.Add(this, &LevelMakerItemSharedBehavior::OnEndDrag);
  }
  _targetSortingGroup = object.GetComponent<SortingGroup>();
  _targetRenderer = object.GetComponent<Renderer>();
  if (!_targetRenderer) _targetRenderer = object.GetComponentInChildren<Renderer>(Include::Inactive);
}

void LevelMakerItemSharedBehavior::OnBeginDrag(DragDropItemBase&, const PointerEvent&) {
  if (IsInMakerMode()) LevelMakerManager::Instance->GetTrashBin().StartTracking(*this);
}

void LevelMakerItemSharedBehavior::OnEndDrag(DragDropItemBase&, const PointerEvent&) {
  if (IsInMakerMode()) LevelMakerManager::Instance->GetTrashBin().StopTracking();
}

// Items are taken off before the object is destroyed, or they would go with it. The search also
// reaches items that lie on other items, and each is set down separately.
void LevelMakerItemSharedBehavior::OnThrowingToTrashBin() {
  SceneObject& object = GetObject();
  const Vector2 viewCentre = CameraGetter::GetMainCamera()->GetObject().GetPosition();
  for (const Ref<LevelItem>& levelItem : object.GetComponentsInChildren<LevelItem>(Include::Inactive)) {
    SceneObject& itemObject = levelItem->GetObject();
    // The search includes the object itself, which may be a level item and is the one being
    // thrown.
    if (&itemObject == &object) continue;
    itemObject.SetParent(nullptr);
    // The bin has been shrinking the object and what it carries. With the parent gone, a local
    // scale of 1 is full size again.
    itemObject.SetLocalScale(1);
    itemObject.SetRotation(0);
    itemObject.SetPosition3D({viewCentre, 0});
    // One that is in view already, as what was brought from the menu during maker mode, has no waking to wait for.
    if (itemObject.IsActiveInHierarchy()) {
      levelItem->PerformBasicDrop();
    } else {
      levelItem->ShouldDropOnNextOnEnable = true;
    }
  }
}

void LevelMakerItemSharedBehavior::SetSortingLayerName(SortingLayer layer) {
  // The group goes first, as it sorts the renderers below it as one. With neither group nor
  // renderer, nothing happens.
  if (_targetSortingGroup) {
    _targetSortingGroup->SetSortingLayer(layer);
  } else if (_targetRenderer) {
    _targetRenderer->SetSortingLayer(layer);
  }
}

// Needs a renderer on the object or below it; the bin asks for the bounds as soon as tracking
// starts.
Bounds LevelMakerItemSharedBehavior::GetBounds() const { return _targetRenderer->GetBounds(); }

}  // namespace game
