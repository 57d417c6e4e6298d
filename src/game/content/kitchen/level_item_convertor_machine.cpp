#include "game/content/kitchen/level_item_convertor_machine.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/items/level_item.h"
#include "game/level/items/level_spawn_during_gameplay.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_TYPE(LevelItemConvertorMachineData, DataAsset, items);
REGISTER_COMPONENT(LevelItemConvertorMachine, Component, _data, _inputDropArea, _outputDropArea, _skeletonAnimation,
                   _soundPlayer, _soundName);

void LevelItemConvertorMachine::OnCreate() {
  _inputDropArea->OnItemEndDropAction.Add(this, &LevelItemConvertorMachine::OnInputDropItemEndDrop);
  _inputDropArea->CanConsumeItemAction.Add(this, &LevelItemConvertorMachine::CanInputDropAreaConsumeItem);
  PopulateHashedData();
}

void LevelItemConvertorMachine::PopulateHashedData() {
  _hashedData.clear();
  if (!_data) return;
  // A later row for the same input wins.
  for (const LevelItemConvertorMachineData::Item& row : _data->items) _hashedData[row.input.prefabGuid] = row.output;
}

void LevelItemConvertorMachine::CanInputDropAreaConsumeItem(LevelItem& item, bool& canConsume) {
  if (!canConsume) return;
  const std::string guid = item.GetPDPrefabGuid();
  if (!guid.empty()) canConsume = _hashedData.Find(guid) != nullptr;
}

void LevelItemConvertorMachine::OnInputDropItemEndDrop(LevelItem& item) {
  const std::string guid = item.GetPDPrefabGuid();
  // What has no template stays as it is, even where a row of the table names no input.
  const PDPrefabReference* output = guid.empty() ? nullptr : _hashedData.Find(guid);
  if (!output) return;
  // Asked first, so that a machine without it keeps the item rather than swallowing it for nothing.
  if (!_skeletonAnimation->FindAnimation(WORKING_ANIMATION)) {
    WenzoUtils::LogErrorWithInfo(fmt::format("No animation found[{}]", WORKING_ANIMATION), this);
    return;
  }
  const Shared<TrackEntry> entry = _skeletonAnimation->SetAnimation(0, WORKING_ANIMATION, false);
  if (!_soundName.empty() && _soundPlayer) _soundPlayer->Play(_soundName, false, 1);
  LevelUtils::DestroyLevelItem(item, true);

  // Each entry gives its own product, also when a later input cuts it short, and only once: an entry that has
  // completed is interrupted again by the idle that follows it.
  const auto given = std::make_shared<bool>(false);
  const auto give = [this, output = *output, entry = entry.get(), given] {
    if (std::exchange(*given, true)) return;
    GiveProduct(output, entry);
  };
  entry->OnComplete.Add(this, give);
  entry->OnInterrupt.Add(this, give);
}

void LevelItemConvertorMachine::GiveProduct(const PDPrefabReference& output, const TrackEntry* entry) {
  SceneObject& tray = _outputDropArea->GetObject();
  const Vector2 trayPosition = tray.GetPosition();
  if (const Ref<PDPrefab> copy = output.Spawn(trayPosition, tray)) {
    if (const Ref<LevelItem> product = copy->GetComponent<LevelItem>()) {
      product->AssignCurrentDropAreaifExists();
      WenzoUtils::PlayVanishEffect(*product);
    }
    NotifySpawnDuringGameplay(copy->GetObject());
  }
  // An entry that another input replaced leaves the machine at work on that one.
  if (_skeletonAnimation->GetCurrent(0).get() == entry) _skeletonAnimation->SetAnimation(0, IDLE_ANIMATION, true);
}

}  // namespace game
