#pragma once

#include "game/game.h"

namespace game {

class LightSource;
class LitBase;

/// Keeps the lights and receivers of a dragged object in the right area, and lit by what is near, while it moves.
class MovableLightSystemObject {
 public:
  explicit MovableLightSystemObject(SceneObject& itemObject) : _itemObject(itemObject) { SyncComponents(); }

  /// What was added to the object since the last move counts from here on.
  void OnBeginMove() { SyncComponents(); }
  void OnMove() { UpdateLightsIfNeeded(); }

  void SyncComponents();
  void UpdateLightsIfNeeded();

 private:
  Ref<SceneObject> _itemObject;
  std::vector<Ref<LightSource>> _lightSources;
  std::vector<Ref<LitBase>> _litComponents;
};

}  // namespace game
