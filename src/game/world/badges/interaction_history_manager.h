#pragma once

#include "game/core/flow/world_buildings_data_manager.h"

namespace game {

/// Knows which buildings came with an update and were not entered yet. It saves when the app goes to the background.
class InteractionHistoryManager : public Component {
  ENGINE_TYPE(InteractionHistoryManager);

 public:
  static inline Ref<InteractionHistoryManager> Instance;

  static bool ShouldShowNewIconInHome();
  static void OnClickHomePlayButton();
  static bool IsNewBuilding(WorldBuildingType building);
  static void MarkBuildingAsInteracted(WorldBuildingType building);
  static void SaveDataIfNeeded();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool isPaused) override;
};

}  // namespace game
