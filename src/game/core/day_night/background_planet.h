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

 private:
  void SyncAppearance();
  /// Where the middle of its arc stands in the sky, which moves with the view.
  float GetArcX() const;
  /// Moves the arc there, also while a change is under way.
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
  /// Indoors, the window that it is seen through. It stays in it as the view pans, instead of passing behind the wall.
  Ref<SceneObject> _window;
  /// The right-hand corner of a house that takes up the left of an outdoor place. It stays to the right of it.
  Ref<SceneObject> _houseCorner;

  Vector2 _startPosition;
  /// The x of `_startPosition` in a view that nothing is in the way of.
  float _viewX = 0;
};

}  // namespace game
