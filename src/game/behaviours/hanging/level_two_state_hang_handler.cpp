/*
 * Switches an item between its folded and hanged children, and keeps the item's touch shape and
 * renderer in step with the one shown. Init picks the first look from where the item is, a drag
 * picks the next, and TrySetFoldedState folds an item that ends up loose. All of them go through
 * SetState, so the stored state and the active child agree.
 */
#include "game/behaviours/hanging/level_two_state_hang_handler.h"

#include "engine/render/renderer.h"
#include "framework/utils/logging.h"
#include "game/level/characters/character_hand_type.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelTwoStateHangHandler, LevelHangHandler, _hanged, _folded);

void LevelTwoStateHangHandler::OnCreate() {
  LevelHangHandler::OnCreate();
  LevelManager::OnPostInitAction.Add(this, &LevelTwoStateHangHandler::Init);
}

void LevelTwoStateHangHandler::Init() {
  if (_levelItem->IsAboutToBeDestroyed()) return;
  RebuildShapes();
  const bool dangles = IsInSomeHand(_levelItem->GetMyItemOnCharacterType()) && !ChangeToHangedStateOnlyWhenHangable;
  // A hook outweighs the flag: with ChangeToHangedStateOnlyWhenHangable set, an item in a hand
  // starts folded, but on a hook it starts hanged.
  SetState(dangles || IsChildOfHook() ? StateType::Hanged : StateType::Folded);
  // Lowers the item below the hand by the vertical extent of its bounds. SetState has to come
  // first, since it gives the item the renderer of the hanged look, which is measured here.
  if (dangles) GetObject().SetLocalPosition3D({0, -_levelItem->GetMyRenderer()->GetBounds().extents.y, 0});
}

void LevelTwoStateHangHandler::RebuildShapes() {
  // Both looks are prepared, the hidden one too, so that SetState can swap to either later.
  for (const Ref<CShape>& shape : {_hanged, _folded}) {
    shape->PerformOnCreateIfNeeded();
    shape->Init();
  }
}

void LevelTwoStateHangHandler::SetState(StateType stateType, bool whileDragging) {
  // The state begins as None, so the first valid call gets past this test and sets both children,
  // whichever of them was active before.
  if (stateType == _currentStateType) return;
  // None is refused before anything is stored, so a bad call leaves the current look as it was.
  if (stateType != StateType::Hanged && stateType != StateType::Folded)
    return Utils::LogNoCaseFound("stateType", stateType);

  _currentStateType = stateType;
  const auto [shown, hidden] =
      stateType == StateType::Hanged ? std::pair(_hanged, _folded) : std::pair(_folded, _hanged);
  hidden->GetObject().SetActive(false);
  shown->GetObject().SetActive(true);

  // During a drag the event system is locked to the touch shape. It is released while the old
  // shape is still the current one, then locked to the new one; otherwise the lock would stay on a
  // hidden child.
  if (whileDragging) _levelItem->UnlockEventSystemFromCurrentCShape();
  _levelItem->SetCShape(shown, true);
  if (whileDragging) _levelItem->LockEventSystemToCurrentCShape();
  if (const auto renderer = shown->GetComponent<Renderer>()) _levelItem->SerRenderer(renderer);
}

bool LevelTwoStateHangHandler::TrySetFoldedState() {
  const bool isHeld = _levelItem->GetMyItemOnCharacterType() != ItemOnCharacterType::None;
  if (_currentStateType == StateType::Folded || currentArea || isHeld || _levelItem->IsAboutToBeDestroyed())
    return false;
  SetState(StateType::Folded);
  return true;
}

bool LevelTwoStateHangHandler::TryHangOnConsumer(ILevelConsumer& consumer) {
  return !_levelItem->HasLevelItemsOnSelf() && LevelHangHandler::TryHangOnConsumer(consumer);
}

void LevelTwoStateHangHandler::OnBeginDrag(const PointerEvent& event) {
  LevelHangHandler::OnBeginDrag(event);
  // The hook is left in either case, but the look stays during a basic drop: that drop can follow
  // a fold, which unfolding here would undo.
  if (_levelItem->IsPerformingBasicDrop() || _levelItem->HasLevelItemsOnSelf()) return;
  SetState(ChangeToHangedStateOnlyWhenHangable ? StateType::Folded : StateType::Hanged, true);
}

void LevelTwoStateHangHandler::OnEndDrag() {
  if (currentArea) SetState(StateType::Hanged);
}

}  // namespace game
