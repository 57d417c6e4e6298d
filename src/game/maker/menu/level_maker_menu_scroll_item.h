#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/game_ui_element.h"
#include "game/maker/textures/plane_type.h"

namespace engine {
class RawImage;
class RectTransform;
class ScrollView;
class SkeletonRenderer;
class Sortable;
class Sprite;
}  // namespace engine

namespace game {

class LevelMakerMenu;
class LevelMakerTexturePaintTool;
class PDPrefab;

/// An entry of the maker's menu. A sideways drag pulls its thing out of the menu, and any other drag scrolls the list.
class LevelMakerMenuScrollItemBase : public GameUIElement {
  ENGINE_TYPE(LevelMakerMenuScrollItemBase);

 public:
  static inline StaticEvent<> OnItemBeginDragOutOfMenuAction;
  static inline StaticEvent<> OnItemEndDragOutOfMenuAction;

  /// Keeps the entry's proportions, unless that would make a tall one taller.
  void SetWidth(float width);

 protected:
  void InitInternal();
  static void OnItemBeginDragOutOfMenu() { OnItemBeginDragOutOfMenuAction(); }
  static void OnItemEndDragOutOfMenu() { OnItemEndDragOutOfMenuAction(); }
  /// The first movement of a drag tells whether it pulls the entry out.
  static bool IsPullingOut(const PointerEvent& event) { return std::abs(event.delta.x) > std::abs(event.delta.y); }

  virtual bool ShouldClampWidth() const { return true; }
  virtual void OnSetWidth(float) {}

  Ref<RectTransform> _rectTransform;
};

/// An entry that spawns a thing into the room.
class LevelMakerMenuScrollSceneItemBase : public LevelMakerMenuScrollItemBase,
                                          public IPointerClickHandler,
                                          public IBeginDragHandler,
                                          public IDragHandler,
                                          public IEndDragHandler {
  ENGINE_TYPE(LevelMakerMenuScrollSceneItemBase);

 public:
  void Init(LevelMakerMenu& menu, ScrollView& scrollRect, Ref<PDPrefab> prefab, Shared<Sprite> variantSprite);

  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  Ref<SceneObject> Spawn(Vector2 position);
  void StoreCurrentSortingOrder(SceneObject& object);
  static void SetSortingForDrag(SceneObject& object);
  void RestoreDefaultSorting(SceneObject& object) const;
  /// Takes the drag along: the thing follows the finger until the drag ends.
  void BeginDragOutOfMenu(SceneObject& object, const PointerEvent& event);

  Ref<PDPrefab> _prefab;
  Ref<SceneObject> _newCurrentlyDraggedItem;
  Ref<LevelMakerMenu> _menu;
  Shared<Sprite> _sprite;
  Ref<ScrollView> _scrollRectParent;
  bool _usingVariantSprite = false;
  int _newCurrentlyDraggedItemDefaultSortingOrder = 0;

 private:
  void OnSpawn(SceneObject& object) const;
  void ShowSprite();
  void ShowSkeleton(const SkeletonRenderer& source);
  void OnDeactivate() override;
  static Ref<Sortable> GetSortable(SceneObject& object);
};

/// An entry of a level item.
class LevelMakerMenuScrollMovableItem : public LevelMakerMenuScrollSceneItemBase {
  ENGINE_TYPE(LevelMakerMenuScrollMovableItem);

 public:
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
};

/// An entry of a piece of furniture.
class LevelMakerMenuScrollStaticItem : public LevelMakerMenuScrollSceneItemBase {
  ENGINE_TYPE(LevelMakerMenuScrollStaticItem);

 public:
  static constexpr float CEILING_HEIGHT = 5.12f;

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;

 private:
  static constexpr float kCeilingSpread = 5;
};

/// An entry of a wall or floor texture: dragged out, it becomes a blob of paint.
class LevelMakerMenuScrollTextureItem : public LevelMakerMenuScrollItemBase,
                                        public IBeginDragHandler,
                                        public IDragHandler,
                                        public IEndDragHandler {
  ENGINE_TYPE(LevelMakerMenuScrollTextureItem);

 public:
  void Init(LevelMakerMenu& menu, ScrollView& scrollRect, Shared<Texture> texture, std::string textureBasePath);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  bool ShouldClampWidth() const override { return false; }
  void OnSetWidth(float width) override;

 private:
  // Settings
  PlaneType _planeType = PlaneType::None;
  Ref<RawImage> _image;

  Shared<Texture> _texture;
  Ref<LevelMakerMenu> _menu;
  Ref<ScrollView> _scrollRectParent;
  bool _isUsingTexture = false;
  std::string _textureBasePath;
  Ref<LevelMakerTexturePaintTool> _texturePaintTool;
};

}  // namespace game
