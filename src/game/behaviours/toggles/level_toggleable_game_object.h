#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

class GameSoundPlayer;

/// A fixture that shows one of several objects, and the next at each tap.
class LevelToggleableGameObject : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelToggleableGameObject);

 public:
  // Both with the index of the object shown now.
  Event<int> OnClickAction;
  Event<int> OnLoadPersistentDataAction;

  int GetCurrentIndex() const { return _currentIndex; }
  virtual void SetGameObjectActive(int index);
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  virtual void PlaySound(const std::string& soundName);

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _onClickSoundName;
  bool _isRandom = false;
  std::vector<Ref<SceneObject>> _gameObjects;

  int _currentIndex = 0;
};

}  // namespace game
