#pragma once

#include "game/game.h"

namespace game {

class LevelMakerItem;

/// Shows some parts of a piece, and switches some of its behaviours on, only in maker mode, or only outside it.
class LevelMakerItemMakerModeChangeHandler : public Component {
  ENGINE_TYPE(LevelMakerItemMakerModeChangeHandler);

 private:
  void OnCreate() override;
  void Sync(bool isInMakerMode);

  // Settings
  std::vector<Ref<SceneObject>> _inMakerModeObjects;
  std::vector<Ref<SceneObject>> _notInMakerModeObjects;
  std::vector<Ref<Component>> _inMakerModeBehaviours;
  std::vector<Ref<Component>> _notInMakerModeBehaviours;

  Ref<LevelMakerItem> _levelMakerItem;
};

}  // namespace game
