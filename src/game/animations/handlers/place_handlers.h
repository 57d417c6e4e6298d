#pragma once

#include "game/animations/handlers/rest_area_handlers.h"

namespace game {

class LevelDanceCarpet;

/// A ladder's rung: from up there a character reaches, dances, or nearly falls.
class LevelCALadderDropAreaHandler : public LevelCADropAreaHandlerBase {
  ENGINE_TYPE(LevelCALadderDropAreaHandler);

 public:
  LevelCALadderDropAreaHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Ladder"; }

 private:
  LevelCAConfigs _animations;
};

/// A float ring in the water, sat in or lain on.
class LevelCAFloatSitAreaHandler : public LevelCARestAreaHandlerBase {
  ENGINE_TYPE(LevelCAFloatSitAreaHandler);

 public:
  LevelCAFloatSitAreaHandler();
};

/// A dance carpet whose lights play for as long as its dance does.
class LevelCADanceCarpetDropAreaHandler : public LevelCADropAreaHandlerBase {
  ENGINE_TYPE(LevelCADanceCarpetDropAreaHandler);

 public:
  LevelCADanceCarpetDropAreaHandler();

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Dance_Carpet"; }

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;
  void OnAnimationEnd(ICATarget& target) override;

 private:
  // Settings
  Ref<LevelDanceCarpet> _danceCarpet;

  LevelCAConfigs _animations;
};

}  // namespace game
