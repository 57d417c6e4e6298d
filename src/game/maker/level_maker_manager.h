#pragma once

#include "game/game.h"

namespace game {

class LevelItem;
class LevelMakerFloorLine;
class LevelMakerTrashBin;

/// The coordinator of a room that the player furnishes. It switches the room between play and maker mode, keeps the
/// room's save apart from the places' saves, and lets everything that can be dragged be thrown into the bin.
class LevelMakerManager : public Component {
  ENGINE_TYPE(LevelMakerManager);

 public:
  static constexpr std::string_view SAVED_LEVELS_FOLDER_NAME = "Maker";

  static inline Ref<LevelMakerManager> Instance;

  LevelMakerFloorLine& GetFloorLine() const { return *_floorLine; }
  LevelMakerTrashBin& GetTrashBin() const { return *_trashBin; }
  bool IsInMakerMode() const { return _isInMakerMode; }

  /// "Level/DefaultData/" names the room's first layout after this: the scene, the house's layout and the slot.
  static std::string OverrideGetCurrentSceneDefaultFile();
  static std::string OverrideGetFolderName() { return std::string(SAVED_LEVELS_FOLDER_NAME); }

  /// Destroys the furniture that was let go where there was no room for it.
  void ClearFloatingItems();

 private:
  void OnCreate() override;
  void OnTeardown() override;

  void OnLevelPostInit();
  void OnMenuSetActive(bool isGoingToMakerMode);
  static void PlayVanishParticleEffect(LevelItem& levelItem, bool isGoingToMakerMode);
  static void SetLevelItemVisibilty(LevelItem& levelItem, bool isVisible);

  // Settings
  Ref<LevelMakerFloorLine> _floorLine;
  Ref<LevelMakerTrashBin> _trashBin;

  bool _isInMakerMode = false;
};

}  // namespace game
