#pragma once

#include "game/avatars/character_size_type.h"
#include "game/core/shapes/c_shape_spine_utils.h"
#include "game/level/characters/ca_target_interface.h"
#include "game/level/characters/clothing/level_character_clothing_handler.h"
#include "game/level/characters/level_character_animator.h"
#include "game/level/characters/level_character_interaction_handler.h"
#include "game/level/items/level_item_detach_from_parent_listener.h"
#include "game/level/items/level_living_being.h"
#include "game/level/items/level_simple_consumer_item_base.h"
#include "game/level/water/has_drag_behavior_inside_water_area.h"

namespace engine {
class SkeletonRenderer;
}

namespace game {

class GameSoundPlayer;
class LevelHintBubble;

/// The integer that an event of the avatar's rig carries.
ENGINE_ENUM(LevelCharacterSpineEventType, None, Sound, Action);

/// An avatar that stands, sits or lies in a level. It is dragged like any item, and other items can be given to it.
/// Its three companions do the holding, the animating and the dressing. See docs/characters.md.
class LevelCharacter : public LevelSimpleConsumerItemBase,
                       public ILevelLivingBeing,
                       public ICATarget,
                       public IHasDragBehaviorInsideWaterArea,
                       public ILevelItemDetachFromParentListener {
  ENGINE_TYPE(LevelCharacter);

 public:
  /// Every character that was created and not yet destroyed, oldest first.
  static inline PerRun<std::vector<Ref<LevelCharacter>>> ListIncludeInactive;
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelCharacter>>> List;
  /// Sorts `List`, front first.
  static void SortCharacters();

  /// For its animations' events of the kind `Action`.
  Event<const AnimationEvent&> OnSpineEventAction;

  /// A visitor, whom the level will send away again.
  bool IsDynamicSpawn = false;
  /// A loop that it is saved with, and plays again when it is loaded. Playing anything clears it.
  std::string PDAnimationName;

  /// Makes it that avatar, or with -1 the one that the scene names.
  void Init(int id = -1);
  /// -1 until `Init`.
  int GetID() const { return _id; }
  int GetSceneCharacterId() const { return _sceneCharacterId; }
  bool UseManualInit() const { return _useManualInit; }
  bool IsDisplayInPhone() const { return _isDisplayInPhone; }
  CharacterSizeType GetMyCharacterSizeType() const { return _sizeType; }
  bool IsCharacter() const override { return true; }

  LevelCharacterInteractionHandler& GetInteractionHandler() { return _interactionHandler.value(); }
  LevelCharacterAnimator& GetAnimator() { return _animator; }
  LevelCharacterClothingHandler& GetClothingHandler() { return _clothingHandler.value(); }
  SkeletonRenderer& GetMySkeletonAnimation() const;
  AvatarSpineSkinsManager& GetMyAvatarSpineSkinsManager() const;
  /// Null, and logged, when the rig has none of that name.
  Shared<const Bone> FindBone(std::string_view boneName) const;

  /// Its looks and, if it comes from a template, its whereabouts.
  void SaveCharacterData();
  /// Takes it out of the level at once. What it holds either falls or goes with it.
  void DestroyCharacter(bool releaseChildrenItems);
  void DestroyCharacterAndReleaseLevelFromIt() { DestroyCharacter(true); }
  /// For every active object of it, held items too.
  void SetLayer(Layer layer);
  void DropFromRestAreaIfExists();
  bool CanPickUpClothingFromCharacter(ClothingType clothingType, Vector2 pointerPosition);

  /// Made on first request.
  Ref<LevelHintBubble> GetHintBubble();
  void HideHintBubbleIfVisible();

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void DetachFromParentIfExists(bool callDetachEvent = true) override;
  bool TryDropInteraction(ILevelConsumer& consumer) override;
  bool TryDropInteractionWithCharacter(LevelCharacter&) override { return false; }
  Ref<LevelDropArea> OnEndLand() override;

  void OnBeginDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnEndDragWhileInWater(LevelWaterArea& waterArea, const PointerEvent& event) override;
  void OnGettingOutOfWater(Ref<LevelWaterArea>) override {}

  SceneObject& GetTransform() const override { return GetObject(); }
  bool IsMoving() const override { return LevelItem::IsMoving(); }
  void SetMoving(bool isMoving) override { LevelItem::SetMoving(isMoving); }
  /// While it sits, the animation's seated form plays if the rig has one.
  Shared<TrackEntry> SetAnimation(std::string_view name, bool loop, bool ensureRequiredTextures,
                                  int trackIndex) override;
  void ReturnToIdleAnimation() override { _animator.PlayProperIdleAnimation(); }
  void OnBeforePlayContextualAnimation() override;
  void OnAddedCAHandlerWithLockedAnimation(LevelCAHandlerBase& handler) override;
  bool ShouldIncludeInEnsureCheck(LevelCAHandlerBase& handler) override;
  void OnItemPutInBone(LevelItem& item);
  void OnChildItemDetachUnderSelfHierarchy(LevelItem& item) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnTeardown() override;
  Shared<GameShape> CreateGameShape() override;
  void OnLevelPrePostInit() override;
  void OnLevelPostInit() override;

  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  void CacheLevelItemsUnderSelfForNotifyEvents() override;
  void OnBeforeDetachFromParent(SceneObject& parent) override;
  Ease GetLandTweenEaseType() const override { return Ease::InQuad; }
  float GetLandTweenDuration(float distance) const override;

  virtual void HandleSpineAnimationEvent(const Shared<TrackEntry>& entry, const AnimationEvent& event);

 private:
  void ApplySize();
  void BuildTouchShape();
  void FitTouchShapeToBones(bool shouldInitPoints);
  void RefreshTouchShape();
  bool TryPullOffClothing(const PointerEvent& event);
  bool BelongsToThisScene() const;
  void RestoreRestArea(const std::string& sceneGuid, const SceneObjectMap& sceneObjects);

  // Settings
  /// A component that owns this character initialises and animates it.
  bool _useManualInit = false;
  int _sceneCharacterId = 0;
  /// A drag on it moves the camera.
  bool _isCharacterLockedToPlace = false;
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<AvatarSpineSkinsManager> _avatarSpineSkinsManager;
  Ref<GameSoundPlayer> _soundPlayer;

  int _id = -1;
  CharacterSizeType _sizeType = CharacterSizeType::None;
  bool _isDisplayInPhone = false;
  std::optional<LevelCharacterClothingHandler> _clothingHandler;
  std::optional<LevelCharacterInteractionHandler> _interactionHandler;
  LevelCharacterAnimator _animator{*this};
  std::vector<CShapeSpineUtils::Config> _generatedCShapeConfigs;
  int _lastUpdateCShapeFrame = -1;
  Ref<LevelCAHandlerBase> _caEmojisHandler;
  Ref<LevelHintBubble> _hintBubble;
};

}  // namespace game
