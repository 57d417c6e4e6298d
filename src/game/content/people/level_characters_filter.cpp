/*
 * Draws which of the listed characters stay, as one flag per character, and applies the flags when
 * the level initializes. A saved draw that is still valid replaces a new one, provided it is
 * restored before that event. Flags and characters are matched by index alone.
 */
#include "game/content/people/level_characters_filter.h"

#include "framework/utils/encodings.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/characters/level_character.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelCharactersFilter, Component, _interval, _minCount, _maxCount, _characters);

namespace {

/// Before anyone sets up those who stay.
constexpr int kInitOrder = -2;

}  // namespace

void LevelCharactersFilter::OnCreate() {
  LevelManager::SetInitEventsOrder(this, kInitOrder);
  LevelManager::OnPrePostInitAction.Add(this, &LevelCharactersFilter::OnLevelPrePostInit);
}

void LevelCharactersFilter::CreateNewState() {
  _dateTimeTicks = Clock::GetLocalTicks();
  // The upper bound of the range is exclusive, hence the + 1. Limits of 2 and 4 give 2, 3 or 4,
  // and with three candidates a 4 is clamped to 3.
  const int count = std::clamp(Random::Range(_minCount, _maxCount + 1), 0, Count(_characters));
  std::vector<bool> map(_characters.size(), false);
  // The number of true flags is fixed before the shuffle, which then changes who stays but not how
  // many.
  std::fill_n(map.begin(), count, true);
  Utils::ShuffleIList(map);
  _remainCharactersMap = std::move(map);
}

void LevelCharactersFilter::OnLevelPrePostInit() {
  if (!_remainCharactersMap) CreateNewState();
  std::vector<Ref<LevelCharacter>> staying;
  std::vector<Ref<LevelCharacter>> leaving;
  for (size_t i = 0; i < _characters.size(); ++i) {
    ((*_remainCharactersMap)[i] ? staying : leaving).push_back(_characters[i]);
  }
  // A separate pass, so that no leaver is still active while another is being destroyed.
  for (const Ref<LevelCharacter>& character : leaving) {
    if (character) character->GetObject().SetActive(false);
  }
  for (const Ref<LevelCharacter>& character : leaving) {
    if (!character) continue;
    // Placed by the scene, it is back for the next choice.
    if (const Ref<PDSceneObject> identity = character->GetPDSceneObject();
        identity && !identity->GetSceneGuid().empty())
      PersistentDataManager::AddSceneObjectGuidToKeepOnLoad(identity->GetSceneGuid());
    character->DestroyCharacterAndReleaseLevelFromIt();
  }
  // Comes last because a handler may check who owns a drop area, which those leaving could still
  // hold.
  for (const Ref<LevelCharacter>& character : staying) {
    if (!character) continue;
    if (const auto remain = character->GetComponent<ILevelCharactersFilterRemain>()) remain->OnRemainByFilter();
  }
}

PersistentData LevelCharactersFilter::GetPersistentData() {
  return PDUtils::AddData({},
                          LevelCharactersFilterPD{_dateTimeTicks, _remainCharactersMap.value_or(std::vector<bool>{})});
}

void LevelCharactersFilter::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelCharactersFilterPD>(allData);
  // Flags for another number of characters cannot be matched by index, so a new draw is made
  // instead.
  if (!saved || saved->remainCharacters.size() != _characters.size()) return;
  if (Clock::GetLocalTicks() - saved->dateTimeTicks > _interval * Clock::kTicksPerSecond) return;
  // Keeps the time of the draw, not of this visit, so that visits do not prolong it.
  _dateTimeTicks = saved->dateTimeTicks;
  _remainCharactersMap = saved->remainCharacters;
}

}  // namespace game
