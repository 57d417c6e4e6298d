#pragma once

#include "game/game.h"

namespace game {

/// Slides the editor's menus off the right edge of the screen, and back.
class AvatarMakerMenu : public Component {
  ENGINE_TYPE(AvatarMakerMenu);

 public:
  void Animate(bool isAway);
};

/// Moves the avatar to the middle of the screen while the menus are away.
class AvatarMakerPositioningScript : public Component {
  ENGINE_TYPE(AvatarMakerPositioningScript);

 public:
  /// Takes where it stands now as the place to come back to.
  void Init() { _initialXPosition = GetObject().GetLocalPosition().x; }
  void Animate(bool isCentered);

 private:
  // Settings
  float _centeredXPosition = 0;

  float _initialXPosition = 0;
};

/// A soft shade that keeps to an edge of the menus, behind all else in another parent.
class AvatarMakerHaze : public Component {
  ENGINE_TYPE(AvatarMakerHaze);

  void OnStart() override;
  void OnLateFrame() override;

  // Settings
  Ref<SceneObject> _finalParent;
  Ref<SceneObject> _hazePosition;
};

}  // namespace game
