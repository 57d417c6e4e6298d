#pragma once

#include "game/behaviours/doors/level_door.h"

namespace engine {
class Animation;
class Skeleton;
class TrackEntry;
}  // namespace engine

namespace game {

/// A door that swings: its rig has "open", "close", "open_idle" and "close_idle". It ignores taps while it moves.
/// `OnDoorChangeStateAction` comes at the start of an opening and at the end of a closing.
class LevelSpineDoor : public LevelDoor {
  ENGINE_TYPE(LevelSpineDoor);

 public:
  // Both with the state that the door is going to.
  Event<bool> OnBeginAnimationAction;
  Event<bool> OnEndAnimationAction;

  void ToggleState() override { PlayAnimation(); }
  // For staging a door: these make no sound, raise no event and drop nothing.
  void ForceState(bool isOpen);
  void ForceAnimation(bool isOpen);

  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  virtual void PlayAnimation();
  virtual void OnBeginAnimation() { OnBeginAnimationAction(_isOpen); }
  virtual void OnEndAnimation() { OnEndAnimationAction(_isOpen); }

  // Settings
  Ref<Skeleton> _skeletonAnimation;

  bool _isAnimationInProgress = false;

 private:
  /// Null, and logged, when the rig lacks it.
  Shared<const Animation> FindAnimation(std::string_view name) const;
  Shared<const Animation> FindSwing(bool isOpening) const { return FindAnimation(isOpening ? "open" : "close"); }
  Shared<TrackEntry> Play(Shared<const Animation> animation);
  void ComeToRest();
  void FinishSwing();
};

}  // namespace game
