#pragma once

#include "game/game.h"

namespace game {

/// Where the sun or moon can be tapped, such as the open sky or a window: the shape on this object.
class BackgroundPlanetClickableArea : public Component {
  ENGINE_TYPE(BackgroundPlanetClickableArea);

 public:
  static bool AnyContains(Vector2 worldPoint);

 private:
  void OnActivate() override { List.emplace_back(this); }
  void OnDeactivate() override { RemoveFirst(List, this); }

  static inline PerRun<std::vector<Ref<BackgroundPlanetClickableArea>>> List;
};

}  // namespace game
