#pragma once

#include <string>

#include "features/library/data/library_game.h"
#include "features/library/screen/library_page_base.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace mivo {

/// One skill of a game, named on its page.
class LibrarySkillItem : public Component {
  ENGINE_TYPE(LibrarySkillItem);

 public:
  /// "skill_" and the skill's name in lower case, words joined by "_": skill_gross_motor.
  static std::string GetTextKey(GameSkillType skill);
  void SetSkillType(GameSkillType skill);
  const Ref<Text>& GetText() const { return _text; }

 private:
  // Settings
  Ref<Text> _text;
};

/// A game's page above the library: its cover and trailer, icon, badges, skills and description, and one button that
/// plays the game or opens its store page.
class LibraryGameWindow : public LibraryPageBase {
  ENGINE_TYPE(LibraryGameWindow);

 public:
  void Show(int gameId, int referrerSectionId, Ref<SceneObject> bgPrefab);
  void OnCTAButtonClick() override;

  const Shared<LibraryGame>& GetGame() const { return _game; }

 private:
  void SetButton();
  void SetBadges();
  void SetSkills();

  // Settings
  Ref<LibraryTextureComponent> _gameIcon;
  Ref<SceneObject> _newBadge;
  Ref<Text> _newBadgeText;
  Ref<SceneObject> _top10Badge;
  Ref<Text> _top10BadgeText;
  Ref<SpriteImage> _buttonIcon;
  Shared<Sprite> _downloadIcon;
  Shared<Sprite> _playIcon;
  Ref<SceneObject> _skillsParent;
  Ref<LibrarySkillItem> _skillItemPrefab;
  Ref<SceneObject> _skillDotPrefab;
  Ref<Text> _description;

  Shared<LibraryGame> _game;
};

}  // namespace mivo
