/*
 * Trades a prescription dropped in the slot for pills from a randomly picked prefab. The drop
 * starts a tween that pulls the prescription in, and the pills are spawned only when that tween
 * completes. Until then _isInteractable is false, and a further item gets a basic drop instead.
 */
#include "game/content/clinic/level_perscription_machine_item_handler.h"

#include "engine/render/renderer.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelPerscriptionMachineItemHandler, Component, _prescriptionDropArea, _pillDropArea, _endPosition,
                   _levelSpawner, _pills);

void LevelPerscriptionMachineItemHandler::OnCreate() {
  _prescriptionDropArea->OnItemEndDropAction.Add(this, &LevelPerscriptionMachineItemHandler::EnterPrescription);
}

void LevelPerscriptionMachineItemHandler::EnterPrescription(LevelItem& item) {
  if (!_isInteractable) {
    item.PerformBasicDrop();
    return;
  }
  // Both early returns come before the lock, so an empty list or a pick that gives no LevelSpawn
  // leaves the machine ready for the next drop.
  if (_pills.empty()) return;
  const Ref<LevelSpawn> pills = LevelSpawn::TryGetSpawn(_pills[Random::Range(0, Count(_pills))]);
  if (!pills) return;
  _isInteractable = false;
  _tween.Cancel();
  _tween =
      Tween::Move(item, _endPosition->GetPosition(), PULL_SECONDS)
          .OnComplete(this, [this, prescription = Ref<LevelItem>(item), pills] { GivePills(prescription, pills); });
}

void LevelPerscriptionMachineItemHandler::GivePills(Ref<LevelItem> prescription, Ref<LevelSpawn> pills) {
  // The pull takes half a second, so the Ref is tested before the item is destroyed.
  if (prescription) LevelUtils::DestroyLevelItem(prescription, false);
  // Unlocks before the spawn, so that a spawn that yields nothing cannot leave the machine locked.
  _isInteractable = true;
  const Ref<LevelSpawn> spawn =
      _levelSpawner->TryInstantiate(pills, _pillDropArea->GetPosition(), _pillDropArea, MAX_PILLS, true);
  if (!spawn) return;
  if (const Ref<Renderer> renderer = spawn->GetObject().GetComponentInChildren<Renderer>()) {
    WenzoUtils::PlayVanishEffect(*renderer);
  }
  NotifySpawnDuringGameplay(spawn->GetObject());
}

}  // namespace game
