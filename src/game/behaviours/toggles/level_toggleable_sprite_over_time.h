#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A sign that runs through its sprites while it is switched on, and shows none while it is off.
class LevelToggleableSpriteOverTime : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelToggleableSpriteOverTime);

 public:
  Event<bool> OnToggleSetActiveAction;

  bool IsToggling() const { return _isToggling; }
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  Routine SwitchOn();
  Routine Cycle();
  void SwitchOff();

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  /// For the loop, which needs it.
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _loopSoundName;
  std::string _onSoundName;
  std::string _offSoundName;
  float _timeBetweenSprites = 1.5f;
  std::vector<Shared<Sprite>> _sprites;

  bool _isToggling = false;
};

}  // namespace game
