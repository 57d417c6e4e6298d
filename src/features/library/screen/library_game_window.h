#pragma once

#include <string>

#include "cloud/analytics/analytics_context.h"
#include "features/library/data/library_game.h"
#include "framework/mivo.h"

namespace engine {
class Sprite;
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

class LibraryTextureComponent;
class LibraryVideoComponent;

/// One skill of a game, named on its page.
class LibrarySkillItem : public Component {
  ENGINE_TYPE(LibrarySkillItem);

 public:
  /// "skill_" and the skill's name in lower case, words joined by "_": skill_gross_motor.
  static std::string GetTextKey(GameSkillType skill);
  void SetSkillType(GameSkillType skill);

 private:
  // Settings
  Ref<Text> _text;
};

/// A game's page above the library: its cover and trailer, icon, badges, skills and description, and one button that
/// plays the game or opens its store page.
class LibraryGameWindow : public Component {
  ENGINE_TYPE(LibraryGameWindow);

 public:
  void Show(int gameId, int referrerSectionId, Ref<SceneObject> bgPrefab);
  void Close();
  void OnCTAButtonClick();
  void PauseVideo();
  void PlayVideo();

  Ref<LibraryVideoComponent> VideoItem() const { return _videoItem; }
  const Shared<LibraryGame>& GetGame() const { return _game; }
  const Context::Items& GetAnalyticsContext() const { return _analyticsContext; }

 private:
  void SetButton();
  void SetBadges();
  void SetSkills();

  // Settings
  Ref<LibraryVideoComponent> _videoItem;
  Ref<LibraryTextureComponent> _textureItem;
  Ref<LibraryTextureComponent> _gameIcon;
  Ref<SceneObject> _newBadge;
  Ref<Text> _newBadgeText;
  Ref<SceneObject> _top10Badge;
  Ref<Text> _top10BadgeText;
  Ref<Text> _buttonText;
  Ref<SpriteImage> _buttonIcon;
  Ref<SpriteImage> _ctaImage;
  Shared<Sprite> _downloadIcon;
  Shared<Sprite> _playIcon;
  Ref<SceneObject> _skillsParent;
  Ref<LibrarySkillItem> _skillItemPrefab;
  Ref<SceneObject> _skillDotPrefab;
  Ref<Text> _description;

  Shared<LibraryGame> _game;
  Ref<SceneObject> _bg;
  Context::Items _analyticsContext;
};

namespace LibraryPageUtils {

/// Shows a picture on a page again from the start: the old one goes, the new one loads now.
void ShowPicture(LibraryTextureComponent& picture, const std::string& url);
/// Plays the trailer over the cover once it is ready; the cover fades away and hides.
void StartTrailer(LibraryVideoComponent* trailer, const Ref<LibraryTextureComponent>& cover, const std::string& url,
                  Component& owner);
/// Hides, detaches and destroys every object under `parent`.
void RemoveChildren(SceneObject& parent);
/// Closes a page: records the close in the page's context, lets the screen play its featured trailer again, hides the
/// page and stops the cover's fade.
void Close(SceneObject& page, const Context::Items& analyticsContext, LibraryTextureComponent* cover);

}  // namespace LibraryPageUtils

}  // namespace mivo
