/*
 * Turns gestures on menu entries into objects in the room or into painting with a texture. A drag
 * that IsPullingOut does not accept goes to the scroll view; an accepted one spawns the prefab or
 * starts the paint tool, and the entry looks after it until release. _newCurrentlyDraggedItem and
 * _isUsingTexture record which of the two is under way, and later drag calls are routed by them. A
 * click on a scene entry spawns its object in view without a drag. Init has to run first, as it
 * supplies the menu, the scroll view and the rect that the other methods use.
 */
#include "game/maker/menu/level_maker_menu_scroll_item.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/looks/level_sprite_variants_handler.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/pd_utils.h"
#include "game/level/items/level_item.h"
#include "game/maker/bin/level_maker_item_shared_behavior.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/maker/level_maker_manager.h"
#include "game/maker/menu/level_maker_menu.h"
#include "game/maker/textures/level_maker_texture_paint_tool.h"

namespace game {

REGISTER_COMPONENT(LevelMakerMenuScrollItemBase, GameUIElement);
REGISTER_COMPONENT(LevelMakerMenuScrollSceneItemBase, LevelMakerMenuScrollItemBase);
REGISTER_COMPONENT(LevelMakerMenuScrollMovableItem, LevelMakerMenuScrollSceneItemBase);
REGISTER_COMPONENT(LevelMakerMenuScrollStaticItem, LevelMakerMenuScrollSceneItemBase);
REGISTER_COMPONENT(LevelMakerMenuScrollTextureItem, LevelMakerMenuScrollItemBase, _planeType, _image);

namespace {

Vector2 ToWorld(Vector2 screenPosition) { return CameraGetter::GetMainCamera()->ScreenToWorld(screenPosition); }

Vector2 GetCameraPosition() { return CameraGetter::GetMainCamera()->GetObject().GetPosition(); }

void PlayClick() { SoundManager::instance->Play("Button Click 3"); }

}  // namespace

void LevelMakerMenuScrollItemBase::InitInternal() { _rectTransform = GetComponent<RectTransform>(); }

// Scales the height with the width: 200 by 100 set to 150 becomes 150 by 75. An entry taller than
// wide never grows beyond its present height, so 100 by 200 set to 150 without clamping becomes
// 150 by 200 and not 150 by 300. Where ShouldClampWidth holds, the width can only shrink. A rect
// with no width keeps its height, which avoids a division by zero.
void LevelMakerMenuScrollItemBase::SetWidth(float width) {
  const Vector2 size = _rectTransform->GetSize();
  if (ShouldClampWidth()) width = std::clamp(width, 0.f, size.x);
  float height = size.x > 0 ? size.y / size.x * width : size.y;
  if (size.y > size.x && height > size.y) height = size.y;
  _rectTransform->SetSize({width, height});
  OnSetWidth(width);
}

// Picks the picture in a fixed order: the override for the prefab, the variant, the first sprite
// renderer found, and last a skeleton. The prefab must not be null. If all of these fail the entry
// stays without a picture and an error is logged.
void LevelMakerMenuScrollSceneItemBase::Init(LevelMakerMenu& menu, ScrollView& scrollRect, Ref<PDPrefab> prefab,
                                             Shared<Sprite> variantSprite) {
  InitInternal();
  _menu = &menu;
  _scrollRectParent = &scrollRect;
  _prefab = std::move(prefab);
  // Named for what it shows, so that it can be told apart in a list of objects.
  GetObject().SetName(_prefab->GetObject().GetName() + "Entry");
  if (!menu.TryGetThumbOverride(_prefab->GetPrefabGuid(), _sprite)) {
    if (variantSprite) {
      _sprite = std::move(variantSprite);
      // Set only when the variant itself is on show. With an override it stays false, and OnSpawn
      // then leaves the spawned object's sprite alone.
      _usingVariantSprite = true;
    } else if (const Ref<SpriteRenderer> renderer = _prefab->GetComponentInChildren<SpriteRenderer>()) {
      _sprite = renderer->GetSprite();
    }
  }
  if (_sprite) return ShowSprite();
  if (const Ref<SkeletonRenderer> skeleton = _prefab->GetComponentInChildren<SkeletonRenderer>()) {
    return ShowSkeleton(*skeleton);
  }
  Log::Error("No way to show item in the scroll menu! prefab[{}]", _prefab->GetObject().GetName());
}

void LevelMakerMenuScrollSceneItemBase::ShowSprite() {
  SceneObject& object = GetObject();
  auto& image = object.GetOrAddComponent<SpriteImage>();
  image.SetSprite(_sprite);
  image.SetKeepAspect(true);
  // Comes after SetSprite, because the size is taken from the sprite. SetWidth later scales from
  // this size.
  image.SetNativeSize();
}

void LevelMakerMenuScrollSceneItemBase::ShowSkeleton(const SkeletonRenderer& source) {
  // A piece without a picture shows its figure, alive, in place of one.
  auto& skeleton = GetObject().GetOrAddComponent<SkeletonGraphic>();
  skeleton.SetRig(source.GetRig());
  if (source.GetSkin()) skeleton.SetSkin(source.GetSkin());
  if (!source.GetInitialAnimation().empty()) skeleton.SetAnimation(0, source.GetInitialAnimation(), true);
  skeleton.Step(0);
  skeleton.FitToRect();
}

// Ends a drag that is still under way when the entry is switched off, using an empty event.
// Nothing is done while the scene is being left or the entry destroyed.
void LevelMakerMenuScrollSceneItemBase::OnDeactivate() {
  LevelMakerMenuScrollItemBase::OnDeactivate();
  // The menu can close in mid-drag, and the finger's release would then reach nobody.
  if (_newCurrentlyDraggedItem && !GameSceneManager::IsLeavingScene() && !GetObject().IsBeingDestroyed()) {
    OnEndDrag({});
  }
}

// Gives null if the prefab could not be spawned, so callers test the result before they use it.
Ref<SceneObject> LevelMakerMenuScrollSceneItemBase::Spawn(Vector2 position) {
  const Ref<PDPrefab> spawned = PDUtils::Spawn(_prefab, position);
  if (!spawned) return nullptr;
  OnSpawn(spawned->GetObject());
  return &spawned->GetObject();
}

// Prepares a fresh object for the maker: it takes on the variant shown in the entry, gets the
// shared behaviour if it has none, and enters maker mode if it is a LevelMakerItem.
void LevelMakerMenuScrollSceneItemBase::OnSpawn(SceneObject& object) const {
  if (_usingVariantSprite) {
    if (const Ref<LevelSpriteVariantsHandler> variants = object.GetComponent<LevelSpriteVariantsHandler>()) {
      variants->SetSprite(_sprite);
    }
  }
  object.GetOrAddComponent<LevelMakerItemSharedBehavior>();
  if (const Ref<LevelMakerItem> makerItem = object.GetComponent<LevelMakerItem>()) makerItem->OnEnterMakerMode();
}

// A sorting group comes first because it orders all the renderers beneath it as one; changing a
// single renderer inside it would not lift the whole object.
Ref<Sortable> LevelMakerMenuScrollSceneItemBase::GetSortable(SceneObject& object) {
  if (const Ref<SortingGroup> group = object.GetComponent<SortingGroup>()) return group;
  return object.GetComponent<Renderer>();
}

// Must run before SetSortingForDrag, or the order saved would be the 1 used for dragging. The
// layer is not saved: RestoreDefaultSorting puts the object on Default whatever it had before.
void LevelMakerMenuScrollSceneItemBase::StoreCurrentSortingOrder(SceneObject& object) {
  if (const Ref<Sortable> sortable = GetSortable(object)) {
    _newCurrentlyDraggedItemDefaultSortingOrder = sortable->GetSortingOrder();
  }
}

void LevelMakerMenuScrollSceneItemBase::SetSortingForDrag(SceneObject& object) {
  if (const Ref<Sortable> sortable = GetSortable(object)) {
    sortable->SetSortingLayer(SortingLayer::UI);
    sortable->SetSortingOrder(1);
  }
}

void LevelMakerMenuScrollSceneItemBase::RestoreDefaultSorting(SceneObject& object) const {
  if (const Ref<Sortable> sortable = GetSortable(object)) {
    sortable->SetSortingLayer(SortingLayer::Default);
    sortable->SetSortingOrder(_newCurrentlyDraggedItemDefaultSortingOrder);
  }
}

// The object's own OnBeginDrag runs first, so the order that is stored is the one it has after
// that call. The announcement comes last, when the object is already sorted above the room.
void LevelMakerMenuScrollSceneItemBase::BeginDragOutOfMenu(SceneObject& object, const PointerEvent& event) {
  _newCurrentlyDraggedItem = &object;
  if (const Ref<DragDropItemBase> item = object.GetComponent<DragDropItemBase>()) item->OnBeginDrag(event);
  StoreCurrentSortingOrder(object);
  SetSortingForDrag(object);
  OnItemBeginDragOutOfMenu();
}

void LevelMakerMenuScrollSceneItemBase::OnDrag(const PointerEvent& event) {
  // While an object is being carried the list must not scroll along with the pointer.
  if (!_newCurrentlyDraggedItem) _scrollRectParent->OnDrag(event);
}

void LevelMakerMenuScrollSceneItemBase::OnEndDrag(const PointerEvent& event) {
  // Cleared before the calls below, so that a deactivation during them finds no drag to end a
  // second time. Null means that the gesture was a scroll.
  const Ref<SceneObject> dragged = std::exchange(_newCurrentlyDraggedItem, nullptr);
  if (!dragged) return _scrollRectParent->OnEndDrag(event);
  // Sorting goes back before the item's own OnEndDrag, so anything that call sets is not
  // overwritten here.
  RestoreDefaultSorting(*dragged);
  if (const Ref<DragDropItemBase> item = dragged->GetComponent<DragDropItemBase>()) item->OnEndDrag(event);
  OnItemEndDragOutOfMenu();
}

void LevelMakerMenuScrollMovableItem::OnBeginDrag(const PointerEvent& event) {
  if (!IsPullingOut(event)) return _scrollRectParent->OnBeginDrag(event);
  if (const Ref<SceneObject> spawned = Spawn(ToWorld(event.position))) BeginDragOutOfMenu(*spawned, event);
}

void LevelMakerMenuScrollMovableItem::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // Up to 1 unit either way on both axes, so that repeated clicks seldom put objects on exactly
  // the same spot.
  const Vector2 offset(Random::Range(-1.f, 1.f), Random::Range(-1.f, 1.f));
  const Ref<SceneObject> spawned = Spawn(GetCameraPosition() + offset);
  if (!spawned) return;
  // Let go in the air, it falls onto what lies below.
  if (const Ref<LevelItem> item = spawned->GetComponent<LevelItem>()) item->OnEndDrag({});
}

void LevelMakerMenuScrollStaticItem::OnBeginDrag(const PointerEvent& event) {
  if (!IsPullingOut(event)) return _scrollRectParent->OnBeginDrag(event);
  LevelMakerManager::Instance->ClearFloatingItems();
  const Vector2 pointer = ToWorld(event.position);
  Vector2 position = pointer;
  if (const Ref<LevelMakerCeilingItem> ceiling = _prefab->GetComponent<LevelMakerCeilingItem>()) {
    // A ceiling item follows the pointer only sideways; its height comes from the ceiling,
    // wherever the drag began.
    position.y = ceiling->GetCeilingOffset() + CEILING_HEIGHT;
  } else if (_sprite) {
    // Lowers the object by half its picture, so one whose origin is at its foot is held by the
    // middle. With a sprite 2 high and the pointer at y 5, it spawns at y 4.
    position.y -= _sprite->GetSize().y / 2;
  }
  if (const Ref<SceneObject> spawned = Spawn(position)) BeginDragOutOfMenu(*spawned, event);
}

void LevelMakerMenuScrollStaticItem::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  LevelMakerManager::Instance->ClearFloatingItems();
  const Vector2 camera = GetCameraPosition();
  const bool isCeiling = static_cast<bool>(_prefab->GetComponent<LevelMakerCeilingItem>());
  // Ceiling items are spread at random along the ceiling around the camera; others start at the
  // camera's centre.
  const Vector2 position =
      isCeiling ? Vector2(camera.x + Random::Range(-kCeilingSpread, kCeilingSpread), CEILING_HEIGHT) : camera;
  const Ref<SceneObject> spawned = Spawn(position);
  if (!spawned) return;
  // An item with an area first looks for a good place by itself. If that fails it is set back to
  // the spawn point, so that the ordinary drop starts there whatever the attempt did. Other maker
  // items are simply dropped.
  if (const Ref<LevelMakerItemWithArea> withArea = spawned->GetComponent<LevelMakerItemWithArea>()) {
    if (withArea->TryDropOnAGoodPlace(false, false)) {
      withArea->SetIsInGoodPosition(true);
    } else {
      spawned->SetPosition(position);
      withArea->OnEndDrag({});
    }
  } else if (const Ref<LevelMakerItem> item = spawned->GetComponent<LevelMakerItem>()) {
    item->OnEndDrag({});
  }
  PlayClick();
}

// Needs a texture that is not null, as its name is read for the entry. The base path is kept
// because the paint tool is given both.
void LevelMakerMenuScrollTextureItem::Init(LevelMakerMenu& menu, ScrollView& scrollRect, Shared<Texture> texture,
                                           std::string textureBasePath) {
  InitInternal();
  _menu = &menu;
  _scrollRectParent = &scrollRect;
  _texture = std::move(texture);
  _textureBasePath = std::move(textureBasePath);
  GetObject().SetName(_texture->GetName() + "Entry");
  _image->SetTexture(_texture);
}

// Runs at the end of SetWidth and fits the image to the texture's proportions; a square texture
// needs no change. In an image of 150 by 150, a 2:1 texture widens it by 2 * 150 - 150 to 300, and
// a 1:2 texture makes it 150 / 0.5 = 300 tall.
void LevelMakerMenuScrollTextureItem::OnSetWidth(float) {
  if (_texture->GetWidth() == _texture->GetHeight()) return;
  RectTransform& image = *_image->GetComponent<RectTransform>();
  const float height = image.GetHeight();
  const float aspect = static_cast<float>(_texture->GetWidth()) / static_cast<float>(_texture->GetHeight());
  if (aspect > 1) return image.SetWidth(image.GetWidth() + (aspect * height - height));
  // A tall texture would leave the frame half empty if it were narrowed: it grows taller instead.
  const float width = image.GetWidth();
  image.SetHeight(width / aspect);
}

void LevelMakerMenuScrollTextureItem::OnBeginDrag(const PointerEvent& event) {
  if (!IsPullingOut(event)) {
    _isUsingTexture = false;
    return _scrollRectParent->OnBeginDrag(event);
  }
  // Looked up by _planeType on the first pull and kept for later ones. If there is no tool the
  // pull does nothing and the flag stays false.
  if (!_texturePaintTool) _texturePaintTool = LevelMakerTexturePaintTool::GetTool(_planeType);
  if (!_texturePaintTool) return;
  // The texture goes in before OnBeginDrag, so that the tool starts its drag with this entry's
  // texture.
  _texturePaintTool->SetTexture(_texture, _textureBasePath);
  _texturePaintTool->OnBeginDrag(event);
  OnItemBeginDragOutOfMenu();
  _isUsingTexture = true;
}

void LevelMakerMenuScrollTextureItem::OnDrag(const PointerEvent& event) {
  if (!_isUsingTexture) _scrollRectParent->OnDrag(event);
}

void LevelMakerMenuScrollTextureItem::OnEndDrag(const PointerEvent& event) {
  // Reads and clears the flag in one step, so the next gesture starts as a scroll unless it is
  // pulled out again.
  if (!std::exchange(_isUsingTexture, false)) return _scrollRectParent->OnEndDrag(event);
  if (_texturePaintTool) _texturePaintTool->OnEndDrag(event);
  OnItemEndDragOutOfMenu();
}

}  // namespace game
