#pragma once

#include "game/game.h"

namespace game {

class LightArea;

/// What sources and receivers of light share: each belongs to at most one area, the last that it was found in.
class LightAreaMember : public Component {
  ENGINE_TYPE(LightAreaMember);

 public:
  static inline PerRun<std::vector<Ref<LightAreaMember>>> List;

  Ref<LightArea> GetLightArea() const { return _lightArea; }
  /// Moves to the area that it stands in now. With `updateLights`, the areas that it leaves and joins are relit.
  void EnsureLightArea(bool updateLights);
  bool IsInsideLightArea(const LightArea& area) const;
  virtual Vector2 GetPointForDistanceCheck() const = 0;

 protected:
  void OnCreate() override { List.emplace_back(this); }
  void OnTeardown() override { RemoveFirst(List, this); }

  void SetLightArea(Ref<LightArea> area, bool updateLights);

 private:
  virtual void Join(LightArea& area) = 0;
  virtual void Leave(LightArea& area) = 0;

  Ref<LightArea> _lightArea;
};

}  // namespace game
