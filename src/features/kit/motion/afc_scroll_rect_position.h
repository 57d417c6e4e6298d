#pragma once

#include "engine/ui/ui_axis.h"
#include "features/kit/core/afc_scroll_state.h"
#include "features/kit/motion/afc_duration_type.h"

namespace engine {
class ScrollView;
}

namespace mivo {

/// Scrolls a scroll view to a place that suits the screen's shape, such as the row that a screen opens on.
class AFCScrollRectPosition : public Component {
  ENGINE_TYPE(AFCScrollRectPosition);

 public:
  void GoToVerticalPosition();
  /// Sets the normalized position along the scroll direction.
  void UpdateScrollerPos(float position);

 private:
  void OnCreate() override;
  std::optional<UiAxis> GetAxis() const;

  // Settings
  AFCScrollState _scrollState = AFCScrollState::Vertical;
  AFCDurationType _durationType = AFCDurationType::MoveByTime;
  Ref<ScrollView> _scrollRect;
  float _time = 1;
  float _speed = 1;
  float _delay = 0;
  float _tablet = 0;
  float _long = 0;
  float _verLong = 0;
  CallList _onReachedTarget;

  float _goToPostion = 0;
};

}  // namespace mivo
