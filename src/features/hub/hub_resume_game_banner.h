#pragma once

#include "framework/ui/button_base.h"

namespace engine {
class SpriteImage;
}

namespace mivo {

struct CardsModel;
class HubResumeBannersController;
class TextureComponent;

/// A banner of the hub: the picture of one of the maker's games, which a tap opens, or the default card, which shows a
/// game of the library and leads to the library tab.
class HubResumeGameBanner : public ButtonBase {
  ENGINE_TYPE(HubResumeGameBanner);

 public:
  static constexpr float FADE_DURATION = 0.3f;
  static constexpr Vector2 PORTRAIT_SIZE{921.99634f, 518.32257f};
  static constexpr Vector2 LANDSCAPE_SIZE{474.00058f, 842.30066f};

  /// The card's game with that local id, counted from 1 in `position` for analytics.
  void Init(Shared<CardsModel> cardsModel, int localId, int position);
  void InitDefault();
  void SetController(Ref<HubResumeBannersController> controller) { _controller = std::move(controller); }

  bool IsDefaultCard() const { return _isDefaultCard; }
  const std::string& ImageUrl() const { return _imageUrl; }

 protected:
  void OnStart() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnClick() override;

 private:
  void LoadImage(std::string url);
  void ReleaseTexture();

  // Settings
  Ref<SpriteImage> _icon;

  Ref<TextureComponent> _textureComponent;
  Shared<CardsModel> _cardsModel;
  int _localId = 0;
  int _bunnerPosition = 0;
  bool _isDefaultCard = false;
  Ref<HubResumeBannersController> _controller;
  std::string _imageUrl;
};

}  // namespace mivo
