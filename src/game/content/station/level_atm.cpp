/*
 * A tap plays the dispensing sound, and a timer set from that sound then spawns a note at the
 * spawn point and drops it.
 */
#include "game/content/station/level_atm.h"

#include "framework/utils/timers.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"

namespace game {

REGISTER_COMPONENT(LevelATM, Component, _spawner, _prefab, _spawnPoint, _soundPlayer);

void LevelATM::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // Looked up before the sound, so that a machine without a note to give stays silent.
  const Ref<LevelSpawn> money = LevelSpawn::TryGetSpawn(_prefab);
  if (!money) return;
  const float seconds = _soundPlayer->Play("ATM_Dispense_Money");
  // Each tap sets its own timer, so two quick taps lead to two payouts.
  mivo::Utils::SetTimer(*this, seconds, [this, money] { PayOut(money); });
}

void LevelATM::PayOut(Ref<LevelSpawn> money) {
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(money, _spawnPoint->GetPosition(), nullptr, MAX_NOTES, true);
  if (!spawn) return;
  if (const Ref<LevelItem> note = spawn->GetComponent<LevelItem>()) note->PerformBasicDrop();
  NotifySpawnDuringGameplay(spawn->GetObject());
}

}  // namespace game
