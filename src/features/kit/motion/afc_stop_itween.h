#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Lets a template stop every tween that moves an object, such as a wander when the screen changes page.
class AFCStopItween : public Component {
  ENGINE_TYPE(AFCStopItween);

 public:
  void ForceStopIfRunning(Ref<SceneObject> target);
};

}  // namespace mivo
