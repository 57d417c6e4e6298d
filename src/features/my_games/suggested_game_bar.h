#pragma once

#include "framework/mivo.h"

namespace engine {
class Slider;
class Sprite;
class SpriteImage;
class Text;
}  // namespace engine

namespace mivo {

class MyGamesTextureComponent;

/// The icon of a suggested game.
class SuggestedGameWidget : public Component {
  ENGINE_TYPE(SuggestedGameWidget);

 public:
  /// A blank address, or "USE_LIBRARY", takes the catalogue's round icon.
  void Init(int gameId, const std::string& iconUrl);
  const Ref<MyGamesTextureComponent>& GetTextureComponent() const { return _textureComponent; }

 private:
  void OnCreate() override;

  Ref<MyGamesTextureComponent> _textureComponent;
};

/// A suggestion of my games: the game's name, stars and icon, and whether a tap plays it or fetches it.
class SuggestedGameBar : public Component {
  ENGINE_TYPE(SuggestedGameBar);

 public:
  static constexpr std::string_view USE_LIBRARY = "USE_LIBRARY";

  int gameId = 0;

  /// Bound to the bar's button.
  void OpenStore();
  void SetGameName(const std::string& name);
  void SetIndicatorIcon(Shared<Sprite> sprite);
  void SetStars(float rating);
  void SetImageNativeSize();

  const Ref<SuggestedGameWidget>& GetGameIcon() const { return gameIcon; }
  const Ref<SpriteImage>& GetIndicator() const { return icon; }

 private:
  // Settings
  Ref<Text> _gameNameText;
  Ref<SpriteImage> _image;
  Ref<Slider> _starsSlider;
  Ref<SpriteImage> icon;
  Ref<SuggestedGameWidget> gameIcon;
};

}  // namespace mivo
