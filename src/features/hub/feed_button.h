#pragma once

#include "features/hub/toggle_base.h"

namespace mivo {

/// The feed tab: the maker's news. A dot on it tells of news not yet seen.
class FeedButton : public ToggleBase {
  ENGINE_TYPE(FeedButton);

 public:
  void OnSelected(bool byUserInput) override;

 protected:
  void OnCreate() override;
  void OnValueChangedOverride(bool value) override;

 private:
  // Settings
  Ref<SceneObject> _notif;
};

}  // namespace mivo
