#pragma once

#include "framework/ui/button_base.h"
#include "tools/tools.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class AvatarSpineSkinsManager;
struct PremadeAvatarSpineDataList;
}  // namespace game

namespace tools {

/// For artists: shows the premade characters that ship with the game, one at a time, with their ids.
class PremadeCharactersDisplayManager : public Component {
  ENGINE_TYPE(PremadeCharactersDisplayManager);

 public:
  static inline Ref<PremadeCharactersDisplayManager> Instance;

  int GetCharacterCounter() const { return _characterCounter; }
  int GetMaxNumberOfPremadeCharacters() const { return _maxNumberOfPremadeCharacters; }

  /// These two wrap around, and show the character they come to.
  void NextButton();
  void PreviousButton();
  /// Makes the character shown the one that the avatar maker edits.
  void EditPremadeCharacter();
  // Creating and deleting premade characters happens in the development environment, in scenes of its own.
  void CreateNewPremadeCharacter() {}
  void DeletePremadeCharacter() {}
  /// Shows the character at the counter, from the shipped list.
  void InitPremadeCharacter();

 private:
  void OnCreate() override;
  void OnStart() override;

  // Settings
  Ref<AvatarSpineSkinsManager> _skinsManager;
  Ref<Text> _characterIDText;
  /// What goes when there is no character to show.
  std::vector<Ref<SceneObject>> _objectsToDestroy;

  Shared<const PremadeAvatarSpineDataList> _avatarSpineDatas;
  int _characterCounter = 0;
  int _maxNumberOfPremadeCharacters = -1;
};

/// A button of the premade characters' scenes. What it opens is for the development environment: in the app a click
/// does nothing.
class PremadeCharactersDisplaySceneButton : public ButtonBase {
  ENGINE_TYPE(PremadeCharactersDisplaySceneButton);

 private:
  void OnClick() override {}
};

}  // namespace tools
