#include "game/content/people/level_character_id_toggler_handler.h"

#include "game/core/flow/game_scene_manager.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_data.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelCharacterIDTogglerHandler, Component, _character, _ids, _interval);

namespace {

/// After the filter has sent away whoever does not stay.
constexpr int kInitOrder = -1;

}  // namespace

void LevelCharacterIDTogglerHandler::OnCreate() {
  LevelManager::SetInitEventsOrder(this, kInitOrder);
  LevelManager::OnPrePostInitAction.Add(this, &LevelCharacterIDTogglerHandler::OnLevelPrePostInit);
}

void LevelCharacterIDTogglerHandler::OnLevelPrePostInit() {
  if (_ids.empty()) return WenzoUtils::LogErrorWithInfo("The list of ids is empty", this);
  _idIndex = std::max(_idIndex, 0) % Count(_ids);
  // The filter may have sent the character away.
  if (!_character) return;
  _character->Init(_ids[_idIndex]);
  OnCharacterInitAction(_ids[_idIndex], _isTimePassed);
}

PersistentData LevelCharacterIDTogglerHandler::GetPersistentData() {
  return PDUtils::AddData({}, LevelCharacterIDTogglerHandlerPD{Clock::GetLocalTicks(), _idIndex});
}

void LevelCharacterIDTogglerHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelCharacterIDTogglerHandlerPD>(allData);
  if (!saved || _ids.empty()) return;
  _isTimePassed = Clock::GetLocalTicks() - saved->dateTimeTicks > _interval * Clock::kTicksPerSecond;
  ForgetShownAvatar(saved->idIndex);
  _idIndex = std::max(saved->idIndex + (_isTimePassed ? 1 : 0), 0) % Count(_ids);
}

/// The records of the level place each avatar that was here when it was left. The one that this character showed
/// would then come in again beside it, which it is up to this character to show or not.
void LevelCharacterIDTogglerHandler::ForgetShownAvatar(int idIndex) {
  if (idIndex < 0) return;
  const int id = _ids[idIndex % Count(_ids)];
  const std::optional<LevelCharacterData> whereabouts = LevelCharacterData::TryGetData(id);
  if (whereabouts && whereabouts->gameSceneId == GameSceneManager::GetCurrentSceneId())
    LevelCharacterData::DeleteData(id);
}

}  // namespace game
