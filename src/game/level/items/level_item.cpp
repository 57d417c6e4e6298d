// What an item is made of, how it looks and what it measures. Its dragging, falling, landing and saving, and its
// dealings with characters, are in the files beside this one.
#include "game/level/items/level_item.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/light/lit_sprite_renderer.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/sorting/sorting_element.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/wenzo_constants.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/level_undroppable_area.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"
#include "game/level/game_level_policy.h"
#include "game/level/items/handlers/level_flippable_item_handler.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/handlers/level_item_touch_shape_override.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelItem, DragDropItemBase, _renderer, _sortingGroup, _bottomWidth, _shouldJumpOnClick);

namespace {

constexpr float kTouchRadius = 0.5f;
/// An item's first area is its own undroppable one.
constexpr size_t kMinAreasOfACarrier = 2;

bool ShowsWhatItHolds(const Ref<LevelAreaBase>& area) {
  return area.Is<LevelDropArea>() || area.Is<LevelCharacterRestAreaBase>();
}

}  // namespace

void LevelItem::OnCreate() {
  DragDropItemBase::OnCreate();
  _useSmoothOffset = true;
  _useDragPositionOffset = true;
  // An item that was placed mirrored starts out flipped. Later scales are built from this flag and
  // not from the scale itself, so the two have to agree from the start.
  _isFlipped = GetObject().GetLocalScale().x < 0;

  if (!_renderer) _renderer = GetComponentInChildren<Renderer>();
  if (!_sortingGroup) _sortingGroup = GetComponent<SortingGroup>();
  _sortingElement = GetObject().GetOrAddComponent<SortingElement>();
  _orientationHandler = GetComponent<LevelItemOrientationHandler>();
  _flippableItemHandler = GetComponent<LevelFlippableItemHandler>();
  _movableLightSystemObject.emplace(GetObject());
  SetDraggingOffset();
  InitTouchShape();

  // Appending keeps the list oldest first. OnTeardown takes the item out again, so the two have to
  // change together.
  LevelItemListIncludeInactive.push_back(this);
  LevelManager::OnPrePostInitAction.Add(this, &LevelItem::OnLevelPrePostInit);
  LevelManager::OnPostInitAction.Add(this, &LevelItem::OnLevelPostInit);
  if (const Ref<PDPrefab> prefab = GetPDPrefab()) {
    prefab->OnBeforeDestroyOnSceneLoadAction.Add(this, &LevelItem::OnBeforeDestroyOnSceneLoad);
  }
}

void LevelItem::OnTeardown() {
  DragDropItemBase::OnTeardown();
  RemoveFirst(*LevelItemListIncludeInactive, this);
  RemoveFirst(*CurrentlyDraggingItems, this);
  UnlockEventSystemFromCurrentCShape();
  if (_sortingTransform) _sortingTransform->Destroy();
}

// Wraps the override's shape when there is one, and otherwise owns a plain model, by default a
// circle of radius 0.5. GetWorldTouchGameShapeNoTransform tells the two apart by the same
// _touchShapeOverride, so that field and the shape have to be set together.
void LevelItem::InitTouchShape() {
  _touchShapeOverride = GetComponent<LevelItemTouchShapeOverride>();
  if (_touchShapeOverride) {
    CShape& shape = *_touchShapeOverride->GetCShape();
    _localTouchGameShape = std::make_unique<GameShape>(shape);
    shape.Init();
  } else {
    CShapeModel model = CreateTouchCShapeModel();
    model.Init();
    _localTouchGameShape = std::make_unique<GameShapeNoTransform>(std::move(model));
  }
}

CShapeModel LevelItem::CreateTouchCShapeModel() { return CShapeModel::MakeCircle(kTouchRadius); }

void LevelItem::OnCShapeSynced() {
  _undroppableArea = GetMyCShape()->GetObject().GetOrAddComponent<LevelUndroppableArea>();
  if (_undroppableArea->IsCreated()) _undroppableArea->RefreshGameShape();
}

void LevelItem::DisableUndroppableArea() {
  if (_undroppableArea) _undroppableArea->SetEnabled(false);
}

Ref<PDPrefab> LevelItem::GetPDPrefab() const { return GetComponent<PDPrefab>(); }

Ref<PDSceneObject> LevelItem::GetPDSceneObject() const { return GetComponent<PDSceneObject>(); }

std::string LevelItem::GetPDPrefabGuid() const {
  const Ref<PDPrefab> prefab = GetPDPrefab();
  if (prefab && !prefab->GetPrefabGuid().empty()) return prefab->GetPrefabGuid();
  WenzoUtils::LogErrorWithInfo(prefab ? "_pdPrefab.PrefabGuid is null or empty!" : "_pdPrefab is null!", GetObject());
  return {};
}

std::string LevelItem::GetPDSceneObjectGuid() const {
  if (const Ref<PDSceneObject> identity = GetPDSceneObject()) return identity->EnsureSceneGuid();
  WenzoUtils::LogErrorWithInfo("_pdSceneObject is null!", GetObject());
  return {};
}

bool LevelItem::IsAboutToBeDestroyed() const { return GetObject().HasTag(WenzoConstants::Tags::DESTROYED); }

bool LevelItem::CanHaveLevelItemsOnSelf() const {
  // With only its own undroppable area the count is 1 and the answer is no; a drop area beside it
  // makes 2, and the search goes on.
  return MyAreas.size() >= kMinAreasOfACarrier && GetFirstArea<LevelDropArea>();
}

bool LevelItem::HasLevelItemsOnSelf() const {
  // Areas that are no holders cast to null and are passed over. One holder with something on it is
  // enough.
  return MyAreas.size() >= kMinAreasOfACarrier && std::ranges::any_of(MyAreas, [](const Ref<LevelAreaBase>& area) {
           const Ref<IItemsHolderArea> holder = area.As<IItemsHolderArea>();
           return holder && holder->HasItemsOnSelf();
         });
}

void LevelItem::OnChildDropAreaItemBeginDrop(LevelDropArea& area, LevelItem& item) {
  OnChildDropAreaItemBeginDropAction(area, item);
}

void LevelItem::OnChildDropAreaItemEndDrop(LevelDropArea& area, LevelItem& item) {
  OnChildDropAreaItemEndDropAction(area, item);
}

void LevelItem::OnChildDropAreaItemPickUp(LevelDropArea& area, LevelItem& item) {
  OnChildDropAreaItemPickUpAction(area, item);
}

Ref<Sortable> LevelItem::GetSortable() const {
  // The group wins over the renderer. With neither, the result is null, which GetSortingOrder and
  // SetSortingOrder check for.
  return _sortingGroup ? Ref<Sortable>(_sortingGroup) : Ref<Sortable>(_renderer);
}

int LevelItem::GetSortingOrder() const {
  const Ref<Sortable> sortable = GetSortable();
  return sortable ? sortable->GetSortingOrder() : 0;
}

void LevelItem::SetSortingOrder(int order) {
  const Ref<Sortable> sortable = GetSortable();
  if (!sortable) return Log::Error("{} _renderer is null!", GetName());
  sortable->SetSortingOrder(order);
  if (_sortingElement) _sortingElement->SetDirty();
}

void LevelItem::SetSortingLayer(SortingLayer layer) { GetSortable()->SetSortingLayer(layer); }

// From here on GetSortable gives the group and not the renderer, so the group first takes over the
// renderer's layer and order; otherwise the item could jump to another depth. Needs a renderer
// when there is no group yet.
void LevelItem::EnsureSortingGroup() {
  if (_sortingGroup) return;
  _sortingGroup = GetObject().GetOrAddComponent<SortingGroup>();
  _sortingGroup->SetSortingLayer(_renderer->GetSortingLayer());
  _sortingGroup->SetSortingOrder(_renderer->GetSortingOrder());
}

void LevelItem::SetSprite(Shared<Sprite> sprite) {
  const Ref<SpriteRenderer> renderer = _renderer.As<SpriteRenderer>();
  if (!renderer) return WenzoUtils::LogErrorWithInfo("MyRenderer is not spriteRenderer!", this);
  if (renderer->GetSprite() == sprite) return;

  renderer->SetSprite(sprite);
  // Without a sprite, the touch shape and the drag offset stay as the last one left them.
  if (!sprite) return;
  if (_cShape) {
    _cShape->Init();
    SyncCurrentCShape();
  }
  SetDraggingOffset();
}

void LevelItem::SerRenderer(Ref<Renderer> renderer) {
  if (!renderer) return WenzoUtils::LogErrorWithInfo("renderer is null!", this);
  _renderer = renderer;
}

void LevelItem::SetDraggingOffset() { SetFixedOffset(WenzoGameLevelUtils::GetLevelItemDragOffset(*this)); }

void LevelItem::ResetLightWithStartColor(Color color) {
  const Ref<LitSpriteRenderer> lit = GetComponent<LitSpriteRenderer>();
  if (!lit) return;
  lit->SetStartColor(color);
  lit->RefreshAppearance();
}

void LevelItem::SetFlipped(bool isFlipped) {
  // The new state is stored before the sync, which reads it. Setting the same state again changes
  // nothing and fires no event.
  if (std::exchange(_isFlipped, isFlipped) != isFlipped) SyncIsFlippedState();
}

// Cancels the running scale tween first, as it would write its old sign back. A dragged item turns
// at once at its present size and grows from there: flipped at (1.05, 1.05), it becomes (-1.05,
// 1.05) and tweens to (-1.1, 1.1), so it is not squeezed through zero width.
void LevelItem::SyncIsFlippedState() {
  _dragScaleTween.Cancel();
  if (IsDragging()) {
    const Vector2 scale = GetObject().GetLocalScale();
    GetObject().SetLocalScale({_isFlipped ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    PlayScaleTween(GetDefaultScaleForCurrentFlipState() * SCALE_WHILE_DRAGGING);
  } else {
    GetObject().SetLocalScale(GetDefaultScaleForCurrentFlipState());
  }
  OnSyncIsFlippedStateAction(*this, _isFlipped);
}

Bounds1D LevelItem::GetBottomXWorldBounds() const {
  // A width of 0 stands for the touch shape's own span. Without a shape, the 0 is used as it is,
  // at the item's x.
  return _bottomWidth == 0 && GetMyGameShape() ? GetWorldXBounds()
                                               : Bounds1D(GetObject().GetPosition().x, _bottomWidth);
}

Bounds1D LevelItem::GetBottomXLocalBounds() const {
  return _bottomWidth == 0 && GetMyGameShape() ? GetLocalXBounds() : Bounds1D(0, _bottomWidth);
}

Bounds LevelItem::GetSpriteLocalBounds() const {
  const Ref<SpriteRenderer> renderer = _renderer.As<SpriteRenderer>();
  if (renderer && renderer->GetSprite()) return Bounds::FromSize({}, renderer->GetSprite()->GetSize());
  // The fallback uses the renderer's extents, which are half sizes, and so fills the bounds
  // directly and not through FromSize. With no renderer the size is zero.
  return {{}, _renderer ? _renderer->GetBounds().extents : Vector2()};
}

Bounds LevelItem::GetWorldBoundsIncludeChildren() const {
  Bounds bounds = _renderer ? _renderer->GetBounds() : Bounds{GetObject().GetPosition(), {}};
  for (const Ref<LevelAreaBase>& area : MyAreas) {
    if (area->GetObject().GetChildCount() == 0 || !ShowsWhatItHolds(area)) continue;
    for (const Ref<Renderer>& renderer : area->GetComponentsInChildren<Renderer>()) {
      // Hidden renderers would stretch the bounds around something that is not seen.
      if (renderer->IsActiveAndEnabled()) bounds.Encapsulate(renderer->GetBounds());
    }
  }
  return bounds;
}

// The same shape object is returned each time, brought up to date on the call. A plain model knows
// no transform, so the item's position and scale are written into it here; after the item moves,
// ask again and do not rely on an earlier result.
GameShapeBase& LevelItem::GetWorldTouchGameShapeNoTransform() {
  if (_touchShapeOverride) {
    _localTouchGameShape->OnWorldBoundsRequried();
  } else {
    _localTouchGameShape->GetCShapeModel().SetWorldPose(GetObject().GetPosition(), GetObject().GetWorldScale());
  }
  return *_localTouchGameShape;
}

}  // namespace game
