#pragma once

#include "engine/tween/tween.h"
#include "game/content/secret_room/hidden_door_plush_type.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace game {

class GameSoundPlayer;

struct LevelHiddenDoorPD {
  bool isSolved = false;
  bool isOpen = false;
  bool redLightOn = false;
  bool yellowLightOn = false;
  bool purpleLightOn = false;
  bool blueLightOn = false;

  ENGINE_RECORD(LevelHiddenDoorPD, isSolved, isOpen, redLightOn, yellowLightOn, purpleLightOn, blueLightOn);
};

/// A door in the wall with four coloured lamps. Each plush on the platform of its colour lights its lamp; when all four
/// are lit the door slides aside and swings open on the secret room, and from then on a tap opens and closes it.
/// Until then a tap only rattles it.
class LevelHiddenDoor : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelHiddenDoor);

 public:
  bool IsSolved() const { return _isSolved; }
  bool IsOpen() const { return _isOpen; }
  void OnPointerClick(const PointerEvent& event) override;
  /// Immediately, without a sound, for a restore.
  void AnimateDoor(bool open, bool immediate);
  void ShakeDoor();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnPlushInteraction(HiddenDoorPlushType type, bool placed);
  bool AreAllLightsOn() const;
  void PlaceLeaf(float openness);

  // Settings
  Ref<SceneObject> _door;
  Ref<SceneObject> _redLight;
  Ref<SceneObject> _yellowLight;
  Ref<SceneObject> _purpleLight;
  Ref<SceneObject> _blueLight;
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<SceneObject> _inside;

  OrderedMap<HiddenDoorPlushType, Ref<SceneObject>> _lightsByPlushType;
  bool _isSolved = false;
  bool _isOpen = false;
  bool _isShaking = false;
  Tween _swing;
};

}  // namespace game
