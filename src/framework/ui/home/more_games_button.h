#pragma once

#include "engine/ui/sprite_image.h"
#include "framework/ui/home/sliding_button.h"

namespace mivo {

struct LibraryGame;
class TextureLoading;

/// The home overlay's button for the maker's other games. It shows the featured game's round icon.
class MoreGamesButton : public SlidingButton {
  ENGINE_TYPE(MoreGamesButton);

 public:
  static inline StaticEvent<> OnClickAction;

  /// The name of the shared picture that the icon shows, once it has loaded.
  const std::string& GetUsedTextureName() const { return _usedTextureName; }

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void OnClick() override;
  Routine PrepareSlide() override;

  void OnIconArrived(const std::string& textureName, const std::string& url);
  void OnIconFailed(const std::string& url);

  // Settings
  Ref<SpriteImage> moreGamesImage;
  Ref<TextureLoading> textureLoading;
  Ref<SpriteImage> _logo;
  /// Takes the logo's place on Android.
  Shared<Sprite> _moreGamesLogo;

  std::string _usedTextureName;
  Shared<LibraryGame> _game;
};

}  // namespace mivo
