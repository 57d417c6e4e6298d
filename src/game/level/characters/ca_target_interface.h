#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class TrackEntry;
}

namespace game {

class LevelCAHandlerBase;
struct LevelCAConfig;
struct LevelCAPD;

ENGINE_ENUM(CAPlayType, None, PlayingNormalAnimation, PlayingAlternateIdle);

using LevelCAHandlers = std::vector<Ref<LevelCAHandlerBase>>;

/// A component that plays contextual animations: a character or an animal. See docs/animations.md.
class ICATarget {
 public:
  /// What `AddCAHandlers` found.
  struct AddedHandlers {
    LevelCAHandlers handlers;
    bool isAtLeastOneRelevant = false;
  };

  virtual ~ICATarget() = default;

  // What a target provides

  virtual SceneObject& GetTransform() const = 0;
  /// While it is dragged, falling or landing.
  virtual bool IsMoving() const = 0;
  virtual void SetMoving(bool isMoving) = 0;
  /// Never null.
  virtual Shared<TrackEntry> SetAnimation(std::string_view animationName, bool loop, bool ensureRequiredTextures,
                                          int trackIndex) = 0;
  virtual void ReturnToIdleAnimation() = 0;
  virtual void OnBeforePlayContextualAnimation() = 0;
  virtual void OnAddedCAHandlerWithLockedAnimation(LevelCAHandlerBase& handler) = 0;
  /// False for a handler that stays whether it is valid or not.
  virtual bool ShouldIncludeInEnsureCheck(LevelCAHandlerBase& handler) = 0;

  // Playing

  void PlayContextualAnimation(LevelCAHandlerBase& handler, Shared<LevelCAConfig> animationConfig,
                               CAPlayType playType = CAPlayType::PlayingNormalAnimation);
  /// To the entry's alternate idle if it has one.
  void ReturnToIdleAnimationInternal(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config);

  // Gaining and losing handlers. Only those that update the game lock the target, tell the handlers and the menu.

  /// Without any check.
  void AddCAHandler(LevelCAHandlerBase& handler);
  /// Those of the object that are enabled, valid and new.
  AddedHandlers AddCAHandlers(SceneObject& object);
  void AddCAHandlersAndUpdateGame(SceneObject& object);
  /// Gives those that it removed.
  LevelCAHandlers RemoveCAHandlers(SceneObject& object);
  void RemoveCAHandlersAndUpdateGame(SceneObject& object, bool playIdleAnimation = true);
  /// Silently drops the handlers that are gone or no longer valid.
  void EnsureContextualAnimationTypes();
  /// By ascending priority, and then as they were added. The menu shows the last.
  LevelCAHandlers GetRelevantHandlers();

  // Saving

  LevelCAPD CreatePersistentData() const;
  /// What resumes the saved entry, to be called at post-init. Empty when there is nothing to resume.
  Callback<> GetApplyPersistentDataAction(const PersistentData& allData, const SceneObjectMap& sceneObjects);

  /// In the order in which they were added.
  LevelCAHandlers CAHandlers;
  Ref<LevelCAHandlerBase> LockedCAHandler;
  Ref<LevelCAHandlerBase> CurrentCAHandler;
  Shared<LevelCAConfig> CurrentCAConfig;
  CAPlayType CurrentCAPlayType = CAPlayType::None;
  /// Counts the plays, so that the callbacks of one that was replaced do nothing.
  int ContexualAnimationCounter = 0;

 private:
  Owner AsOwner() { return dynamic_cast<Object*>(this); }
  void WatchEntry(TrackEntry& entry, bool isLooping, LevelCAHandlerBase& handler, const Shared<LevelCAConfig>& config);
  void OnCompletedOnce(Ref<LevelCAHandlerBase> handler, Shared<LevelCAConfig> config);
  void EndContextualAnimation();
};

}  // namespace game
