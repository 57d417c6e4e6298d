#pragma once

#include "framework/mivo.h"

namespace mivo {

/// What an app link asks the app to show: which game screen, or which items.
struct AppContentData {
  ENGINE_NESTED_ENUM(ActionType, None = 0, GoToGameplay = 1, FocusOnSelection = 2);

  ActionType actionType = ActionType::None;
  /// The ids of the content that the action is about.
  std::vector<int> appContent;

  ENGINE_RECORD(AppContentData, actionType, appContent);
};

}  // namespace mivo
