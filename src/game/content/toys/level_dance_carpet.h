#pragma once

#include "game/content/foldables/level_foldable_item.h"
#include "game/level/areas/drop/level_animation_drop_area.h"

namespace game {

/// A foldable dance carpet. While someone dances on it, its show is on and its lights flash in turn.
class LevelDanceCarpet : public LevelFoldableItem {
  ENGINE_TYPE(LevelDanceCarpet);

 public:
  /// Whether a carpet's game is on, for the fixtures that join in.
  static inline StaticEvent<bool> OnGameSetActiveAction;

  void GameSetActive(bool isActive);
  void ToggleState() override;

 protected:
  void OnLevelPostInit() override;

 private:
  Routine RandomLightsCoroutine();

  // Settings
  Ref<SceneObject> _danceCarpetArea;
  std::vector<Ref<SceneObject>> _onGameObjects;
  std::vector<Ref<SceneObject>> _randomLights;

  static constexpr std::string_view kLightsRoutine = "RandomLightsCoroutine";
  static constexpr float kMinLightSeconds = 0.1f;
  static constexpr float kMaxLightSeconds = 0.5f;
};

/// Where the dancers stand on a dance carpet. The first to arrive starts its game, and the last to leave ends it.
class LevelDanceCarpetArea : public LevelAnimationDropArea {
  ENGINE_TYPE(LevelDanceCarpetArea);

 public:
  void OnItemBeginDrop(LevelItem& item) override;
  void OnItemEndDrop(LevelItem& item) override;
  void OnItemPickUp(LevelItem& item) override;
  bool IsCharacterChildExist() const;

 private:
  // Settings
  Ref<LevelDanceCarpet> _danceCarpet;

  bool _activateCarpetOnItemEndDrop = false;
};

}  // namespace game
