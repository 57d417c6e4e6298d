#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelItem;
class LevelSpawner;

/// The button of a snack machine: a tap drops a snack, which bounces down to the tray. Only the newest two stay about.
class LevelSnackMachineItem : public Component, public IPointerClickHandler {
  ENGINE_TYPE(LevelSnackMachineItem);

 public:
  static constexpr int MAX_SNACKS = 2;
  static constexpr float RELEASE_SECONDS = 0.35f;
  /// How far below the tray's height a snack may come to rest.
  static constexpr float MAX_DROP_SPREAD = 0.5f;

  /// From 1 s for a snack already at its height to 3 s for one 10 units or more above it.
  static float GetFallSeconds(float fromY, float toY);

  bool IsPressed() const { return _isPressed; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void DropSnack(Ref<LevelItem> snack);

  // Settings
  Ref<LevelSpawner> _spawner;
  PDPrefabReference _prefab;
  Ref<SceneObject> _spawnPoint;
  Ref<SceneObject> _yDropPosition;

  bool _isPressed = false;
};

/// A departure board that shows its rows one after another.
class LevelTimeBoard : public Component {
  ENGINE_TYPE(LevelTimeBoard);

 public:
  static constexpr float ROW_SECONDS = 10;

 private:
  void OnStart() override;
  Routine Animate();

  // Settings
  Ref<SpriteRenderer> _row;
  std::vector<Shared<Sprite>> _sprites;

  int _counter = 0;
};

/// A pot whose lid a tap lifts off and puts back.
class LevelToggleablePot : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelToggleablePot);

 public:
  bool IsOpen() const { return _isOpen; }
  void OnPointerClick(const PointerEvent& event) override;
  void SyncState();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SceneObject> _closedState;
  Ref<SceneObject> _openState;

  bool _isOpen = false;
};

/// A toilet's flush button. It flushes once, and again only when the sound of the flush is over.
class LevelToiletButtons : public LevelStationaryItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelToiletButtons);

 public:
  bool IsPressed() const { return _isPressed; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;

  bool _isPressed = false;
};

}  // namespace game
