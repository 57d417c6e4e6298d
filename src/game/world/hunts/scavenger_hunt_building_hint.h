#pragma once

#include "game/world/hunts/scavenger_hunt_type_data.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// A bubble over a building of the map that shows up to two hunt items still waiting, untouched, in its place. It is
/// worked out when the map opens.
class ScavengerHuntBuildingHint : public Component {
  ENGINE_TYPE(ScavengerHuntBuildingHint);

 public:
  static constexpr int MAX_ITEMS = 2;

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine ShowWhenHuntsStand();
  void ShowHintIfNeeded();

  // Settings
  ScavengerHuntType _scavengerHuntType = ScavengerHuntType::None;
  Ref<SceneObject> _hint;
  Ref<SpriteRenderer> _oneItem;
  std::vector<Ref<SpriteRenderer>> _twoItems;

  std::string _sceneName;
};

}  // namespace game
