#pragma once

#include "features/hub/toggle_base.h"

namespace mivo {

/// The my-games tab: the maker's games on this device, and what to play next.
class MyGamesButton : public ToggleBase {
  ENGINE_TYPE(MyGamesButton);

 public:
  void OnSelected(bool byUserInput) override;

 protected:
  void OnValueChangedOverride(bool value) override;
};

}  // namespace mivo
