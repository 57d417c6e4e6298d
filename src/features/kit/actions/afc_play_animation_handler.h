#pragma once

#include "engine/tween/clip_player.h"
#include "framework/mivo.h"

namespace mivo {

/// Plays a clip of a clip player: the one in `_animation`, or else the one on its own object.
class AFCPlayAnimationHandler : public Component {
  ENGINE_TYPE(AFCPlayAnimationHandler);

 public:
  void PlayAnimation();
  void PlayAnimationWithName(std::string name);

 private:
  /// Null, and logged, when there is none.
  Ref<ClipPlayer> FindAnimation();

  // Settings
  Ref<ClipPlayer> _animation;
};

}  // namespace mivo
