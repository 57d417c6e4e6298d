/*
 * Places a newly made avatar when a level starts. Before post init the object either removes
 * itself, if no avatar is due, or starts a routine that takes the avatar from the level or spawns
 * it, and puts it at the origin of the configured parent. Post init then points the camera and
 * runs the configured calls. The routine goes on to the rating prompt, and destroys the object
 * when it is through.
 */
#include "game/level/population/level_new_character_manager.h"

#include "cloud/client/mivo_game_mode_manager.h"
#include "engine/storage/stored_settings.h"
#include "framework/utils/rating.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/utils/objects.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/manager/level_manager.h"

namespace game {
namespace {

constexpr float kRatePromptDelay = 2;

/// The level has brought it in from its save or its record, and would put it somewhere else.
void TakeFromWhereItWas(LevelCharacter& character) {
  // Read before the detach, after which the rest area may be gone.
  const bool wasResting = static_cast<bool>(character.GetInteractionHandler().GetCurrentRestArea());
  character.DetachFromParentIfExists();
  character.GetObject().SetRotation(0);
  character.ShouldDropOnNextLevelPostInit = false;
  // Or it would go on with what it was doing on its seat.
  if (wasResting) character.EnsureLevelPostInitAciton({character, [&character] { character.ReturnToIdleAnimation(); }});
}

}  // namespace

REGISTER_COMPONENT(LevelNewCharacterManager, Component, _parent, _postInitEvent);

void LevelNewCharacterManager::OnCreate() {
  LevelManager::OnPrePostInitAction.Add(this, &LevelNewCharacterManager::OnLevelPrePostInit);
  LevelManager::OnPostInitAction.Add(this, &LevelNewCharacterManager::OnLevelPostInit);
}

void LevelNewCharacterManager::OnLevelPrePostInit() {
  if (!*IsNewCharacter) {
    WenzoUtils::DestroyGeneric(GetObject());
    return;
  }
  // `Arrive` clears `IsNewCharacter`, so post init needs this copy to know that an avatar came.
  _isNewCharacterForPostInit = true;
  StartRoutine(Arrive());
}

void LevelNewCharacterManager::OnLevelPostInit() {
  if (!std::exchange(_isNewCharacterForPostInit, false)) return;
  OnCharacterSpawnPostInit();
  _postInitEvent();
}

void LevelNewCharacterManager::OnCharacterSpawnPostInit() {
  GameCamera::Current->FocusOnXPosition(GetObject().GetPosition().x);
}

Routine LevelNewCharacterManager::Arrive() {
  *IsNewCharacter = false;
  SpawnCharacter();
  OnCharacterSpawnPrePostInit();
  co_await ShowRateAppWindowIfNeeded();
  WenzoUtils::DestroyGeneric(GetObject());
}

void LevelNewCharacterManager::SpawnCharacter() {
  const int id = *AvatarMakerManager::CurrentCharacterID;
  Ref<LevelCharacter> character = LevelUtils::FindCharacter(id);
  if (character) {
    TakeFromWhereItWas(*character);
    character->GetObject().SetParent(_parent);
  } else {
    character = LevelUtils::SpawnCharacter(id, GetObject().GetPosition(), _parent);
  }
  if (!character) return;
  // Applies to both cases: the position given to the spawn is only provisional, as the avatar ends
  // up at its parent's origin.
  character->GetObject().SetLocalPosition3D({});
  character->GetAnimator().PlayStandIdleAnimation();
}

Routine LevelNewCharacterManager::ShowRateAppWindowIfNeeded() {
  // Leaves without setting the key, so the prompt is still due at a later arrival.
  if (MivoGameModeManager::Instance && MivoGameModeManager::Instance->IsGameInReview) co_return;
  if (StoredSettings::GetInt(GetRateAppStoredSettingKey(), 0) == 1) co_return;
  co_await Seconds(kRatePromptDelay);
  Utils::RateApp(false);
  // Written only after the wait, so an arrival cut short during the delay does not use up the
  // prompt.
  StoredSettings::SetInt(GetRateAppStoredSettingKey(), 1);
}

}  // namespace game
