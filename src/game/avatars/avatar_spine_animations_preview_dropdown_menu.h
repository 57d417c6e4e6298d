#pragma once

#include "game/game.h"

namespace engine {
class Dropdown;
class SkeletonRenderer;
}  // namespace engine

namespace game {

/// For designers: lists every animation of the avatar's rig, and loops the one that is chosen.
class AvatarSpineAnimationsPreviewDropdownMenu : public Component {
  ENGINE_TYPE(AvatarSpineAnimationsPreviewDropdownMenu);

 private:
  void OnStart() override;
  void DropdownValueChanged();

  // Settings
  Ref<Dropdown> _dropdown;
  Ref<SkeletonRenderer> _skeletonAnimation;
};

}  // namespace game
