#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/content/media/record_turntable.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_simple_consumer_item_base.h"
#include "game/level/items/level_simple_stationary_consumer_base.h"

namespace game {

/// A record player fixture, which plays the record that the level's saved data puts on it. A tap switches the music,
/// and the record can be dragged off.
class LevelMusicRecordPlayer : public LevelSimpleStationaryConsumerBase,
                               public IPointerClickHandler,
                               public IHasPersistentData {
  ENGINE_TYPE(LevelMusicRecordPlayer);

 public:
  /// Its record, music and motion.
  RecordTurntable& GetTurntable() { return _turntable; }
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override { return _turntable.GetPersistentData(); }
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override {
    _turntable.SetPersistentData(allData, sceneObjects);
  }

 protected:
  void OnCreate() override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<SceneObject> _needle;
  Ref<SpriteRenderer> _recordOnPlayer;
  Ref<ParticleSystem> _particleSystem;
  Ref<Camera> _camera;

  RecordTurntable _turntable;
};

/// A gramophone that can be carried about, and plays as the record player does.
class LevelGramophone : public LevelSimpleConsumerItemBase {
  ENGINE_TYPE(LevelGramophone);

 public:
  /// Its record, music and motion.
  RecordTurntable& GetTurntable() { return _turntable; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;
  void OnBeforeDestroyWhileInGameplay() override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  Ref<SceneObject> _needle;
  Ref<SpriteRenderer> _recordOnPlayer;
  Ref<ParticleSystem> _particleSystem;

  RecordTurntable _turntable;
};

}  // namespace game
