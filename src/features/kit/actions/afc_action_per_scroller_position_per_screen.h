#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "features/kit/core/afc_scroll_state.h"

namespace mivo {

/// Raises its event when a scroll view is moved into a range of its normalized position, set per shape of screen.
class AFCActionPerScrollerPositionPerScreen : public Component {
  ENGINE_TYPE(AFCActionPerScrollerPositionPerScreen);

 private:
  void OnCreate() override;
  void OnScrolled(Vector2 normalizedPosition);

  // Settings
  AFCScrollState _scrollState = AFCScrollState::Vertical;
  Ref<ScrollView> _scrollerRect;
  float _tabletMinScrollerPosition = 0;
  float _tabletMaxScrollerPosition = 0;
  float _longMinScrollerPosition = 0;
  float _longMaxScrollerPosition = 0;
  float _veryLongMinScrollerPosition = 0;
  float _veryLongMaxScrollerPosition = 0;
  CallList _event;
  bool _canCallMultipleTimes = false;

  float _min = 0;
  float _max = 0;
  bool _isInRange = false;
  bool _hasCalled = false;
};

}  // namespace mivo
