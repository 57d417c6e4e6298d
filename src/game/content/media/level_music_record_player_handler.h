#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/content/media/record_turntable.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// The turntable of a record player, on which a record out of its sleeve can be dropped. It plays the record at once;
/// a tap on the player or on the record switches the music.
class LevelMusicRecordPlayerHandler : public LevelConsumerAreaBase,
                                      public IPointerClickHandler,
                                      public IHasPersistentData {
  ENGINE_TYPE(LevelMusicRecordPlayerHandler);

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
  Ref<SpriteRenderer> _recordOnPlayer;
  Ref<SceneObject> _needle;
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  RecordTurntable _turntable;
};

}  // namespace game
