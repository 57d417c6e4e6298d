#pragma once

#include "framework/mivo.h"

namespace engine {
class Sprite;
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

class LibraryTextureComponent;
class LibraryVideoComponent;
struct LibraryGame;

/// The large section at the top of the library screen, with a trailer.
class LibraryFeaturedSectionBase : public Component {
  ENGINE_TYPE(LibraryFeaturedSectionBase);

 public:
  virtual void Init();
  /// The game that it shows, when it is the regular kind.
  virtual Shared<LibraryGame> GetGame() const { return nullptr; }
  virtual bool IsRegular() const { return false; }
  void PauseVideo();
  void PlayVideo();

  Ref<LibraryVideoComponent> VideoComponent;
};

/// The featured game: its cover picture, replaced by its trailer once that plays, and a button to its page.
class LibraryRegularFeaturedSection : public LibraryFeaturedSectionBase {
  ENGINE_TYPE(LibraryRegularFeaturedSection);

 public:
  void Init() override;
  void OnPlayButtonClick();
  Shared<LibraryGame> GetGame() const override { return _game; }
  bool IsRegular() const override { return true; }
  const Shared<LibraryGame>& MyGame() const { return _game; }

 private:
  void SetButton();

  // Settings
  Ref<SpriteImage> _buttonImage;
  Ref<Text> _buttonText;
  Ref<SceneObject> _buttonIcon;
  Ref<LibraryTextureComponent> _textureComponent;
  Shared<Sprite> _downloadIcon;
  Shared<Sprite> _playIcon;

  Shared<LibraryGame> _game;
};

}  // namespace mivo
