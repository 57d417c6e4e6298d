/*
 * Destroys an item dropped into the input, plays the recycling sequence and then spawns the next
 * product from a fixed list. The input area's callbacks drive it: one decides whether an item is
 * accepted, and the other two switch the lid's sorting order around the drop. _isInProgress
 * refuses further items from the end of a drop until the product is out.
 */
#include "game/content/machines/level_recycle_machine.h"

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/behaviours/food/level_eatable_item_handler.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/vanish_effect.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelRecycleMachine, Component, _skeletonAnimation, _lid, _inputDropArea, _outputDropArea,
                   _soundPlayer, _outcomes, _outcomeIndex);

void LevelRecycleMachine::OnCreate() {
  _inputDropArea->CanConsumeItemAction.Add(this, &LevelRecycleMachine::CanConsumeInput);
  _inputDropArea->OnItemBeginDropAction.Add(this, &LevelRecycleMachine::OnInputDropItemBeginDrop);
  _inputDropArea->OnItemEndDropAction.Add(this, &LevelRecycleMachine::OnInputDropItemEndDrop);
}

void LevelRecycleMachine::CanConsumeInput(LevelItem& item, bool& canConsume) const {
  // This can only withdraw consent: a refusal that is already in canConsume stands.
  if (!canConsume) return;
  canConsume = !_isInProgress && !item.HasComponent<LevelEatableItemHandler>();
}

void LevelRecycleMachine::OnInputDropItemBeginDrop(LevelItem& /*item*/) { _lid->SetSortingOrder(LID_ORDER_OPEN); }

void LevelRecycleMachine::OnInputDropItemEndDrop(LevelItem& item) {
  _lid->SetSortingOrder(LID_ORDER_CLOSED);
  _isInProgress = true;
  _soundPlayer->Play("Recycle_Machine_Z1B4L1-full_recycling_seq");
  LevelUtils::DestroyLevelItem(item, false);
  _skeletonAnimation->SetAnimation(0, "full_recycling_seq")->OnComplete.Add(this, [this] {
    SpawnOutcome();
    _isInProgress = false;
  });
}

void LevelRecycleMachine::SpawnOutcome() {
  if (_outcomes.empty()) return Log::Error("_outcomes is empty!");
  const int count = static_cast<int>(_outcomes.size());
  // Brings a configured index into range: with three products, 7 becomes 2 and -1 becomes 0. The
  // empty check above must come first, as both the clamp and the modulo need at least one product.
  _outcomeIndex = std::clamp(_outcomeIndex, 0, count - 1);
  SceneObject& output = _outputDropArea->GetObject();
  if (const Ref<PDPrefab> product = _outcomes[_outcomeIndex].Spawn(output.GetPosition(), output)) {
    if (const Ref<LevelItem> item = product->GetComponent<LevelItem>()) {
      item->AssignCurrentDropAreaifExists();
      WenzoUtils::PlayVanishEffect(*item);
    }
  }
  // Moves on even if the spawn gave nothing. With three products, index 2 wraps to 0.
  _outcomeIndex = (_outcomeIndex + 1) % count;
}

}  // namespace game
