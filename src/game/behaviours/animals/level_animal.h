#pragma once

#include "game/behaviours/food/level_eater.h"
#include "game/level/characters/ca_target_interface.h"
#include "game/level/items/level_living_being.h"
#include "game/level/items/level_simple_consumer_item_base.h"

namespace engine {
class Skeleton;
struct AnimationEvent;
}  // namespace engine

namespace game {

/// A pet. It stands on the floor, sits on furniture, dangles when carried, fidgets, eats and does tricks.
class LevelAnimal : public LevelSimpleConsumerItemBase, public ILevelEater, public ICATarget, public ILevelLivingBeing {
  ENGINE_TYPE(LevelAnimal);

 public:
  static constexpr int kBodyTrack = 0;
  /// Eating and fidgeting, which anything new on the body's track ends.
  static constexpr int kOverlayTrack = 1;

  // These log a name that the rig lacks, and give an entry that never plays.
  Shared<TrackEntry> SetAnimation(std::string_view animationName, bool loop, int trackIndex = kBodyTrack);
  /// After what the track is playing.
  Shared<TrackEntry> AddAnimation(std::string_view animationName, bool loop, int trackIndex = kBodyTrack);

  void PlayProperIdleAnimation(bool smooth);
  void PlayStandingIdle();
  /// When smooth, it sits down first.
  void PlaySittingIdle(bool smooth);
  /// Half of the time, and never two at once.
  void TryPlayIdleRandomAnimation();
  void StopIdleRandomAnimations();

  bool TryEat(LevelEatableItemHandler& food) override;
  SceneObject& GetMouthTransform() const override { return *_mouthPoint; }

  SceneObject& GetTransform() const override { return GetObject(); }
  bool IsMoving() const override { return LevelItem::IsMoving(); }
  void SetMoving(bool isMoving) override { LevelItem::SetMoving(isMoving); }
  Shared<TrackEntry> SetAnimation(std::string_view animationName, bool loop, bool /*ensureRequiredTextures*/,
                                  int trackIndex) override {
    return SetAnimation(animationName, loop, trackIndex);
  }
  void ReturnToIdleAnimation() override { PlayProperIdleAnimation(true); }
  void OnBeforePlayContextualAnimation() override { StopIdleRandomAnimations(); }
  void OnAddedCAHandlerWithLockedAnimation(LevelCAHandlerBase&) override { StopIdleRandomAnimations(); }
  bool ShouldIncludeInEnsureCheck(LevelCAHandlerBase&) override { return true; }

  void OnBeginLand(Ref<LevelDropArea> area) override;
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;
  void OnBeginDragInternal(const PointerEvent& event) override;
  void OnEndDragInternal(const PointerEvent& event) override;
  void OnPointerClickInternal(const PointerEvent& event) override;

  /// What it does now and then while it idles.
  virtual std::span<const std::string_view> GetIdleAnimations() const = 0;
  virtual std::string_view GetRandomIdleAnimation() const;
  virtual void HandleSpineAnimationEvent(const Shared<TrackEntry>& entry, const AnimationEvent& event);

 private:
  Shared<TrackEntry> SetAddAnimationInternal(std::string_view animationName, bool loop, int trackIndex, bool add);
  void PlayIdleRandomAnimation();
  bool IsAboutToLandOnFloor() const;
  bool IsAtMouth(LevelItem& food);
  void Swallow(LevelItem& food);

  // Settings
  Ref<SceneObject> _mouthPoint;
  Ref<Skeleton> _skeletonAnimation;

  Tween _idleRandomAnimationDelay;
  /// Also while one is only pending.
  bool _isPlayingIdleRandomAnimation = false;
};

}  // namespace game
