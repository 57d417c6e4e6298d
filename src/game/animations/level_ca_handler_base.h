#pragma once

#include "game/animations/level_ca_config.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace engine {
class TrackEntry;
struct AnimationEvent;
}  // namespace engine

namespace game {

class ICATarget;
class LevelItem;

/// Offers contextual animations to whoever holds, stands on, rests on or is its object. See docs/animations.md.
class LevelCAHandlerBase : public Component, public ILevelSpawnDuringGameplay {
  ENGINE_TYPE(LevelCAHandlerBase);

 public:
  // Each is raised by the function of its name.
  Event<LevelCAHandlerBase&, ICATarget&> OnAddedToTargetAction;
  Event<LevelCAHandlerBase&, ICATarget&> OnRemovedFromTargetAction;
  Event<LevelCAHandlerBase&, ICATarget&, const LevelCAConfig&> OnAnimationBeginAction;
  Event<LevelCAHandlerBase&, ICATarget&, const LevelCAConfig&, TrackEntry&> OnAnimationPostBeginAction;
  Event<LevelCAHandlerBase&, ICATarget&> OnAnimationEndAction;
  Event<LevelCAHandlerBase&, ICATarget&, TrackEntry&, const AnimationEvent&> OnAnimationEventAction;
  Event<LevelCAHandlerBase&, ICATarget&, LevelItem&> OnItemDetachedFromTargetAction;
  Event<LevelCAHandlerBase&, ICATarget&, LevelItem&> OnItemAddedToTargetAction;

  /// The page that the menu last showed for it.
  int HudPageIndex = 0;

  // What it offers

  /// In the menu's order.
  virtual LevelCAConfigs GetAnimations() = 0;
  /// Also those that only some levels allow: the menu's pictures are made for all of them.
  virtual LevelCAConfigs GetAllAnimations() { return GetAnimations(); }
  /// The folder of its animations and thumbs.
  virtual std::string GetFolderName() const = 0;
  /// Whether it may be among the target's handlers at all.
  virtual bool IsValidForTarget(ICATarget& target) const = 0;
  /// Whether the menu may show it now.
  virtual bool IsRelevantForTarget(ICATarget&) { return true; }
  /// The menu shows the highest.
  virtual int GetPriority() const { return 0; }
  /// Negative when this one has the higher priority.
  int CompareTo(const LevelCAHandlerBase& other) const { return other.GetPriority() - GetPriority(); }
  /// Tells it from its neighbours in a save.
  virtual std::string GetHandlerName() const { return std::string(GetType().GetName()); }
  virtual bool IsMainCharacterAnimation() const { return true; }
  virtual bool ShouldReturnToIdleAnimationAtEndOfAnimation() const { return true; }

  /// A loop that takes the place of the target's idle for as long as it has this handler. Empty for none.
  virtual std::string GetLockedAnimationName() const { return {}; }
  virtual bool IsLockedToTarget() const { return !GetLockedAnimationName().empty(); }
  virtual bool CanTargetHoldItemsWhileLockedToTarget() const { return false; }

  // Its pictures in the menu. Null keeps the usual one.

  virtual Shared<Sprite> TryOverrideConfigThumb(int /*configIndex*/) const { return nullptr; }
  virtual Shared<Sprite> TryOverrideMainThumb() const { return nullptr; }
  virtual Shared<Sprite> TryOverridePanelSprite() const { return nullptr; }
  /// The picture on the menu's button, and where it lies unless it is overridden.
  Shared<Sprite> GetPanelMainThumb() const;
  std::string GetMainThumbPath() const;

  // News from a target. An override calls its base first.

  virtual void OnAddedToTarget(ICATarget& target);
  virtual void OnRemovedFromTarget(ICATarget& target);
  virtual void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config);
  virtual void OnAnimationPostBegin(ICATarget& target, const LevelCAConfig& config, TrackEntry& entry);
  /// Not between two of its own entries.
  virtual void OnAnimationEnd(ICATarget& target);
  virtual void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event);
  virtual void OnItemDetachedFromTarget(ICATarget& target, LevelItem& item);
  virtual void OnItemAddedToTarget(ICATarget& target, LevelItem& item);

  void OnSpawnDuringGameplay() override { EnsureInit(); }
  void EnsureInit();

 protected:
  void OnCreate() override;
  virtual void OnLevelPostInit() { EnsureInit(); }
  /// Once, for set-up that needs a finished level.
  virtual void Init() {}

 private:
  bool _didInit = false;
};

}  // namespace game
