/*
 * Fills the places with clothes from one list at a time. SetPersistentData restores the list's
 * index and works out whether the interval has passed; OnLevelPrePostInit then acts on both, so
 * saved data has to be in by that point. The interval is checked only on loading, not while the
 * level runs.
 */
#include "game/content/stock/level_clothes_for_duration.h"

#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelClothesForDuration, Component, _interval, _configFiles, _parents);

namespace {

/// With the visitors' filter, first of all: the rest of the level finds the stock in place.
constexpr int kInitOrder = -2;
constexpr std::string_view kRecordKey = "LevelClothesForDuration";

}  // namespace

void LevelClothesForDuration::OnCreate() {
  LevelManager::SetInitEventsOrder(this, kInitOrder);
  LevelManager::OnPrePostInitAction.Add(this, &LevelClothesForDuration::OnLevelPrePostInit);
}

void LevelClothesForDuration::OnLevelPrePostInit() {
  // An index of -1 means that no list has been shown yet. On a visit within the interval nothing
  // is replaced.
  if (_index == -1 || _didTimePass) ReplaceClothesWithNextClothes();
}

void LevelClothesForDuration::ReplaceClothesWithNextClothes() {
  // Checked before the turn moves on, which would divide by the number of files.
  if (!WenzoUtils::IsValidIndex(_configFiles, 0, this)) return;
  // From -1 the first list is 0, and with three files 2 goes back to 0. The index moves on even if
  // the file then fails to load, so the next turn tries the one after it.
  _index = (_index + 1) % Count(_configFiles);
  const Shared<TextAsset>& file = _configFiles[_index];
  const auto config = Utils::TryLoadSerializableClassFromString<Config>(file ? file->text : "");
  if (!config) return;
  if (config->items.empty()) return WenzoUtils::LogErrorWithInfo("The list of clothes is empty", this);

  for (size_t j = 0; j < _parents.size(); ++j) {
    if (!_parents[j]) continue;
    SceneObject& place = *_parents[j];
    for (const Ref<SceneObject>& child : place.GetChildren()) {
      // Other children of the place are left alone.
      if (const auto piece = child->GetComponent<LevelClothingItem>()) LevelUtils::DestroyLevelItem(piece, true);
    }
    // Five places and three names give 0, 1, 2, 0, 1. A missing place still uses up its number, so
    // the others keep theirs.
    Dress(place, config->items[j % config->items.size()]);
  }
}

void LevelClothesForDuration::Dress(SceneObject& place, const std::string& skinName) {
  const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(skinName, true, false, this);
  if (!category) return;
  const Ref<LevelClothingItem> piece = LevelClothingUtils::SpawnClothingItem(*category, skinName, place.GetPosition());
  if (!piece) return;
  SceneObject& object = piece->GetObject();
  object.SetParent(place);
  // A piece on a hook hangs from its hang point.
  const auto hang = piece->GetComponent<LevelHangHandler>();
  // Set after the parent, as it is relative to it. In an unscaled, unturned piece, a hang point at
  // (0, 2) puts the piece at (0, -2), and the hang point lands on the place.
  object.SetLocalPosition(hang ? -hang->GetHangPoint().GetLocalPosition() : Vector2());
}

PersistentData LevelClothesForDuration::GetPersistentData() {
  // SetPersistentData reads these by position, so the order must stay index, then time.
  return PDUtils::AddData({}, LongArrayPD{{_index, _dateTimeTicks}}, kRecordKey);
}

void LevelClothesForDuration::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LongArrayPD>(allData, kRecordKey);
  if (!saved || saved->values.size() < 2) return;
  _index = static_cast<int>(saved->values[0]);
  _dateTimeTicks = saved->values[1];
  const int64_t now = Clock::GetLocalTicks();
  // The interval is in seconds and the clock in ticks. A saved time of 0, as after the first
  // visit, counts the whole clock value as elapsed.
  _didTimePass = now - _dateTimeTicks > _interval * Clock::kTicksPerSecond;
  // Left as it was on earlier visits, so that coming back often does not put off the change.
  if (_didTimePass) _dateTimeTicks = now;
}

}  // namespace game
