#pragma once

#include "game/animations/handlers/spot_handlers.h"

namespace game {

class LevelDanceCarpet;

/// A ladder's rung: from up there a character reaches, dances, or nearly falls.
class LevelCALadderDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCALadderDropAreaHandler);

 public:
  LevelCALadderDropAreaHandler();
};

/// A float ring in the water, sat in or lain on.
class LevelCAFloatSitAreaHandler : public SitAreaHandler {
  ENGINE_TYPE(LevelCAFloatSitAreaHandler);

 public:
  LevelCAFloatSitAreaHandler();
};

/// A dance carpet whose lights play for as long as its dance does.
class LevelCADanceCarpetDropAreaHandler : public DropAreaHandler {
  ENGINE_TYPE(LevelCADanceCarpetDropAreaHandler);

 public:
  LevelCADanceCarpetDropAreaHandler();

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;

 private:
  // Settings
  Ref<LevelDanceCarpet> _danceCarpet;
};

}  // namespace game
