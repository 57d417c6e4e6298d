#pragma once

#include "engine/tween/tween.h"
#include "game/game.h"

namespace engine {
class UiRaycaster;
}

namespace game {

class FTUESpotlight;

/// Draws the eye to a button that was never pressed, once it has been on screen long enough over all visits.
/// Whoever handles the button calls `SetPressed`.
class FTUEUIButton : public Component {
  ENGINE_TYPE(FTUEUIButton);

 public:
  /// The keys of the stored settings are made from it.
  std::string ftueGuid;

  static bool WasPressed(std::string_view guid);
  /// Ends the hint of that object, if it has one.
  static void SetPressedIfExists(const SceneObject& button);

  /// Ends the hint for good.
  void SetPressed();
  bool IsPressed() const { return WasPressed(ftueGuid); }
  std::string GetTimerKey() const { return "FTUEUITimer_" + ftueGuid; }
  std::string GetIsPressedKey() const;

  /// Forgets the time of earlier visits.
  void ResetTimer();
  void StartTimer();
  void StopTimer() { _isTimerRunning = false; }

  float GetFTUETime() const { return _ftueTime; }
  void SetFTUEGuid(std::string guid) { ftueGuid = std::move(guid); }
  void SetFTUETime(float seconds) { _ftueTime = seconds; }
  void SetUseWiggle(bool useWiggle) { _useWiggle = useWiggle; }
  void SetUseSpotlight(bool useSpotlight) { _useSpotlight = useSpotlight; }
  void SetMinSpotlightRadius(float radius) { _minSpotlightRadius = radius; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTeardown() override;

  void OnTimeReached();
  void StartWiggle();
  void ShowSpotlight();
  void HideSpotlight();
  void DropStowedSpotlight();

  // Settings
  float _ftueTime = 0;
  bool _useWiggle = true;
  bool _useSpotlight = false;
  float _minSpotlightRadius = 0.2f;

  /// Known once the stored time was read.
  std::optional<float> _timer;
  bool _isTimerRunning = false;
  bool _isFirstTimerFrame = false;
  Tween _wiggle;
  Ref<FTUESpotlight> _currentSpotlight;
  /// Made unseen as the button starts, so that the scene's pages are prepared with its pictures.
  Ref<FTUESpotlight> _stowedSpotlight;
  Ref<UiRaycaster> _rootRaycaster;
  /// What keeps the button touchable under the spotlight.
  std::vector<Ref<Component>> _borrowed;
};

}  // namespace game
