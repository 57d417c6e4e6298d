#pragma once

#include "game/game.h"

namespace engine {
class Graphic;
}

namespace game {

class AvatarSpineSkinsManager;

/// An avatar's round portrait in the contacts. It is dimmed while the avatar is in the level.
class ContactsThumb : public Component {
  ENGINE_TYPE(ContactsThumb);

 public:
  static constexpr float ANIMATION_TIME = 0.15f;

  /// With false, when one has shrunk away.
  static inline StaticEvent<bool> OnContactsThumbEndAnimationAction;

  /// Pops up as that avatar. The offset keeps its mask apart from those of another grid.
  void Init(int id, bool isAddButtonActive, int stencilOffset);
  int GetID() const { return _id; }
  void OverlaySetActive(bool value, bool isImmediate);
  /// Shrinks it away and deactivates it.
  void ResetContact(bool animate);

 private:
  void OnCreate() override;
  void ShowAvatar(int stencilOffset);

  // Settings
  Ref<AvatarSpineSkinsManager> _skinsManager;
  /// Its material writes the stencil that the avatar is seen through.
  Ref<Graphic> _fill;
  Ref<Graphic> _overlay;
  Color _makerFillColor{0.8431373f, 0.6627451f, 0.9333333f};
  Color _premadeFillColor{0.6745098f, 0.8705882f, 0.9647059f};

  int _id = -1;
  float _animationDelay = 0;
};

}  // namespace game
