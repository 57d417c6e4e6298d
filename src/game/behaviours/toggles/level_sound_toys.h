#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/behaviours/toggles/level_simple_toggleable_item.h"
#include "game/behaviours/toggles/level_simple_toggleable_spine_item.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

// Toys whose whole play is a sound, a picture or a burst of particles.

struct LevelToySquidPD {
  bool isHappy = false;

  ENGINE_RECORD(LevelToySquidPD, isHappy);
};

/// A reversible squid: each tap turns it inside out, from happy to angry and back.
class LevelToySquid : public LevelSimpleToggleableItem {
  ENGINE_TYPE(LevelToySquid);

 public:
  bool IsHappy() const { return _isHappy; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void PlaySound() override;

 private:
  bool _isHappy = true;
};

/// A toy animal that makes its first sound in its first picture, and another in the others.
class LevelToggleableAnimal : public LevelSimpleToggleableItem {
  ENGINE_TYPE(LevelToggleableAnimal);

 protected:
  void PlaySound() override;

 private:
  // Settings
  std::string _alternativeSoundName;
};

/// A map that unfolds pose by pose, with one sound as it opens and another for its other poses.
class LevelToggleableMap : public LevelSimpleToggleableSpineItem {
  ENGINE_TYPE(LevelToggleableMap);

 protected:
  void PlaySound() override;

 private:
  // Settings
  std::string _alternativeSoundName;
};

/// Rustles when it is tapped or picked up.
class LevelDustbunny : public LevelItem {
  ENGINE_TYPE(LevelDustbunny);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnBeginDragInternal(const PointerEvent& event) override;
};

/// Pops at each tap.
class LevelPopit : public LevelItem {
  ENGINE_TYPE(LevelPopit);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;
};

/// Snips as it is picked up.
class LevelScissors : public LevelItem {
  ENGINE_TYPE(LevelScissors);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;
};

/// Rolls as it is picked up.
class LevelSkateboard : public LevelItem {
  ENGINE_TYPE(LevelSkateboard);

 protected:
  void OnBeginDragInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
};

/// A tap switches its screen, and does nothing else.
class LevelHandheldConsole : public LevelItem {
  ENGINE_TYPE(LevelHandheldConsole);

 protected:
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  Ref<SceneObject> _screen;
};

/// The part of a toilet that a tap flushes.
class LevelToiletClickArea : public Component, public IPointerDownHandler, public IPointerClickHandler {
  ENGINE_TYPE(LevelToiletClickArea);

 public:
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  Ref<ParticleSystem> _particleSystem;
};

}  // namespace game
