#pragma once

#include "framework/mivo.h"

namespace mivo {

class EndSessionCanvas;

/// Puts the end-of-session screen on a scene: the cards of the maker's other games, or with the older layout a single
/// more-games button.
class EndSessionLayout : public Component {
  ENGINE_TYPE(EndSessionLayout);

 public:
  static inline Ref<EndSessionLayout> Instance;

  Ref<EndSessionCanvas> MyEndSessionCanvas;
  bool IsClearBottomLeftCalled = false;

  void Show() { SetCanvasVisible(true); }
  void Hide() { SetCanvasVisible(false); }
  void SetCanvasVisible(bool visible);
  void HideAndDestroy();
  /// Frees the bottom left corner for good, also before the canvas is there.
  void ClearBottomLeft();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;
  void OnTeardown() override;

  // Settings
  Ref<EndSessionCanvas> _canvasTemplate;
  /// Only when the player comes from play, so that the screen ends a visit rather than greets the player.
  bool _onlyAfterGamePlay = false;
};

}  // namespace mivo
