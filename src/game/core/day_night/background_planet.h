#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/stationary_interactable_item.h"

namespace game {

class BackgroundSky;

/// The sun or the moon. A tap turns day into night or night into day, for every scene from then on.
/// Its parent stands at the horizon, since its local height is the radius of its arc.
class BackgroundPlanet : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(BackgroundPlanet);

 public:
  static constexpr float ANIMATION_DURATION = 2;
  static constexpr float SUN_WIDTH = 1.4f;

  static inline StaticEvent<> OnLoadIsDayAction;
  /// After a tap. `IsDay` is the new state by then.
  static inline StaticEvent<> OnBackgroundPlanetClickAction;
  /// Just before that one, with true for a change to day.
  Event<bool> OnClickAction;

  static bool IsDay() { return _isDay; }
  static void SetIsDay(bool isDay);
  static void LoadIsDay();

  /// Called once by the scene's manager: takes its place in the view, and shows the stored time of day.
  void Init();
  void OnPointerClick(const PointerEvent& event) override;
  /// Shows the scene at once as by day or by night without changing the time of day, for a picture of it: the sun or
  /// the moon, the sky, the light and what shows at night only. `ShowAs(IsDay())` puts it back.
  void ShowAs(bool isDay);

 private:
  void SyncAppearance();
  /// Keeps the middle of its arc in its window as the view pans, also while a change is under way.
  void FollowView();
  /// The one body sinks to the right, and the other rises from the left.
  void Animate(bool toDay, float duration);
  Vector2 GetPositionForAngle(float fromAngle, float toAngle, float t) const;

  static inline PerRun<bool> _isDay{true};

  // Settings
  Ref<SceneObject> _sun;
  Ref<SceneObject> _moon;
  Ref<BackgroundSky> _sky;
  /// From the view's left edge; a negative one counts from the right edge.
  float _xPadding = 0;
  /// Ignores the padding, so that it shows in the same window on a screen of any width.
  bool _keepsPlace = false;
  /// The window, or the patch of open sky, that it is seen in. It stays there as the view pans, instead of passing
  /// behind a wall or the trees.
  Ref<SceneObject> _window;

  Vector2 _startPosition;
};

}  // namespace game
