#pragma once

#include "features/addressables/addressables_feature_view_base.h"

namespace engine {
class Animator;
class Canvas;
class RectTransform;
}  // namespace engine

namespace mivo {

class HubButtons;

/// The hub's screen. It stays across the scenes that open on top of the home scene, follows them with the bar's view
/// mode, steps aside while the parents' area is open, and changes tabs at the switching point of its animation.
class HubCanvas : public AddressablesFeatureViewBase {
  ENGINE_TYPE(HubCanvas);

 public:
  static inline Ref<HubCanvas> Instance;

  const Ref<HubButtons>& GetHubButtons() const { return _hubButtons; }

  /// Shows the footer and switches the home tab on.
  void GoHome();
  /// Shows the footer and switches the library tab on.
  void GoLibrary();
  /// Plays the switch animation; `action` runs at its switching point.
  void SwitchTab(Callback<> action);
  /// Runs the waiting tab change once.
  void InvokeSwitchTabAction();

  /// In world space: the middle of the header's top edge in a portrait screen, of its right edge in a landscape one.
  Vector3 GetHeaderTopPosition() const;
  Vector3 GetFooterTopPosition() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override;

 private:
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void OnSceneUnloaded(Scene& scene);
  Vector3 GetTopPosition(const Ref<RectTransform>& rect) const;
  void StopBlockingClicks();

  // Settings
  Ref<HubButtons> _hubButtons;
  Ref<Animator> _animator;
  Ref<SceneObject> _nextGameHandler;
  Ref<Canvas> _canvas;

  Callback<> _switchTabAction;
  /// The window manager's click blocker is up for the waiting tab change.
  bool _isSwitchingTab = false;
  RoutineHandle _blockTimer;
  bool _multiTouchEnabledOnAwake = true;
};

}  // namespace mivo
