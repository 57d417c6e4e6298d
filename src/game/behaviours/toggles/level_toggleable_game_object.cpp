/*
 * Shows one object out of a list and moves to another at each tap. A click plays its sound, picks
 * an index, switches the objects through `SetGameObjectActive` and then tells the listeners.
 * Loading uses the same switch, but raises its own event and plays nothing.
 */
#include "game/behaviours/toggles/level_toggleable_game_object.h"

#include "game/behaviours/toggles/toggling.h"
#include "game/core/persistence/records/value_records.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/sound/play_sound.h"
#include "game/core/utils/hierarchy_log.h"

namespace game {

namespace {
constexpr std::string_view kRecordKey = "LevelToggleableGameObject";
}

REGISTER_COMPONENT(LevelToggleableGameObject, Component, _soundPlayer, _onClickSoundName, _isRandom, _gameObjects);

void LevelToggleableGameObject::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  // Checked before an index is picked, as an empty list has no next one.
  if (_gameObjects.empty()) return WenzoUtils::LogErrorWithInfo("_gameObjects.Length == 0!", this);
  PlaySound(_onClickSoundName);
  // This also stores the new index, which is why the event below can report `_currentIndex`.
  SetGameObjectActive(PickNextToggleIndex(_currentIndex, Count(_gameObjects), _isRandom));
  OnClickAction(_currentIndex);
}

void LevelToggleableGameObject::SetGameObjectActive(int index) {
  // A bad index, such as a saved 4 in a list of three, leaves both the shown object and
  // `_currentIndex` unchanged.
  if (!WenzoUtils::IsValidIndex(_gameObjects, index, this)) return;
  for (int i = 0; i < Count(_gameObjects); ++i) _gameObjects[i]->SetActive(i == index);
  _currentIndex = index;
  // Comes after the switch, so that the shape is refreshed for the object now shown.
  RefreshSpriteShape(GetObject());
}

void LevelToggleableGameObject::PlaySound(const std::string& soundName) { PlaySoundThrough(_soundPlayer, soundName); }

PersistentData LevelToggleableGameObject::GetPersistentData() {
  return PDUtils::AddData({}, IntPD{_currentIndex}, kRecordKey);
}

void LevelToggleableGameObject::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<IntPD>(allData, kRecordKey);
  if (!saved) return;
  SetGameObjectActive(saved->value);
  OnLoadPersistentDataAction(_currentIndex);
}

}  // namespace game
