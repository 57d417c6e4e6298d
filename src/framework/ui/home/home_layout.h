#pragma once

#include "framework/mivo.h"

namespace mivo {

class HomeButtonsCanvas;

/// Puts the overlay of buttons on a home scene, once that has arrived.
class HomeLayout : public Component {
  ENGINE_TYPE(HomeLayout);

 public:
  static inline Ref<HomeLayout> Instance;

  void Show() { SetCanvasVisible(true); }
  void Hide() { SetCanvasVisible(false); }
  void SetCanvasVisible(bool visible);
  void HideAndDestroy();

  /// These free a corner for good, also before the overlay is there.
  void ClearBottomRight();
  void ClearBottomLeft();
  bool IsClearBottomRightCalled() const { return _isClearBottomRightCalled; }
  bool IsClearBottomLeftCalled() const { return _isClearBottomLeftCalled; }

  /// Whether the library has the catalogue that the overlay's buttons show. A build that names no cloud service never
  /// refreshes the catalogue, so there the one it holds from the start is all there will be.
  static bool IsLibraryReady();

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override { StartRoutine(CreateCanvasWhenReady()); }
  Routine CreateCanvasWhenReady();

  // Settings
  Ref<HomeButtonsCanvas> _canvasTemplate;

  Ref<HomeButtonsCanvas> _homeButtonsCanvas;
  bool _isClearBottomRightCalled = false;
  bool _isClearBottomLeftCalled = false;
};

}  // namespace mivo
