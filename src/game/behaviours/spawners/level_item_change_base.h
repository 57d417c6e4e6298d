#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace game {

class LevelItem;

/// A component that makes one item out of another, and marks that with a burst and a sound.
class LevelItemChangeBase : public Component {
  ENGINE_TYPE(LevelItemChangeBase);

 protected:
  void OnCreate() override;
  void PlayBurst(LevelItem& item) const;
  void PlaySound() const;

 private:
  // Settings
  /// Takes the colour of the object's `LevelEffectColorHandler`, as a clear `_particleSystemColor` does too.
  bool _useEffectColorHandler = false;
  Color _particleSystemColor = Color::White();
  Ref<ParticleSystem> _overrideEffectPrefab;
  std::string _soundName = "Puff";
};

}  // namespace game
