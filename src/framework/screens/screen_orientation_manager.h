#pragma once

#include "engine/device/orientation.h"
#include "framework/utils/screen_type.h"

namespace mivo {

/// Turns the screen for the pages that need the other orientation, behind a cover, and turns it back afterwards.
class ScreenOrientationManager : public Component {
  ENGINE_TYPE(ScreenOrientationManager);

 public:
  static inline Ref<ScreenOrientationManager> Instance;
  /// The screen has followed the device to the other way up of the game's own orientation.
  static inline StaticEvent<DeviceOrientation> OnOrientationChange;

  // `onFinish` hears whether the screen turned in time. A request during another is dropped without an answer.
  void EnterPortrait(Callback<bool> onFinish = {}, bool keepCover = false) {
    EnterOrientation(true, onFinish, keepCover);
  }
  void EnterLandscape(Callback<bool> onFinish = {}, bool keepCover = false) {
    EnterOrientation(false, onFinish, keepCover);
  }
  void ReturnToGameOrientationIfNeeded(Callback<bool> onFinish = {});
  /// For a caller that kept the cover while it built its page.
  void HideCover() { _cover->SetActive(false); }

  ScreenOrientation GetCurrentScreenOrientation() const { return _currentScreenOrientation; }
  // As they were at launch.
  ScreenOrientation GetGameScreenOrientation() const { return _gameScreenOrientation; }
  ScreenType GetGameScreenType() const { return _gameScreenType; }
  Vector2Int GetGameResolution() const { return _gameResolution; }

 private:
  void OnCreate() override;
  void EnterOrientation(bool portrait, const Callback<bool>& onFinish, bool keepCover);
  Routine WaitForShape(bool portrait, Callback<bool> onFinish, bool keepCover);
  void Finish(const Callback<bool>& onFinish, bool hasTurned);
  Routine WatchDevice();
  bool IsGamePortrait() const { return ScreenTypeExtensionMethods::IsPortrait(_gameScreenType); }
  bool IsOfGamesKind(DeviceOrientation held) const;

  // Settings
  Ref<SceneObject> _cover;

  ScreenOrientation _gameScreenOrientation = ScreenOrientation::LandscapeLeft;
  ScreenOrientation _currentScreenOrientation = ScreenOrientation::LandscapeLeft;
  ScreenType _gameScreenType = ScreenType::Wide;
  Vector2Int _gameResolution;
  AutoRotation _gameAutoRotation;
  bool _isOutOfGameOrientation = false;
  bool _isBusy = false;
};

}  // namespace mivo
