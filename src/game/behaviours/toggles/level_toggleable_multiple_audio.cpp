/*
 * Steps through a list of songs by feeding the chosen name into the `_soundName` that the base
 * class plays. With three songs, taps from off give song 0, song 1, song 2, then off again.
 */
#include "game/behaviours/toggles/level_toggleable_multiple_audio.h"

#include "game/core/persistence/records/value_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr std::string_view kRecordKey = "LevelToggleableMultipleAudio";
}

REGISTER_COMPONENT(LevelToggleableMultipleAudio, LevelToggleableAudio, _soundNames);
REGISTER_COMPONENT(LevelToggleableMultipleAudioItemHandler, LevelToggleableMultipleAudio);

void LevelToggleableMultipleAudio::ToggleState() {
  if (!IsOn()) {
    // The name must be chosen first, because `SetState` starts whatever `_soundName` holds.
    SelectSong(_currentIndex);
    SetState(true);
  } else if (_currentIndex + 1 < Count(_soundNames)) {
    SelectSong(_currentIndex + 1);
    // `SetState(true)` would return at once here, as the state is already on, so the new song is
    // started directly.
    SyncSound();
  } else {
    _currentIndex = 0;
    SetState(false);
  }
}

void LevelToggleableMultipleAudio::SelectSong(int index) {
  if (_soundNames.empty()) return WenzoUtils::LogErrorWithInfo("_soundNames.Length == 0!", this);
  // Keeps any index in range: a negative one becomes 0, and a saved 5 with three songs becomes 2.
  _currentIndex = std::max(index, 0) % Count(_soundNames);
  _soundName = _soundNames[_currentIndex];
}

PersistentData LevelToggleableMultipleAudio::GetPersistentData() {
  return PDUtils::AddData(LevelToggleableAudio::GetPersistentData(), IntPD{_currentIndex}, kRecordKey);
}

void LevelToggleableMultipleAudio::SetPersistentData(const PersistentData& allData,
                                                     const SceneObjectMap& sceneObjects) {
  const auto saved = PDUtils::TryGetData<IntPD>(allData, kRecordKey);
  // Runs before the base loads, since that starts the sound and would otherwise play the wrong
  // song.
  SelectSong(saved ? saved->value : _currentIndex);
  LevelToggleableAudio::SetPersistentData(allData, sceneObjects);
}

void LevelToggleableMultipleAudioItemHandler::SetSprite(Shared<Sprite> sprite) {
  GetComponent<LevelItem>()->SetSprite(std::move(sprite));
}

}  // namespace game
