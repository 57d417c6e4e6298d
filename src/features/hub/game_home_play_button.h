#pragma once

#include "engine/input/pointer_handlers.h"
#include "framework/ui/button_base.h"

namespace engine {
class SkeletonGraphic;
class Texture;
}  // namespace engine

namespace mivo {

/// The game's own play button on the hub. Its picture is a download whose address the server's texts give; until that
/// has come it shows the one that the app ships. What a click does is the game's business.
class GameHomePlayButton : public ButtonBase, public IPointerDownHandler, public IPointerUpHandler {
  ENGINE_TYPE(GameHomePlayButton);

 public:
  static constexpr std::string_view DEFAULT_TEXTURE = "MivoHome/GameHomePlayButton";
  static constexpr std::string_view CLEANUP_GROUP = "AF_ActionBar_GamePlayButton";

  /// Raised by the first click after the button was shown.
  static inline StaticEvent<> OnButtonClick;

  void Show();
  void Hide();
  void SetVisible(bool visible) { visible ? Show() : Hide(); }
  void DownloadImageIfNeeded();
  void SetImage();

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  void OnClick() override;

 private:
  // Settings
  std::string _imageKey;
  Shared<Texture> _gameTexture;
  Ref<SkeletonGraphic> _skeletonGraphic;

  bool _didClick = false;
  std::string _textureName;
};

}  // namespace mivo
