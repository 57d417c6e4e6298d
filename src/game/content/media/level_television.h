#pragma once

#include "game/core/persistence/has_persistent_data.h"
#include "game/level/items/level_stationary_item.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelStationaryConsole;

struct LevelTelevisionPD {
  bool isOn = false;
  bool isConsoleGame = false;
  bool isCarpetGame = false;
  ENGINE_RECORD(LevelTelevisionPD, isOn, isConsoleGame, isCarpetGame);
};

/// A television with three programmes: a slide show, the game of the console below it while that is on, and a dance
/// show while a dance carpet's game runs. A tap switches it, unless the dance show is on.
class LevelTelevision : public LevelStationaryItem, public IPointerClickHandler, public IHasPersistentData {
  ENGINE_TYPE(LevelTelevision);

 public:
  static inline StaticEvent<bool> OnSyncStateAction;

  bool IsOn() const { return _isOn; }
  bool IsConsoleGame() const { return _isConsoleGame; }
  bool IsCarpetGame() const { return _isCarpetGame; }

  void OnPointerClick(const PointerEvent& event) override;
  /// The linked console was switched on or off.
  void OnConsoleClick();
  /// A dance carpet's game started or stopped.
  void OnGameSetActive(bool isActive);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  void TellConsole();
  void SyncState();
  void SyncSound();
  void StartSlideShow();
  Routine ImagesAnimation();

  // Settings
  Ref<SpriteRenderer> _screenImage;
  std::vector<Shared<Sprite>> _onSprites;
  Ref<GameSoundPlayer> _soundPlayer;
  float _volume = 1;
  std::string _generalTVSoundName = "TV Loop";
  Shared<Sprite> _consoleGameSprite;
  /// Both may be absent.
  Ref<SceneObject> _carpetGameSpine;
  Ref<LevelStationaryConsole> _stationaryConsole;

  static constexpr float kWaitBetweenFrames = 1.5f;

  bool _isOn = false;
  bool _isConsoleGame = false;
  bool _isCarpetGame = false;
  bool _hasPersistentData = false;
  RoutineHandle _slideShow;
};

}  // namespace game
