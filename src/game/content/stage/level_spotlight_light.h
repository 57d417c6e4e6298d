#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class LightSource;
class LitSpriteRenderer;

/// A stage spotlight: each tap shows the next of its colours, and a tap after the last puts it out.
class LevelSpotlightLight : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelSpotlightLight);

 public:
  static constexpr int kOff = -1;

  bool IsOn() const { return _isOn; }
  /// `kOff`, or an index into the colours.
  int GetColorsCounter() const { return _colorsCounter; }
  void OnPointerClick(const PointerEvent& event) override;
  void SyncState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnStart() override;

  // Settings
  /// The lamp, drawn unshaded while it shines.
  Ref<LitSpriteRenderer> _litSpriteRenderer;
  Ref<LightSource> _lightSource;
  /// The beam and whatever else takes its colour.
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
  std::vector<Color> _colors;

  int _colorsCounter = kOff;
  bool _isOn = false;
};

struct LevelSpotlightPD {
  int colorsCounter = 0;

  ENGINE_RECORD(LevelSpotlightPD, colorsCounter);
};

}  // namespace game
