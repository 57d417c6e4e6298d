#pragma once

#include "game/animations/level_ca_handler_base.h"

namespace testing_support {

/// Offers the contextual animations that a test gives it, and keeps them out of the menu.
class TestActs : public game::LevelCAHandlerBase {
  ENGINE_TYPE(TestActs);

 public:
  game::LevelCAConfigs GetAnimations() override { return _acts; }
  std::string GetFolderName() const override { return "Test"; }
  bool IsValidForTarget(game::ICATarget&) const override { return true; }
  bool IsRelevantForTarget(game::ICATarget&) override { return false; }

 private:
  game::LevelCAConfigs _acts;
};

}  // namespace testing_support
