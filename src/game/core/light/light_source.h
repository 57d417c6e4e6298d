#pragma once

#include "game/core/light/light_area_member.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// A lamp's light. While enabled it tints the receivers in its reach, and shows its object's sprite as a glow.
class LightSource : public LightAreaMember, public IHasPersistentData {
  ENGINE_TYPE(LightSource);

 public:
  float GetRadius() const { return _radius; }
  float GetIntensity() const { return intensity; }
  /// Whether it also brightens its whole area.
  bool AffectsSceneIntensity() const { return _affectSceneIntensity; }
  Color GetColor() const { return _color; }
  /// Shows after `UpdateAreaLights`, as a move does.
  void SetColor(Color color) { _color = color; }
  void UpdateAreaLights();

  Vector2 GetPointForDistanceCheck() const override { return GetObject().GetPosition(); }
  /// Ten times its intensity at its own place, falling evenly to nothing at its radius.
  float GetDynamicIntensityAt(Vector2 point) const;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Join(LightArea& area) override;
  void Leave(LightArea& area) override;
  void ShowGlow(bool isShown);

  // Settings
  Color _color = Color::White();
  float _radius = 0;
  bool _affectSceneIntensity = true;
  float intensity = 0;
};

}  // namespace game
