#pragma once

#include "framework/ui/layout/scene_buttons_canvas_base.h"

namespace engine {
class Graphic;
}

namespace mivo {

class AFCAndroidBackButtonHandler;
class EndSessionCardsController;

/// The canvas of the end-of-session screen: the cards controller for the current shape of screen, or the older
/// layout's more-games button. The framework's own screens (the library, my games, the feed) open over it and take the
/// back key; its back handlers leave the key to them until the last of them has closed.
class EndSessionCanvas : public SceneButtonsCanvasBase {
  ENGINE_TYPE(EndSessionCanvas);

 public:
  static constexpr std::string_view CONTROLLER_PATH = "MivoCore/EndSession/EndSessionCardsController_";
  static constexpr std::string_view MORE_GAMES_BUTTON = "MoreGamesButtonBottomLeft";

  Ref<EndSessionCardsController> MyCardsController;

  void InstantiateCardsController();
  void CreateDefaultButtons() override;
  void ClearBottomLeft() { DestroyButtonIfExists(_moreGamesButton); }
  /// Hides the cards' close button while a popup over them has a close button of its own.
  void ShowCardsClose(bool isShown);
  /// Fades the shade in over the scene as the cards slide in. Until then the scene under it still answers a tap.
  void ShowShade(float seconds);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnScreenOpen(const std::string& sceneName);
  void OnScreenClose(const std::string& sceneName);

  Ref<SceneObject> _moreGamesButton;
  Ref<Graphic> _shade;
  float _shadeAlpha = 0;
  bool _useNewEndSession = false;
  /// The framework's screens open over this one.
  std::vector<std::string> _coveringScreens;
  /// The back handlers that were turned off while those screens cover them.
  std::vector<Ref<AFCAndroidBackButtonHandler>> _pausedBackHandlers;
};

}  // namespace mivo
