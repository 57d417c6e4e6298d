/*
 * Steps through a list of premade characters and dresses one figure as the character at the
 * counter. The buttons only move the counter; InitPremadeCharacter then loads the list again,
 * works out the last index and swaps the skins and the id text. Editing relies on the list and
 * counter that this leaves behind, and passes on just an id, through a static of
 * AvatarMakerManager.
 */
#include "tools/viewers/premade_characters_display_manager.h"

#include "engine/ui/text.h"
#include "framework/utils/logging.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"

namespace tools {

REGISTER_COMPONENT(PremadeCharactersDisplayManager, Component, _skinsManager, _characterIDText, _objectsToDestroy,
                   NextButton, PreviousButton, EditPremadeCharacter, CreateNewPremadeCharacter, DeletePremadeCharacter,
                   InitPremadeCharacter);
REGISTER_COMPONENT(PremadeCharactersDisplaySceneButton, ButtonBase);

void PremadeCharactersDisplayManager::OnCreate() { Instance = this; }

void PremadeCharactersDisplayManager::OnStart() { InitPremadeCharacter(); }

void PremadeCharactersDisplayManager::NextButton() {
  // The maximum is the last index, not a count: with three characters it is 2, so a step on from 2
  // makes 3 and wraps to 0.
  if (++_characterCounter > _maxNumberOfPremadeCharacters) _characterCounter = 0;
  InitPremadeCharacter();
}

void PremadeCharactersDisplayManager::PreviousButton() {
  // With nothing to show there is no last character to go to.
  if (--_characterCounter < 0) _characterCounter = std::max(_maxNumberOfPremadeCharacters, 0);
  InitPremadeCharacter();
}

void PremadeCharactersDisplayManager::EditPremadeCharacter() {
  if (!_avatarSpineDatas || !IsValidIndex(_avatarSpineDatas->AvatarSpineDatas, _characterCounter)) return;
  AvatarMakerManager::CurrentCharacterID = _avatarSpineDatas->AvatarSpineDatas[_characterCounter].ID;
}

void PremadeCharactersDisplayManager::InitPremadeCharacter() {
  _avatarSpineDatas = AvatarSpineDataManager::TryLoadPremadeListFromResources();
  // An empty list has no character at the counter either.
  if (!_avatarSpineDatas || _avatarSpineDatas->AvatarSpineDatas.empty()) {
    // With -1 here both buttons bring the counter back to 0, so it is ready should a later load
    // find characters.
    _maxNumberOfPremadeCharacters = -1;
    for (const Ref<SceneObject>& object : _objectsToDestroy) {
      if (object) object->Destroy();
    }
    return Utils::SystemLogError("No premade characters found");
  }
  const std::vector<AvatarSpineData>& datas = _avatarSpineDatas->AvatarSpineDatas;
  _maxNumberOfPremadeCharacters = Count(datas) - 1;
  // The buttons wrapped the counter by the load before this one, so it is checked against the new
  // list before it is used as an index.
  if (_characterCounter > _maxNumberOfPremadeCharacters) _characterCounter = 0;

  const AvatarSpineData& data = datas[_characterCounter];
  _skinsManager->RemoveAllSkins();
  _skinsManager->AddSavedSkins(data);
  _characterIDText->SetText(fmt::format("ID: {}", data.ID));
}

}  // namespace tools
