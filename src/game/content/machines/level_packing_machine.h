#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
struct AnimationEvent;
class TrackEntry;
}  // namespace engine

namespace game {

class LevelConveyorDropArea;
class LevelDropArea;
class LevelItem;

/// Stands at the end of a conveyor: pulls in each item that the belt brings, works it through one cycle, and drops it
/// onto its output. Items that come while it works wait their turn.
class LevelPackingMachine : public Component {
  ENGINE_TYPE(LevelPackingMachine);

 public:
  bool IsInProgress() const { return _isInProgress; }
  const std::vector<Ref<LevelItem>>& GetQueue() const { return _queue; }

 private:
  void OnCreate() override;
  void OnConveyorItemStopMoving(LevelConveyorDropArea& conveyor, LevelItem& item);
  void OnConveyorItemPickUp(LevelItem& item);
  void HandleItem(LevelItem& item);
  void HandleNextInQueue();
  void HandleSpineAnimationEvent(const Shared<TrackEntry>& entry, const AnimationEvent& event);
  void DropCurrentItemIfExists();
  LevelDropArea& FindLandingArea(LevelItem& item) const;

  // Settings
  Ref<LevelConveyorDropArea> _conveyorDropArea;
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<SceneObject> _itemParent;
  Ref<LevelDropArea> _targetDropArea;

  Ref<LevelItem> _currentLevelItem;
  bool _isInProgress = false;
  std::vector<Ref<LevelItem>> _queue;
};

}  // namespace game
