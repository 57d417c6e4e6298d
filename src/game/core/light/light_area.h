#pragma once

#include "game/game.h"

namespace game {

class LightSource;
class LitBase;

/// A rectangle with a brightness of its own, such as one room of a house. Lamps reach only what is in their area.
/// It stays where its `RectTransform` was at creation, and serves also while disabled.
class LightArea : public Component {
  ENGINE_TYPE(LightArea);

 public:
  /// In the order of creation, which decides where they overlap.
  static inline PerRun<std::vector<Ref<LightArea>>> List;

  const Bounds& GetBounds() const { return _bounds; }

  void Add(LightSource& source);
  void Remove(LightSource& source);
  void Add(LitBase& lit);
  void Remove(LitBase& lit);

  // These only ask: the work is done once, after the frame.
  void UpdateAllLights() { _shouldUpdateSceneLights = _shouldUpdateDynamicLights = true; }
  void UpdateSceneLights() { _shouldUpdateSceneLights = true; }
  void UpdateDynamicLights() { _shouldUpdateDynamicLights = true; }
  void SetSceneIntensityDirty() { _sceneLightIntensity.reset(); }
  void ApplyPendingUpdates();

  /// The brightness of the whole area, up to 1.
  float GetCurrentSceneLightIntensity();
  void UpdateSceneLightOnLit(LitBase& lit);
  /// Lights it with the sources in reach. For one that is out of view, that waits until it is seen.
  void UpdateDynamicLightOnLit(LitBase& lit) const;

 private:
  void OnCreate() override;
  void OnTeardown() override { RemoveFirst(List, this); }

  Bounds _bounds;
  std::optional<float> _sceneLightIntensity;
  bool _shouldUpdateSceneLights = false;
  bool _shouldUpdateDynamicLights = false;
  OrderedSet<Ref<LightSource>> _lightSources;
  /// Receivers do not affect each other, so their order cannot show.
  std::unordered_set<Ref<LitBase>> _lits;
};

}  // namespace game
