#pragma once

#include "engine/tween/tween.h"
#include "game/core/persistence/pd_utils.h"
#include "game/game.h"

namespace engine {
class Camera;
class ParticleSystem;
class SpriteRenderer;
struct PointerEvent;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelMusicRecord;
class SceneObjectMap;

struct LevelMusicRecordPlayerPD {
  bool isOn = false;
  /// Empty when no record lies on the player.
  std::string recordSceneGuid;
  ENGINE_RECORD(LevelMusicRecordPlayerPD, isOn, recordSceneGuid);
};

/// The turntable of a record player or a gramophone: the record on it plays, bobs and sends notes up while it is on.
/// The record can be dragged off it again. Its owner holds the parts, which it names at creation.
class RecordTurntable {
 public:
  struct Parts {
    Ref<SpriteRenderer> recordOnPlayer;
    Ref<SceneObject> needle;
    Ref<ParticleSystem> particleSystem;
    Ref<GameSoundPlayer> soundPlayer;
    Ref<Camera> camera;
  };

  void Init(Component& owner, Parts parts);

  bool IsOn() const { return _isOn; }
  Ref<LevelMusicRecord> GetCurrentRecord() const { return _currentRecord; }

  void PutRecord(LevelMusicRecord& record, bool forceTurnOn);
  /// Drops the record that lies on it at the turntable, and is off, without a sync.
  void DropRecord();
  void ToggleMusic();
  void SetState(bool isOn);
  void SyncState();

  /// Adds its record to what its owner saves.
  PersistentData GetPersistentData(PersistentData allData = {}) const;
  /// Puts the saved record back on it, unless that record is gone.
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects);

 private:
  void TakeRecordOff(const PointerEvent& event);

  static constexpr float kBobHeight = 0.01f;
  static constexpr float kRecordBobSeconds = 0.5f;
  static constexpr float kNeedleBobSeconds = 0.3f;
  static constexpr float kSettleSeconds = 0.5f;
  static constexpr Vector2 kParkedPosition = {0, 1000};

  Ref<Component> _owner;
  Parts _parts;
  bool _isOn = false;
  Ref<LevelMusicRecord> _currentRecord;
  Tween _recordTween;
  Tween _needleTween;
  Vector2 _recordOnPlayerStartPosition;
  Vector2 _needleStartPosition;
};

}  // namespace game
