#pragma once

#include "game/core/flow/world_buildings_data_manager.h"
#include "game/core/interaction/stationary_interactable_item.h"

namespace engine {
class Skeleton;
}

namespace game {

class LevelItem;

/// A way to another level, such as stairs. A tap goes there, and a character dropped on it comes along.
class LevelLevelSwitcher : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(LevelLevelSwitcher);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelLevelSwitcher>>> List;
  /// From the drop until the next level's post-init.
  static inline Ref<LevelItem> CharacterToMoveLevel;

  /// Takes the character through the switcher that it is over, if there is one.
  static bool TryCarry(LevelItem& character);

  virtual void LoadScene();
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
  void OnActivate() override { List.push_back(this); }
  void OnDeactivate() override { RemoveFirst(List, this); }

 private:
  void OnLevelPostInit();

  // Settings
  WorldBuildingType _buildingType = WorldBuildingType::None;
  LevelType _levelType = LevelType::None;
};

/// A way that is a door, which swings open when it first comes into view.
class LevelDoorToOtherLevel : public LevelLevelSwitcher {
  ENGINE_TYPE(LevelDoorToOtherLevel);

 public:
  static constexpr int TRACK_INDEX = 0;
  static constexpr std::string_view OPEN_ANIMATION_NAME = "open";
  static constexpr std::string_view OPEN_IDLE_ANIMATION_NAME = "open_idle";

 private:
  void OnVisible() override;
  void Open();

  // Settings
  Ref<Skeleton> _skeletonAnimation;

  bool _didBecomeVisible = false;
};

}  // namespace game
