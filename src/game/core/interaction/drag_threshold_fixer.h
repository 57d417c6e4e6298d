#pragma once

#include "game/game.h"

namespace game {

/// Widens the drag threshold on dense screens, where a tap's wobble would otherwise count as a drag.
class DragThresholdFixer : public Component {
  ENGINE_TYPE(DragThresholdFixer);

 private:
  void OnStart() override;
};

}  // namespace game
