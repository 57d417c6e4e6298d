/*
 * Keeps a reference to each overlay button it creates, so that a corner can be freed later by
 * destroying the button there.
 */
#pragma once

#include "framework/ui/layout/scene_buttons_canvas_base.h"

namespace mivo {

/// The buttons that lie over the home scene.
class HomeButtonsCanvas : public SceneButtonsCanvasBase {
  ENGINE_TYPE(HomeButtonsCanvas);

 public:
  void CreateRateUsButton() { _rateUsButton = CreateButton("RateUsButton"); }
  void CreateMoreGamesButton() { _moreGamesButton = CreateButton("MoreGamesButton"); }
  void CreateConnectDevicesButton() { _connectDevicesButton = CreateButton("ConnectDevicesButton"); }

  // May be called at any time and more than once: a button that was never made is skipped, and the
  // reference is emptied after the destruction.
  void ClearBottomRight() { DestroyButtonIfExists(_moreGamesButton); }
  void ClearBottomLeft() { DestroyButtonIfExists(_connectDevicesButton); }

 private:
  void OnCreate() override;
  void OnStart() override;
  void CreateDefaultButtons() override;

  // These are null until the button is made, and stay null when its template is not found.
  Ref<SceneObject> _moreGamesButton;
  Ref<SceneObject> _connectDevicesButton;
  Ref<SceneObject> _rateUsButton;
};

}  // namespace mivo
