/*
 * Keeps a folding board's looks and behaviour in step with one flag, _isOpen. A tap flips it
 * through ChangeState and a load restores it; both end in SyncState, which sets pose, position,
 * drop area, bottom width and shape from the flag. Only the tap plays the folding animation and
 * the sound, while a load jumps straight to the idle pose.
 */
#include "game/content/toys/level_board_game_board.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"

namespace game {

REGISTER_COMPONENT(LevelBoardGameBoard, LevelItem, _skeletonAnimation, _openCShape, _closeCShape, _dropArea,
                   _gameSoundPlayer);

void LevelBoardGameBoard::OnPointerClickInternal(const PointerEvent&) { ChangeState(); }

void LevelBoardGameBoard::ChangeState() {
  _isOpen = !_isOpen;
  SyncState(false);
}

void LevelBoardGameBoard::SyncState(bool snap) {
  // Both go off first, so that just the one chosen at the end is active.
  _openCShape->SetActive(false);
  _closeCShape->SetActive(false);

  const Shared<const Animation> idle =
      _skeletonAnimation->FindAnimation(_isOpen ? OPEN_IDLE_ANIMATION_NAME : CLOSE_IDLE_ANIMATION_NAME);
  if (!idle) return WenzoUtils::LogErrorWithInfo(GetObject().GetName() + " idleAnimation is null!", this);
  const float targetX = _isOpen ? SPINE_OPENED_X_POSITION : SPINE_CLOSED_X_POSITION;
  SceneObject& skeleton = _skeletonAnimation->GetObject();

  if (snap) {
    const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(TRACK_INDEX, idle, false);
    // Without a mix the idle pose is there at once, instead of blending in from the pose before.
    entry->SetMixDuration(0);
    skeleton.SetLocalPosition({targetX, skeleton.GetLocalPosition().y});
    // As after the animation: a closed board takes no pieces.
    SetDropAreaOpen(_isOpen);
  } else {
    const Shared<const Animation> transition =
        _skeletonAnimation->FindAnimation(_isOpen ? OPEN_ANIMATION_NAME : CLOSE_ANIMATION_NAME);
    if (!transition) return WenzoUtils::LogErrorWithInfo(GetObject().GetName() + " animation is null!", this);
    _gameSoundPlayer->Play(_isOpen ? "Board Game Open" : "Board Game Close", false, 1);
    Tween::MoveLocalX(skeleton, targetX, kSlideSeconds);
    const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(TRACK_INDEX, transition, false);
    // Waits on the same track until the transition is over.
    _skeletonAnimation->QueueAnimation(TRACK_INDEX, idle, false);
    // Opening lets pieces on only after the animation, while closing drops them at once.
    if (_isOpen) {
      // The flag is read when the animation completes, not when it starts, so a tap in between
      // can't enable the area of a board that is shut again.
      entry->OnComplete.Add(this, [this] { SetDropAreaOpen(_isOpen); });
    } else {
      SetDropAreaOpen(false);
    }
  }

  _bottomWidth = _isOpen ? 0 : kClosedBottomWidth;
  SceneObject& shapeObject = _isOpen ? *_openCShape : *_closeCShape;
  shapeObject.SetActive(true);
  SetCShape(shapeObject.GetComponent<CShape>(), true);
}

void LevelBoardGameBoard::SetDropAreaOpen(bool isOpen) {
  _dropArea->SetEnabled(isOpen);
  if (!isOpen) _dropArea->ReleaseItems();
}

PersistentData LevelBoardGameBoard::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelBoardGameBoardPD{_isOpen});
}

void LevelBoardGameBoard::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelBoardGameBoardPD>(allData);
  // A board with no saved record keeps the open state it starts with.
  if (!saved) return;
  _isOpen = saved->isOpen;
  SyncState(true);
}

}  // namespace game
