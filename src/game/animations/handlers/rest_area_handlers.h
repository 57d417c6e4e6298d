#pragma once

#include "game/animations/level_ca_parent_handler_base.h"

namespace game {

/// A place to sit or lie on, with a fixed list of entries.
class LevelCARestAreaHandlerBase : public LevelCAParentHandlerBase {
  ENGINE_TYPE(LevelCARestAreaHandlerBase);

 public:
  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return _folder; }

 protected:
  LevelCARestAreaHandlerBase(std::string folder, const std::vector<LevelCAConfig>& entries);

 private:
  std::string _folder;
  LevelCAConfigs _animations;
};

/// A seat adds this to itself, unless it has a handler.
class LevelCADefaultSitAreaHandler : public LevelCARestAreaHandlerBase {
  ENGINE_TYPE(LevelCADefaultSitAreaHandler);

 public:
  LevelCADefaultSitAreaHandler();
};

/// A bed adds this to each of its places that has no handler.
class LevelCADefaultSleepAreaHandler : public LevelCARestAreaHandlerBase {
  ENGINE_TYPE(LevelCADefaultSleepAreaHandler);

 public:
  LevelCADefaultSleepAreaHandler();
};

/// For a sleeping place that leaves no room to move.
class LevelCATentAndSleepingBagSleepAreaHandler : public LevelCARestAreaHandlerBase {
  ENGINE_TYPE(LevelCATentAndSleepingBagSleepAreaHandler);

 public:
  LevelCATentAndSleepingBagSleepAreaHandler();
};

}  // namespace game
