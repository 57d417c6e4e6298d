#pragma once

#include "engine/tween/tween.h"
#include "game/content/campfire/level_fire_area.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/special/level_fry_area.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class GameSoundPlayer;
class LightSource;
class LevelCampfireFryArea;

ENGINE_ENUM(FireCampFireSizeType, None, Small, Medium, Large);

struct LevelFireCampFirePD {
  FireCampFireSizeType fireSizeType = FireCampFireSizeType::None;
  ENGINE_RECORD(LevelFireCampFirePD, fireSizeType);
};

/// The flames of a campfire: none without wood, and larger with each of the first three logs. They light and warm what
/// is near, crackle, and cook what is held over them.
class LevelCampfireFireSpine : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelCampfireFireSpine);

 public:
  static constexpr float SCALE_SECONDS = 0.5f;

  /// Grows or shrinks the fire to suit the wood that lies on it.
  void Animate(int numberOfFirewood);
  Vector2 GetScale() const;
  bool IsFireOn() const { return _currentFireSizeType != FireCampFireSizeType::None; }
  FireCampFireSizeType GetFireSizeType() const { return _currentFireSizeType; }
  /// Springy while it grows, and sinking back while it shrinks.
  Ease GetEaseType(int numberOfFirewood) const;
  /// More than three logs make no bigger fire. Tells whether the size changed.
  bool UpdateFireSizeTypeIfNeeded(int numberOfFirewood);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  static FireCampFireSizeType SizeFor(int numberOfFirewood);
  void SyncFlames(bool isOn);
  void SyncSound(bool isOn);

  // Settings
  Ref<ParticleSystem> _particleSystem;
  Ref<LightSource> _lightSource;
  Ref<GameSoundPlayer> _soundPlayer;
  /// Active while it burns.
  Ref<SceneObject> _fireArea;
  Ref<LevelCampfireFryArea> _campfireFryArea;

  FireCampFireSizeType _currentFireSizeType = FireCampFireSizeType::None;
  int _lastNumberOfFirewood = 0;
  Tween _tween;
};

/// The stones where the wood is laid. Logs may lie across each other.
class LevelCampfireDropArea : public LevelDropArea {
  ENGINE_TYPE(LevelCampfireDropArea);

 public:
  /// Firewood only.
  bool CanConsumeItem(LevelItem& item) override;
  bool ShouldAllowOverlappingItems() const override { return true; }
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;

 private:
  void SyncFire();

  // Settings
  Ref<LevelCampfireFireSpine> _fireCampFire;
};

/// The campfire's flames as a fire, which an extinguisher can put out. The wood stays, and the next log that is laid
/// or taken lights it again.
class LevelCampfireFireArea : public LevelFireArea {
  ENGINE_TYPE(LevelCampfireFireArea);

 public:
  void Extinguish() override;

 private:
  // Settings
  Ref<LevelCampfireFireSpine> _campfireFireSpine;
};

/// A spot over the campfire where a pan fries while the fire burns.
class LevelCampfireFryArea : public LevelFryArea {
  ENGINE_TYPE(LevelCampfireFryArea);

 public:
  bool IsOn() const override { return _campfireFire && _campfireFire->IsFireOn(); }
  /// The fire's own crackle is enough.
  void SyncSound() override {}

 private:
  // Settings
  Ref<LevelCampfireFireSpine> _campfireFire;
};

}  // namespace game
