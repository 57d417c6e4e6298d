#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A fixture that shows its next sprite at each tap. It starts at the one that its renderer shows.
class LevelToggleableSprite : public Component, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelToggleableSprite);

 public:
  // Both with the index of the sprite shown now.
  Event<int> OnClickAction;
  Event<int> OnLoadPersistentDataAction;

  int GetCurrentIndex() const { return _currentIndex; }
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  virtual void SetSprite(Shared<Sprite> sprite);
  virtual void PlaySound(const std::string& soundName);
  /// With no sound and no event.
  void ShowSpriteAt(int index);
  /// Without changing what is shown.
  void SetCurrentIndex(int index) { _currentIndex = index; }
  const std::vector<Shared<Sprite>>& GetSprites() const { return _sprites; }

 private:
  const std::string& GetSoundFor(int index) const;

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _onClickSoundName;
  /// In its place, if set: for the tap that leads to index 1, and for the one that leads back to 0.
  std::string _onFirstIndexClickSoundName;
  std::string _onLastIndexClickSoundName;
  float _volume = 1;
  bool _isRandom = false;
  std::vector<Shared<Sprite>> _sprites;

  int _currentIndex = 0;
};

}  // namespace game
