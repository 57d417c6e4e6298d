/*
 * Makes sheets of paper on demand and sets them moving. A click and the start of a drag both go
 * through CreateNewPaper, then part ways: a click tweens the sheet to a spot below the stack and
 * ends with the sheet's own OnEndDrag, while a drag hands the event lock and the begin event to
 * the sheet. The dragged sheet is kept in one field until OnEndDrag passes the release on.
 */
#include "game/content/handouts/level_paper_stack.h"

#include "game/behaviours/drawing/level_paper.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/game_tweens.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelPaperStack, InteractableItem, _soundPlayer, _paperPrefab, _spawner);

namespace {
constexpr std::string_view kSound = "Paper Stack";
constexpr float kSlideDrop = 1;
constexpr float kSlideSpread = 1;
}  // namespace

Ref<LevelPaper> LevelPaperStack::CreateNewPaper() {
  const Ref<LevelSpawn> spawn =
      _spawner->TryInstantiate(_paperPrefab, GetObject().GetPosition(), nullptr, MAX_SHEETS, true, false);
  if (!spawn) {
    Log::Error("Spawn failed!");
    return nullptr;
  }
  NotifySpawnDuringGameplay(spawn->GetObject());
  const Ref<LevelPaper> paper = spawn->GetComponent<LevelPaper>();
  // The null is still returned after the log, so callers must test the result.
  if (!paper) Log::Error("No paper component!");
  return paper;
}

void LevelPaperStack::OnBeginDrag(const PointerEvent& event) {
  _currentDraggedPapaer = CreateNewPaper();
  if (!_currentDraggedPapaer) return;
  // From here on the finger moves the sheet, not the stack.
  RemoveFirst(*CShape::LockEventsToTheseShapes, GetMyCShape());
  _currentDraggedPapaer->LockEventSystemToCurrentCShape();
  _currentDraggedPapaer->OnBeginDrag(event);
  PlaySound();
}

void LevelPaperStack::OnEndDrag(const PointerEvent& event) {
  // The exchange empties the field before the call, so an end without a sheet does nothing.
  if (const Ref<LevelPaper> paper = std::exchange(_currentDraggedPapaer, nullptr)) paper->OnEndDrag(event);
}

void LevelPaperStack::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  const Ref<LevelPaper> paper = CreateNewPaper();
  if (!paper) return;
  const Vector2 stack = GetObject().GetPosition();
  // With the stack at (2, 3) the sheet lands at y 2, somewhere from x 1 to 3.
  const Vector2 to(stack.x + Random::Range(-kSlideSpread, kSlideSpread), stack.y - kSlideDrop);
  // It lands where it arrives, as a sheet that was let go there.
  GameTweens::JumpTo(*paper, to, SLIDE_SECONDS).OnComplete(paper, [paper, event] { paper->OnEndDrag(event); });
  PlaySound();
}

void LevelPaperStack::PlaySound() { _soundPlayer->Play(kSound, false, 1); }

}  // namespace game
