#pragma once

#include "game/game.h"

namespace game {

/// What `"lit"` means in a scene or template file: every renderer on the object and below gets the receiver of its
/// kind. `true` takes lamps too, `"scene"` only the area's brightness, and `false` exempts a branch.
class LitGroup : public Component {
  ENGINE_TYPE(LitGroup);

 public:
  static void ReadShorthand(Component& group, const DataReader& value);

 private:
  enum class Mode { Unlit, SceneOnly, SceneAndLamps };

  void OnAuthored(const Origin&) override;
  void AddReceivers(SceneObject& object) const;

  Mode _mode = Mode::SceneAndLamps;
};

}  // namespace game
