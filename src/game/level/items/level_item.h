#pragma once

#include "engine/render/sortable.h"
#include "engine/tween/tween.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/light/movable_light_system_object.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/records/item_records.h"
#include "game/level/areas/level_entity.h"

namespace engine {
class Renderer;
class SortingGroup;
class Sprite;
}  // namespace engine

namespace game {

class ILevelConsumer;
class LevelCharacter;
class LevelDropArea;
class LevelFlippableItemHandler;
class LevelItemOrientationHandler;
class LevelItemTouchShapeOverride;
class LevelSoundItemHandlerBase;
class LevelUndroppableArea;
class PDPrefab;
class PDSceneObject;

/// Anything in a level that can be picked up. It is at rest, dragged, or landing: from `OnBeginLand` to `OnEndLand`.
/// Subclasses change a step by overriding it, and components beside it by subscribing. See docs/levels.md.
class LevelItem : public DragDropItemBase, public ILevelEntity, public IHasPersistentData {
  ENGINE_TYPE(LevelItem);

 public:
  ENGINE_NESTED_ENUM(SortingOrderType, Default = 1, WithItemParent = 2, WithCharacterParent = 3, UnderDragging = 49,
                     Dragging = 50);

  static constexpr float SCALE_WHILE_DRAGGING = 1.1f;

  /// In the order in which they were picked up.
  static inline PerRun<std::vector<Ref<LevelItem>>> CurrentlyDraggingItems;
  /// Every item that was created and not yet destroyed, oldest first.
  static inline PerRun<std::vector<Ref<LevelItem>>> LevelItemListIncludeInactive;

  static inline StaticEvent<LevelItem&> OnItemBeginDragAction;
  static inline StaticEvent<LevelItem&> OnItemEndDragAction;
  static inline StaticEvent<LevelItem&, Ref<LevelDropArea>> OnItemBeginLandAction;
  static inline StaticEvent<LevelItem&, Ref<LevelDropArea>> OnItemEndLandAction;

  Event<LevelItem&, const PointerEvent&> OnClickAction;
  /// The area is null for a landing on nothing.
  Event<Ref<LevelDropArea>> OnBeginLandAction;
  Event<Ref<LevelDropArea>> OnEndLandAction;
  Event<LevelCharacter&, ItemOnCharacterType> OnPlacedOnCharacterAction;
  /// About another item, on one of this item's own drop areas.
  Event<LevelDropArea&, LevelItem&> OnChildDropAreaItemBeginDropAction;
  Event<LevelDropArea&, LevelItem&> OnChildDropAreaItemEndDropAction;
  Event<LevelDropArea&, LevelItem&> OnChildDropAreaItemPickUpAction;
  Event<LevelItem&, bool> OnSyncIsFlippedStateAction;
  Event<LevelItem&> OnBeforeDestroyWhileInGameplayAction;

  /// The flag starts false; a subscriber that used the item sets it.
  Event<ILevelConsumer&, bool&> TryDropInteractionAction;
  Event<LevelCharacter&, bool&> TryDropInteractionWithCharacterAction;
  /// The flag starts true; a subscriber clears it to refuse.
  Event<LevelDropArea&, bool&> CanBeDroppedOnAction;
  Event<LevelCharacter&, bool&> CanPutInCharacterHandAction;

  /// Answering true means that the subscriber has put the restored item in its place.
  Hook<bool(LevelCharacter&, ItemOnCharacterType, LevelItem&)> SnapItemToCharacterAction;
  Hook<Vector2(Vector2)> OverrideDragPositionAciton;
  /// Answering true takes over the whole release, including the item's scale and sorting order.
  Hook<bool(LevelItem&, const PointerEvent&)> OverrideOnDropBehaviorAction;

  /// A full release, interactions included.
  bool ShouldDropOnNextOnEnable = false;
  bool ShouldDropOnNextLevelPostInit = false;
  /// While set, a release offers the item to nobody.
  bool AllowBasicDropOnly = false;

  // Parts and identity
  SceneObject& GetTransform() const override { return GetObject(); }
  Ref<SortingElement> GetSortingElement() const override { return _sortingElement; }
  Ref<Renderer> GetMyRenderer() const { return _renderer; }
  Ref<SortingGroup> GetSortingGroup() const { return _sortingGroup; }
  Ref<LevelUndroppableArea> GetMyUndroppableArea() const { return _undroppableArea; }
  Ref<LevelItemOrientationHandler> GetOrientationHandler() const { return _orientationHandler; }
  Ref<LevelFlippableItemHandler> GetFlippableItemHandler() const { return _flippableItemHandler; }
  MovableLightSystemObject& GetMovableLightSystemObject() { return _movableLightSystemObject.value(); }
  Ref<PDPrefab> GetPDPrefab() const;
  Ref<PDSceneObject> GetPDSceneObject() const;
  /// These two log, and give an empty text, for an item without that identity.
  std::string GetPDPrefabGuid() const;
  std::string GetPDSceneObjectGuid() const;

  // State
  /// From the pick-up to the end of the landing, and during a tap's hop.
  virtual bool IsMoving() const { return _isMoving; }
  virtual void SetMoving(bool isMoving) { _isMoving = isMoving; }
  /// Makes the tween the item's own motion, in place of any other: one that takes it somewhere, which a tap's hop
  /// waits for.
  Tween PlayLandingMotion(Tween tween);
  bool IsPerformingBasicDrop() const { return _isPerformingBasicDrop; }
  bool IsAboutToBeDestroyed() const;
  /// What it rests on, and what it is landing on.
  Ref<LevelDropArea> GetCurrentDropArea() const { return _currentDropArea; }
  Ref<LevelDropArea> GetCurrentCandidateDropArea() const { return _currentCandidateDropArea; }
  /// 0 when the last release ended without a fall.
  float GetLastFallDistance() const { return _lastFallDistance; }
  bool CanHaveLevelItemsOnSelf() const;
  bool HasLevelItemsOnSelf() const;
  void SetShouldJumpOnClick(bool shouldJump) { _shouldJumpOnClick = shouldJump; }

  // Looks
  int GetSortingOrder() const override;
  void SetSortingOrder(SortingOrderType order) { SetSortingOrder(static_cast<int>(order)); }
  void SetSortingOrder(int order);
  void SetSortingLayer(SortingLayer layer);
  void EnsureSortingGroup();
  /// The touch shape, the drag offset and the pick-up sound follow the sprite.
  void SetSprite(Shared<Sprite> sprite);
  void SerRenderer(Ref<Renderer> renderer);
  void SetDraggingOffset();
  void ResetLightWithStartColor(Color color);
  bool IsFlipped() const { return _isFlipped; }
  void SetFlipped(bool isFlipped);
  virtual void SyncIsFlippedState();
  virtual Vector2 GetDefaultScaleForCurrentFlipState() const { return {_isFlipped ? -1 : 1, 1}; }

  // Measures
  /// 0 when the base is as wide as the touch shape.
  float GetBottomWidth() const { return _bottomWidth; }
  Bounds1D GetBottomXWorldBounds() const;
  Bounds1D GetBottomXLocalBounds() const;
  /// The sprite's size, around zero.
  Bounds GetSpriteLocalBounds() const;
  /// With whatever lies, sits or sleeps on it.
  Bounds GetWorldBoundsIncludeChildren() const;
  bool HasTouchShapeOverride() const { return static_cast<bool>(_touchShapeOverride); }
  /// The shape that has to touch a drop area, at the item's present place.
  GameShapeBase& GetWorldTouchGameShapeNoTransform();

  // Dragging
  void OnPointerDown(const PointerEvent& event) override;
  virtual void PlayPointerDownSound();
  virtual void PlayClickSound();
  virtual void PlayPickUpSound();
  /// Takes it off whatever it lies on or is held by.
  virtual void DetachFromParentIfExists(bool callDetachEvent = true);
  /// Leaves the area's list of what lies on it, without moving.
  void ReleaseCurrentDropAreaIfExists();
  void CancelAllTweens();
  void DisableUndroppableArea();
  /// Puts it down from where it is, offering it to nobody. While the level loads, this waits for post-init.
  void PerformBasicDrop(bool includeBeginDrag = false);

  // What the queries ask
  virtual bool CanBeDroppedOn(LevelDropArea& dropArea);
  virtual bool TryDropInteraction(ILevelConsumer& consumer);
  virtual bool TryDragInteraction(ILevelConsumer&) { return false; }
  /// Asked when no interaction took the item. True ends the release there.
  virtual bool OverrideBasicDropBehavior() { return false; }

  // Characters
  virtual bool IsCharacter() const { return false; }
  Ref<LevelCharacter> GetInCharacter() const { return _inCharacter; }
  ItemOnCharacterType GetMyItemOnCharacterType() const { return _itemOnCharacterType; }
  const std::string& GetInCharacterSceneGuid() const { return _inCharacterSceneGuid; }
  void ClearInCharacterData();
  /// Whatever lands it takes it out of the hand, or off the body, that had it.
  void LeaveCharacterIfOnOne();
  virtual bool CanPutInCharacterHand(LevelCharacter& character);
  virtual bool TryDropInteractionWithCharacter(LevelCharacter& character);
  bool TryPutInCharacterHand(LevelCharacter& character);
  virtual void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type);
  /// Puts a restored item back where the character had it.
  virtual void SnapItemToCharacter(LevelCharacter& character, ItemOnCharacterType type);

  // Ways to land. Each runs `OnBeginLand` and, when the item has arrived, `OnEndLand`.
  /// Hops or slides to its place on the area.
  virtual void DropOnDropArea(LevelDropArea& area, bool useJump = true);
  /// Falls when it is above the area, and hops otherwise.
  virtual void FallOnDropArea(LevelDropArea& area);
  virtual void SnapToDropArea(LevelDropArea& area);
  /// A little bob where it is.
  void LandNow(LevelDropArea& area, bool callBeginLand = true);
  void LandOnInsideDropArea(Vector2 position, LevelDropArea& area, bool moveToProperPosition);
  /// Hops sideways to `xToFallFrom` first, unless it is there.
  void FallToPositionOnDropArea(LevelDropArea& area, Vector2 from, float xToFallFrom, float targetY,
                                bool considerBlockedAreas = true);

  // The steps of a landing
  virtual void OnBeginLand(Ref<LevelDropArea> area);
  virtual void TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump);
  /// `targetY` is in the parent's space when `isLocal`.
  void FallToPosition(float currentY, float targetY, bool isLocal, float xToFallFrom, Ref<LevelDropArea> area,
                      Callback<> onFinish = {}, bool considerBlockedAreas = true);
  /// After each step of a landing's motion.
  virtual void OnEndDragTweenUpdate(float value);
  /// Gives the area that it now rests on.
  virtual Ref<LevelDropArea> OnEndLand();
  void SetItemOrientationForDropAreaIfPossible(LevelDropArea& area);
  static SortingOrderType GetSortingOrderTypeToUseForDropArea(const LevelDropArea& area);
  /// For an item that was put under a drop area without a landing.
  void AssignCurrentDropAreaifExists();
  /// Stands in as the item's parent at the place where it will land, so that it is already drawn at that depth.
  void SetSortingTransform(Vector2 position);
  void DisposeSortingTransformIfExists(bool reparentItem = true);

  // News of an item that this one lies on
  virtual void OnParentSyncPosition(LevelItem& /*parent*/, Vector2 /*pointerPosition*/) {}
  virtual void OnParentBeginLand(LevelItem& /*parent*/, Ref<LevelDropArea>) {}
  virtual void OnParentEndDragTweenUpdate(LevelItem& /*parent*/, float /*value*/) {}
  virtual void OnParentEndLand(LevelItem& /*parent*/, Ref<LevelDropArea>) {}

  // News from its own drop areas
  virtual void OnChildDropAreaItemBeginDrop(LevelDropArea& area, LevelItem& item);
  virtual void OnChildDropAreaItemEndDrop(LevelDropArea& area, LevelItem& item);
  virtual void OnChildDropAreaItemPickUp(LevelDropArea& area, LevelItem& item);

  // Leaving the level, which goes through `LevelUtils::DestroyLevelItem`
  virtual void OnBeforeDestroyWhileInGameplay() { OnBeforeDestroyWhileInGameplayAction(*this); }
  virtual void AddToCustomRestoreDataBeforeDestroyWhileInGameplay() {}
  virtual void OnBeforeDestroyDueToItemsCountClamp() {}

  // Saving
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;
  bool DidLoadPersistentData() const { return _lastPDData.has_value(); }
  /// Runs it now, or at post-init while the level is still loading.
  void EnsureLevelPostInitAciton(Callback<> action);

 protected:
  // An override calls these.
  void OnCreate() override;
  void OnActivate() override;
  void OnTeardown() override;
  void OnCShapeSynced() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  Vector2 GetDragPositionForThisFramePostModifications(Vector2 position) override;
  void OnSyncPosition(Vector2 pointerPosition) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  virtual void OnLevelPrePostInit() {}
  virtual void OnLevelPostInit();

  virtual CShapeModel CreateTouchCShapeModel();
  virtual void PlayActionSound(Ref<LevelSoundItemHandlerBase> handler, const std::string& fallbackName);
  virtual void CacheLevelItemsUnderSelfForNotifyEvents();
  virtual void OnBeforeDetachFromParent(SceneObject& /*parent*/) {}

  /// True ends the release: after the query, with what it found, or just before a fall.
  virtual bool OverridePostLevelDropQueryBehavior(Ref<ILevelConsumer>) { return false; }
  virtual bool OverridePreFallDropBehavior() { return false; }
  /// A tween that brings the item's local y to 0, in place of the usual fall.
  virtual std::optional<Tween> OverrideItemFallTween(Ref<LevelDropArea>) { return std::nullopt; }
  /// Any ease but `None` replaces gravity.
  virtual Ease GetLandTweenEaseType() const { return Ease::None; }
  virtual float GetLandTweenDuration(float distance) const;
  virtual bool ShouldTryFixFlippedStateOnFlippedDropAreaBeginLand() const { return true; }

  /// How a fall under gravity meets the ground.
  struct Bounce {
    /// The share of its speed that the item keeps.
    float factor = 0.3f;
    /// In units per frame. A slower item stays down.
    float minSpeed = 0.1f;
    float maxSeconds = 10;
  };
  Tween PlayGravityFall(Bounce bounce, Callback<> onContact = {});
  void PlayScaleTween(Vector2 scale);
  void FixRotationIfNeeded(const LevelDropArea& area, float duration);
  /// Reports the tween's steps, and ends the landing with it.
  void LandWith(Tween tween);

  // Settings
  /// The object's own or the first below it, unless it is set.
  Ref<Renderer> _renderer;
  /// The object's own, unless it is set. With one, sorting orders go to it and not to the renderer.
  Ref<SortingGroup> _sortingGroup;
  float _bottomWidth = 0;

  bool _shouldJumpOnClick = true;
  bool _isFlipped = false;
  Ref<SceneObject> _sortingTransform;
  /// What lies on it, from the pick-up to the end of the landing.
  std::vector<Ref<LevelItem>> _childrenLevelItemsForNotifyEvents;
  /// The record that it was restored from.
  std::optional<LevelItemPD> _lastPDData;

 private:
  Ref<Sortable> GetSortable() const;
  void InitTouchShape();
  std::vector<Ref<LevelItem>> FindCarriedItems() const;
  void NotifyCachedItems(const std::function<void(LevelItem&)>& notify);

  void PlayClickJump();
  void MoveToDragParent();
  void ScaleTo(Vector2 scale);
  void FixPositionIfNeeded();
  void DropAt(Vector2 position);
  void LandOnFoundArea(Vector2 position, LevelDropArea& area, bool isTouchOnly);

  void FallFromRelease(Vector2 position, Ref<LevelUndroppableArea> body);
  void FallFromUndroppableArea(Vector2 position, LevelUndroppableArea& body);
  void EscapeUndroppableArea(LevelUndroppableArea& body);
  void DropAwayFromUndroppableArea(LevelUndroppableArea& body);
  bool CheckForBlockedAreas(Vector2 position);
  void Fall(float currentY, float targetY, bool isLocal, Ref<LevelDropArea> area, Callback<> onFinish);
  Tween StartFallMotion(Ref<LevelDropArea> area);

  bool StopOwnMotion();
  void CreateSortingTransform(Ref<SceneObject> parent, Vector2 position);
  void AttachToOwnedArea(LevelDropArea& area);
  Ref<LevelDropArea> FixSortingOrderForLanding(const SceneObject& landed);

  void RestoreParent(const std::string& guid, const SceneObjectMap& sceneObjects);
  bool TryRestoreOnCharacter(const LevelItemPD& saved);
  void OnBeforeDestroyOnSceneLoad();

  Ref<SortingElement> _sortingElement;
  Ref<LevelUndroppableArea> _undroppableArea;
  Ref<LevelItemOrientationHandler> _orientationHandler;
  Ref<LevelFlippableItemHandler> _flippableItemHandler;
  Ref<LevelItemTouchShapeOverride> _touchShapeOverride;
  std::unique_ptr<GameShapeBase> _localTouchGameShape;
  /// Empty until its creation has got that far, which a broken item may not have.
  std::optional<MovableLightSystemObject> _movableLightSystemObject;

  bool _isMoving = false;
  bool _isPerformingBasicDrop = false;
  float _lastPointerXPosition = 0;
  float _lastFallDistance = 0;
  Tween _dragScaleTween;
  /// The tap's hop, or the present leg of a landing.
  Tween _motion;
  Ref<LevelDropArea> _currentDropArea;
  Ref<LevelDropArea> _currentCandidateDropArea;
  /// The area that gave it a parent for the drag, and takes it back when nothing else does.
  Ref<LevelDropArea> _parentToReturnToOnDragEnd;

  Ref<LevelCharacter> _inCharacter;
  ItemOnCharacterType _itemOnCharacterType = ItemOnCharacterType::None;
  std::string _inCharacterSceneGuid;

  std::vector<Callback<>> _postInitActions;
  bool _didDetachFromParentOnSceneLoad = false;
};

}  // namespace game
