#pragma once

#include "game/behaviours/lights/level_light_base.h"
#include "game/core/utils/sprite_color.h"

namespace game {

/// A lamp that takes its next colour at each tap, and goes out after the last.
class LevelColorChangingLight : public LevelLightBase {
  ENGINE_TYPE(LevelColorChangingLight);

 public:
  LevelColorChangingLight() : LevelLightBase("Lamp On", "Lamp Off") {}

  void SetState(bool isOn);
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  static constexpr int kNoColor = -1;

  void OnCreate() override;
  void OnStart() override;
  void OnLevelPostInit();
  Color GetCurrentColor() const;
  void SyncState();

  // Settings
  VrelSpriteColorType _colorType = VrelSpriteColorType::Multiply;
  /// The glows, which show only while it is on.
  std::vector<Ref<SpriteRenderer>> _lights;
  std::vector<Color> _colors;

  int _colorIndex = kNoColor;
};

}  // namespace game
