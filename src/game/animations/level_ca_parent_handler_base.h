#pragma once

#include "game/animations/level_ca_handler_base.h"

namespace game {

/// A handler on the very object that its target stands, sits or lies on.
class LevelCAParentHandlerBase : public LevelCAHandlerBase {
  ENGINE_TYPE(LevelCAParentHandlerBase);

 public:
  bool IsValidForTarget(ICATarget& target) const override;
};

/// A handler beside a drop area.
class LevelCADropAreaHandlerBase : public LevelCAParentHandlerBase {
  ENGINE_TYPE(LevelCADropAreaHandlerBase);
};

}  // namespace game
