/*
 * Turns a bank note into a ticket in a chain of tweens: the slot checks the item and calls
 * Operate, whose end starts SwallowNote, whose end calls SpawnTicket. The note belongs to the
 * machine from Operate on and is destroyed once it has been drawn in.
 */
#include "game/content/station/level_tickets_machine.h"

#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"
#include "game/level/tags/level_tags.h"

namespace game {

REGISTER_COMPONENT(LevelTicketsMachine, LevelConsumerAreaBase, _spawner, _prefab, _entryPoint, _spawnPoint);
REGISTER_COMPONENT(LevelTicketsMachineSlot, LevelConsumerAreaBase, _ticketsMachine);

namespace {

constexpr float kMoveSeconds = 0.25f;
constexpr float kPauseSeconds = 0.25f;
/// How far above the slot the note is drawn in, and so out of sight.
constexpr float kSwallowHeight = 1.5f;
constexpr int kSortingOrderInSlot = 3;
constexpr int kSortingOrderInside = 1;

}  // namespace

void LevelTicketsMachine::Operate(LevelItem& note) {
  // Tweens left over from the drop would pull against the move and the scaling started below.
  Tween::CancelAll(note);
  note.SetSortingOrder(kSortingOrderInSlot);
  note.GetObject().SetParent(GetObject());
  Tween::Scale(note, 1, kMoveSeconds);
  // The callback keeps a Ref and tests it, since the note may be gone by the time the move ends;
  // in that case the chain stops and no ticket is printed.
  Tween::Move(note, _entryPoint->GetPosition(), kMoveSeconds).OnComplete(this, [this, note = Ref<LevelItem>(note)] {
    if (note) SwallowNote(note);
  });
}

void LevelTicketsMachine::SwallowNote(Ref<LevelItem> note) {
  note->SetSortingOrder(kSortingOrderInside);
  // The note takes 0.25 seconds to reach the slot, pauses for 0.25 and rises for 0.25, so the
  // ticket comes about 0.75 seconds after the drop.
  Tween::Move(note, _entryPoint->GetPosition() + Vector2(0, kSwallowHeight), kMoveSeconds)
      .Delay(kPauseSeconds)
      .OnStart(this, [] { SoundManager::instance->Play("Print Train Ticket"); })
      .OnComplete(this, [this, note] {
        if (note) LevelUtils::DestroyLevelItem(note, false);
        SpawnTicket();
      });
}

void LevelTicketsMachine::SpawnTicket() {
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(LevelSpawn::TryGetSpawn(_prefab), _spawnPoint->GetPosition(),
                                                         nullptr, MAX_TICKETS, true);
  if (!spawn) return;
  if (const Ref<LevelItem> ticket = spawn->GetComponent<LevelItem>()) ticket->PerformBasicDrop();
  NotifySpawnDuringGameplay(spawn->GetObject());
}

// True only once the note has been handed to the machine. An item without tags, or one that fails
// either test, is refused with false.
bool LevelTicketsMachineSlot::TryLevelItemDropInteraction(LevelItem& item) {
  const Ref<LevelTagHandler> tags = item.GetComponent<LevelTagHandler>();
  if (!tags || !LevelUtils::CanItemInteractWithConsumer(item, *this) ||
      !LevelTagUtils::PerformTest(LevelTagTestType::Equal, {LevelTagType::Currency_Bill_Single}, tags->GetTags())) {
    return false;
  }
  _ticketsMachine->Operate(item);
  return true;
}

}  // namespace game
