/*
 * Keeps a seat on a wire by working in x and asking the move area for the height that belongs to
 * it. OnCreate takes the x limits from the move area's rectangle. After that a drag, stepped once
 * a frame by SyncPosition, and a ride, tweened by AnimateToClosestSide, both get their height from
 * EvaluateYPosition. Loading puts the saved position back as it is, without asking the wire.
 */
#include "game/content/treetop/level_zipline_seat.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/content/treetop/level_zipline_seat_move_area.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"

namespace game {

REGISTER_COMPONENT(LevelZiplineSeat, DragDropItemBase, _moveArea, _soundPlayer);

namespace {

/// The share of the gap to the pointer that is closed, per second.
constexpr float kFollowRate = 15;
constexpr float kRideSeconds = 1;

}  // namespace

void LevelZiplineSeat::OnCreate() {
  DragDropItemBase::OnCreate();
  _useSmoothOffset = _useDragPositionOffset = true;
  // Read once, in world units: moving or resizing the rectangle later does not change how far the
  // seat goes.
  const Ref<RectTransform> rect = _moveArea->GetObject().GetComponent<RectTransform>();
  if (!rect) return Log::Error("No RectTreansform on Move Area!");
  const Bounds bounds = rect->GetWorldBounds();
  _minXPosition = bounds.GetMin().x;
  _maxXPosition = bounds.GetMax().x;
}

void LevelZiplineSeat::OnBeginDragInternal(const PointerEvent& event) {
  DragDropItemBase::OnBeginDragInternal(event);
  PlaySound();
}

Routine LevelZiplineSeat::SyncPosition() {
  _isDragging = true;
  const Vector2 grab = GetPointerPosition() - GetObject().GetPosition();
  // Keeps the grabbed spot under the pointer. An ignored axis uses 0, so on that axis the seat's
  // own position heads for the pointer.
  const Vector2 grabOffset{IgnoreXDragOffset ? 0 : grab.x, IgnoreYDragOffset ? 0 : grab.y};
  while (allowChangePosition) {
    const Vector2 pointer = GetPointerPosition();
    const Vector2 current = GetObject().GetPosition();
    const Vector2 target = GetDragPositionForThisFramePreModifications(pointer - grabOffset + _fixedOffset);
    // At 60 frames a second this closes 15 / 60 = 0.25 of the gap each frame. The clamp stops a
    // frame longer than 1/15 s from overshooting the pointer.
    Vector2 position = current + (target - current) * Clamp(kFollowRate * Time::GetDelta(), 0.0f, 1.0f);
    if (_clampPositionDistance > 0) {
      const float distance = Distance(position, _initialPosition);
      if (distance > _clampPositionDistance) {
        // Only x is pulled back, because the height is worked out from x below. With a limit of 5
        // and an offset of (6, 8), the distance is 10 and the direction 0.6, so x moves back by 3.
        const float direction = distance > 0.00001f ? (position.x - _initialPosition.x) / distance : 0;
        position.x -= direction * (distance - _clampPositionDistance);
      }
    }
    if (_freezeX) position.x = current.x;
    const float x = Clamp(position.x, _minXPosition, _maxXPosition);
    GetObject().SetPosition3D({GetDragPositionForThisFramePostModifications({x, _moveArea->EvaluateYPosition(x)}), 0});
    OnSyncPosition(pointer);
    co_await NextFrame();
  }
}

void LevelZiplineSeat::OnPointerClickInternal(const PointerEvent&) { AnimateToClosestSide(); }

void LevelZiplineSeat::AnimateToClosestSide() {
  SetEnabled(false);
  const float x = GetObject().GetPosition().x;
  // With ends at -4 and 6, a seat at 3 is 7 from the left and 3 from the right, so it rides to -4.
  const float target = std::abs(x - _minXPosition) > std::abs(x - _maxXPosition) ? _minXPosition : _maxXPosition;
  Tween::MoveX(GetObject(), target, kRideSeconds)
      .OnUpdate(this,
                [this](float) {
                  // The tween drives x alone, so each update reads x back and sets the height to
                  // match.
                  const Vector3 position = GetObject().GetPosition3D();
                  GetObject().SetPosition3D({position.x, _moveArea->EvaluateYPosition(position.x), position.z});
                })
      .OnComplete(this, [this] { SetEnabled(true); });
  PlaySound();
}

void LevelZiplineSeat::PlaySound() { PlaySoundThrough(_soundPlayer, "Zipline_Wire_Z2B3L1"); }

PersistentData LevelZiplineSeat::GetPersistentData() {
  return PDUtils::AddData({}, LevelItemPD{.position = GetObject().GetPosition()});
}

void LevelZiplineSeat::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (const auto saved = PDUtils::TryGetData<LevelItemPD>(allData)) GetObject().SetPosition3D({saved->position, 0});
}

}  // namespace game
