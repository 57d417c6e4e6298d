/*
 * Steps a counter and writes a number on the ticket when it is spawned during play. The two are
 * separate values: the text comes from the spawner's instance count, not from the counter. Both
 * are saved under their own keys, so a restored ticket gets its old text back without asking the
 * spawner.
 */
#include "game/content/clinic/level_note_line_text_item_handler.h"

#include "engine/text/world_text.h"
#include "game/behaviours/spawners/level_spawn.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/records/value_records.h"

namespace game {

REGISTER_COMPONENT(LevelNoteLineTextItemHandler, Component, _pdPrefab, _levelSpawn, _textMesh);

namespace {

/// Saved files hold the counter under this key.
constexpr std::string_view kRecordKey = "LevelXrayDisplay";
/// The number on the ticket, which it keeps through a relaunch.
constexpr std::string_view kTextKey = "LevelNoteLineTextItemHandler";

}  // namespace

void LevelNoteLineTextItemHandler::OnSpawnDuringGameplay() {
  // Wraps past the maximum: 8 becomes 9, but 9 becomes 1, because 9 + 1 exceeds MAX_COUNTER.
  _counter = _counter + 1 > MAX_COUNTER ? 1 : _counter + 1;
  const Ref<LevelSpawner> spawner = _levelSpawn->GetSpawner();
  if (spawner) _textMesh->SetText(fmt::format("{}", spawner->GetInstancesCount()));
}

PersistentData LevelNoteLineTextItemHandler::GetPersistentData() {
  PersistentData data = PDUtils::AddData({}, IntPD{_counter}, kRecordKey);
  PDUtils::AddData(data, StringPD{_textMesh->GetText()}, kTextKey);
  return data;
}

void LevelNoteLineTextItemHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetDataIfExists<IntPD>(allData, kRecordKey);
  _counter = saved ? saved->value : 0;
  // With no saved text the ticket keeps what it shows, whereas the counter above falls back to 0.
  if (const auto text = PDUtils::TryGetDataIfExists<StringPD>(allData, kTextKey)) _textMesh->SetText(text->value);
}

}  // namespace game
