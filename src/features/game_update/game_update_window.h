#pragma once

#include "framework/windows/window.h"

namespace engine {
class ParticleSystem;
}

namespace mivo {

class TextureComponent;
class WindowWithCat;

/// Tells of a newer version of the game with its cover, and leads to the store. An update that must be taken has no
/// close button, and the window comes back after every visit to the store.
class GameUpdateWindow : public Window {
  ENGINE_TYPE(GameUpdateWindow);

 public:
  /// The screen height at which the bursts fall as their templates say.
  static constexpr float REFERENCE_SCREEN_HEIGHT = 2048;
  static constexpr float COVER_FADE_SECONDS = 0.3f;
  static constexpr std::string_view WINDOW_FOLDER = "GameUpdate/GameUpdate_";

  /// For the current shape of screen. Reopening sends no second PopupOpen.
  static void Open(const std::string& coverUrl, bool isRequired, bool isReopening);

  void Init(const std::string& coverUrl, bool isRequired);
  void CloseWindow() override;
  void OnCTAClick();
  void FixBurstParticleSystemsGravity();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OpenStore();

  // Settings
  Ref<WindowWithCat> _windowWithCat;
  Ref<TextureComponent> _textureComponent;
  Ref<SceneObject> _closeButton;
  std::vector<Ref<ParticleSystem>> _burstParticleSystems;

  std::string _coverUrl;
  bool _isRequired = false;
};

}  // namespace mivo
