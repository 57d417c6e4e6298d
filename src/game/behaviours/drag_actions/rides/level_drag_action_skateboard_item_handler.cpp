/*
 * Holds a dragged board to the ramp it touches and lets it roll once it is released. OnTargetEnter
 * stores the ramp and starts the routine that follows the pointer; the end of the drag puts Slide
 * in its place, under the same handle. Slide asks the ramp for a new point each frame until there
 * is none, and then drops the board. A set _currentRamp marks a ride in progress, and StopRiding
 * is where it is cleared.
 */
#include "game/behaviours/drag_actions/rides/level_drag_action_skateboard_item_handler.h"

#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelDragActionSkateboardItemHandler, LevelDragActionItemHandlerCore, _skateboardSprite,
                   _skateboardDropArea);

void LevelDragActionSkateboardItemHandler::OnCreate() {
  LevelDragActionItemHandlerBase::OnCreate();
  LevelItem& board = GetMyLevelItem();
  board.SetUseDragPositionOffset(false);
  // After the search for targets, which sees where the finger has pulled it: a long pull takes it off the ramp.
  board.OnSyncPositionAction.Add(this, [this] {
    if (_closestPosition) GetObject().SetPosition(*_closestPosition);
  });
  // True from the moment a ramp is entered until StopRiding, so a release in that time is left to
  // Slide.
  board.OverrideOnDropBehaviorAction.Add(this, [this] { return static_cast<bool>(_currentRamp); });
  _skateboardDropArea->OnItemEndDropAction.Add(this, &LevelDragActionSkateboardItemHandler::OnItemDropOnSkateboard);
  LevelManager::WhenPostInit(this, &LevelDragActionSkateboardItemHandler::OnLevelPostInit);
}

void LevelDragActionSkateboardItemHandler::OnLevelPostInit() {
  // Gives a rider that is on the board when the level starts the same scale and position as one
  // dropped later.
  if (const auto rider = _skateboardDropArea->GetFirstChildItem()) OnItemDropOnSkateboard(*rider);
}

void LevelDragActionSkateboardItemHandler::OnItemDropOnSkateboard(LevelItem& item) {
  item.GetObject().SetLocalScale(1);
  item.GetObject().SetLocalPosition({});
}

void LevelDragActionSkateboardItemHandler::OnBeginDrag() {
  // It may have been caught while rolling.
  if (_currentRamp) StopRiding();
  LevelDragActionItemHandlerBase::OnBeginDrag();
}

void LevelDragActionSkateboardItemHandler::OnTargetEnter(LevelRamp& ramp) {
  // The first ramp wins: another one touched meanwhile must not replace it halfway through a ride.
  if (_currentRamp) return;
  GetMyLevelItem().SetSortingOrder(LevelItem::SortingOrderType::Default);
  _currentRamp = ramp;
  RestartRoutine(_ride, UpdateTransformByRampSlope());
}

void LevelDragActionSkateboardItemHandler::OnTargetExit(Ref<LevelRamp> ramp, ExitReasonType reason) {
  // Leaving a ramp that was ignored on entry must not end the ride on the one that is held.
  if (ramp != _currentRamp) return;
  // The ramp stays set here, because Slide still reads it.
  if (ramp && reason == ExitReasonType::EndDrag) return RestartRoutine(_ride, Slide());
  if (reason == ExitReasonType::WhileDrag) GetMyLevelItem().SetSortingOrder(LevelItem::SortingOrderType::Dragging);
  ExitFromRamp();
}

Routine LevelDragActionSkateboardItemHandler::UpdateTransformByRampSlope() {
  auto point = _currentRamp->GetAngleAndClosestPointOfRamp(GetMyLevelItem().GetPointerPosition());
  // The board may still be levelling out after its last exit, and that tween would work against
  // the new one.
  _turn.Cancel();
  _turn = Tween::Rotate(this, point.angle, RAMP_ENTERING_DURATION);
  _move = Tween::Move(this, point.position, RAMP_ENTERING_DURATION);
  // _closestPosition stays empty for this 0.1 s, so the sync callback does not overrule the move
  // onto the ramp.
  co_await Seconds(RAMP_ENTERING_DURATION);
  while (_currentRamp) {
    point = _currentRamp->GetAngleAndClosestPointOfRamp(GetMyLevelItem().GetPointerPosition());
    _closestPosition = point.position;
    PlaceOnRamp(point.position, point.angle);
    co_await NextFrame();
  }
}

Routine LevelDragActionSkateboardItemHandler::Slide() {
  LevelItem& board = GetMyLevelItem();
  const std::string rider = board.GetPDSceneObjectGuid();
  board.SetSortingOrder(LevelItem::SortingOrderType::Default);
  std::optional point = _currentRamp->StartFalling(
      rider, GetObject().GetPosition(), {this, &LevelDragActionSkateboardItemHandler::OnChangeDirectionOfSlide});
  while (point) {
    PlaceOnRamp(point->position, point->angle);
    co_await NextFrame();
    // The ramp steps on from where the board is now, so the position set by PlaceOnRamp feeds the
    // next step.
    point = _currentRamp->GetNextPointWhileFalling(rider, GetObject().GetPosition());
    // A rider can be dropped on only where the ramp is nearly level: an angle of 9 leaves the area
    // on, while -12 counts as 12 and turns it off.
    if (point) _skateboardDropArea->SetEnabled(std::abs(point->angle) < MAX_ANGLE_TO_ENABLE_DROP_AREA);
  }

  board.CancelAllTweens();
  // The ride took the place of the release, which would have shrunk it back.
  GetObject().SetLocalScale(board.GetDefaultScaleForCurrentFlipState());
  // A ramp that names no place to leave it on lets the board fall onto what is below.
  if (const Ref<LevelDropArea> area = _currentRamp->GetDropArea()) {
    board.DropOnDropArea(*area);
    ExitFromRamp();
  } else {
    FallFromRamp();
  }
}

void LevelDragActionSkateboardItemHandler::PlaceOnRamp(Vector2 position, float angle) {
  // A tween still running would go on writing over the values set below.
  _move.Cancel();
  _turn.Cancel();
  GetObject().SetRotation(angle);
  GetObject().SetPosition(position);
}

void LevelDragActionSkateboardItemHandler::OnChangeDirectionOfSlide(bool isRTL) {
  // Sprite and drop area are mirrored together, so the rider turns with the board: x is 1 for true
  // and -1 for false.
  const Vector2 scale(isRTL ? 1 : -1, 1);
  _skateboardSprite->SetLocalScale(scale);
  _skateboardDropArea->GetObject().SetLocalScale(scale);
}

void LevelDragActionSkateboardItemHandler::StopRiding() {
  _currentRamp = nullptr;
  _closestPosition.reset();
  _ride.Stop();
  _move.Cancel();
  _turn.Cancel();
  // Slide may have left the area off on a steep stretch.
  _skateboardDropArea->SetEnabled(true);
}

void LevelDragActionSkateboardItemHandler::ExitFromRamp() {
  StopRiding();
  // Has to follow StopRiding, which would cancel this tween.
  _turn = Tween::Rotate(this, 0, RAMP_EXITING_DURATION);
}

void LevelDragActionSkateboardItemHandler::FallFromRamp() {
  ExitFromRamp();
  GetMyLevelItem().PerformBasicDrop();
}

}  // namespace game
