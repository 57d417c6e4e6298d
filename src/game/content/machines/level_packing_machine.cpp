/*
 * Takes items that come to rest on a conveyor through one work animation at a time and drops them
 * onto an output area. An item that stops while the machine is free goes straight to HandleItem;
 * otherwise it waits in _queue, first come, first served. The animation drives the rest: its
 * "Drop" event releases the current item, and its completion frees the machine and starts the next
 * one.
 */
#include "game/content/machines/level_packing_machine.h"

#include "engine/skeleton/animation.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "engine/tween/tween.h"
#include "game/level/areas/special/level_conveyor_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"
#include "game/level/queries/level_drop_area_query.h"

namespace game {

REGISTER_COMPONENT(LevelPackingMachine, Component, _conveyorDropArea, _skeletonAnimation, _itemParent, _targetDropArea);

namespace {

constexpr std::string_view kWorkAnimation = "work_loop";
constexpr float kPullInSeconds = 0.1f;

}  // namespace

void LevelPackingMachine::OnCreate() {
  _conveyorDropArea->OnItemStopMovingAction.Add(this, &LevelPackingMachine::OnConveyorItemStopMoving);
  _conveyorDropArea->OnItemPickUpAction.Add(this, &LevelPackingMachine::OnConveyorItemPickUp);
  _skeletonAnimation->OnEvent.Add(this, &LevelPackingMachine::HandleSpineAnimationEvent);
}

void LevelPackingMachine::OnConveyorItemStopMoving(LevelConveyorDropArea& conveyor, LevelItem& item) {
  if (!LevelManager::IsManagerPostLoadPersistentData()) return;
  if (item.GetCurrentDropArea().Get() != &conveyor) return Log::Error("LevelPackingMachine Something went wrong!");
  if (!_isInProgress) return HandleItem(item);
  // An item may report a stop more than once while it waits, but it holds only one place in the
  // queue.
  if (std::ranges::find(_queue, Ref<LevelItem>(item)) == _queue.end()) _queue.emplace_back(item);
}

void LevelPackingMachine::OnConveyorItemPickUp(LevelItem& item) { std::erase(_queue, Ref<LevelItem>(item)); }

void LevelPackingMachine::HandleItem(LevelItem& item) {
  // Without its cycle the machine would swallow the item and never be free again.
  if (!_skeletonAnimation->FindAnimation(kWorkAnimation)) {
    return Log::Error("No [{}] animation on [{}]", kWorkAnimation, GetObject().GetName());
  }
  _isInProgress = true;
  _currentLevelItem = item;
  item.DetachFromParentIfExists();
  item.GetObject().SetParent(*_itemParent);
  // Extents are half sizes, so this is one full sprite height downwards: extents.y of 0.5 gives
  // -1. The offset is local to _itemParent, which is why the item is reparented first.
  const float sink = -2 * item.GetSpriteLocalBounds().extents.y;
  Tween::MoveLocal(item, {0, sink}, kPullInSeconds);
  _skeletonAnimation->SetAnimation(0, kWorkAnimation)->OnComplete.Add(this, [this] {
    // Cleared before the next item is taken, because HandleItem sets it again. In the other order
    // the flag would be false during the next cycle, and its "Drop" event would be ignored.
    _isInProgress = false;
    HandleNextInQueue();
  });
}

void LevelPackingMachine::HandleNextInQueue() {
  // One that was taken away or destroyed while it waited gives its turn to the next.
  while (!_queue.empty()) {
    const Ref<LevelItem> next = _queue.front();
    _queue.erase(_queue.begin());
    if (next) return HandleItem(*next);
  }
}

void LevelPackingMachine::HandleSpineAnimationEvent(const Shared<TrackEntry>& /*entry*/, const AnimationEvent& event) {
  if (event.name == "Drop") DropCurrentItemIfExists();
}

void LevelPackingMachine::DropCurrentItemIfExists() {
  if (!_isInProgress || !_currentLevelItem) return;
  LevelItem& item = *_currentLevelItem;
  // The player may have pulled it out already.
  if (item.GetObject().GetParent().Get() != _itemParent.Get()) return;
  LevelDropArea& area = FindLandingArea(item);
  const Vector2 from = item.GetObject().GetPosition();
  const float x = area.GetXPositionOnDropArea(from.x, item);
  item.FallToPositionOnDropArea(area, from, x, area.GetObject().GetPosition().y, false);
  // With this cleared, a second "Drop" event in the same cycle does nothing.
  _currentLevelItem = nullptr;
}

LevelDropArea& LevelPackingMachine::FindLandingArea(LevelItem& item) const {
  // What already lies on the output takes the next one on top.
  for (const Ref<LevelDropArea>& area : _targetDropArea->GetComponentsInChildren<LevelDropArea>()) {
    // The search also returns the output itself. It is skipped so that it serves only as the
    // fallback, after no area lying on it has passed the tests.
    if (area == _targetDropArea) continue;
    if (LevelDropAreaQuery::PerformBasicTests(*area, item, area->GetWorldXBounds(), item.GetBottomXWorldBounds())) {
      return *area;
    }
  }
  return *_targetDropArea;
}

}  // namespace game
