#pragma once

#include "framework/utils/screen_type.h"

namespace mivo {

/// The base of the components that hold a value for each shape of screen, and apply the right one when they start.
class ScreenAdapter : public Component {
  ENGINE_TYPE(ScreenAdapter);

 public:
  /// Also after a screen that it has no value for, which is logged.
  Event<> OnApplyCompleted;

  void ApplyValuesForCurrentScreen();

 protected:
  enum class Serves { Landscape, Portrait, Both };

  explicit ScreenAdapter(Serves serves) : _serves(serves) {}

  void OnStart() override { ApplyValuesForCurrentScreen(); }

  /// The one for the present screen, whichever way it is held.
  template <class T>
  static T Pick(T tablet, T longScreen, T veryLongScreen) {
    return std::array{tablet, longScreen, veryLongScreen}[static_cast<size_t>(Utils::GetUScreenType())];
  }

 private:
  virtual void Apply() = 0;

  const Serves _serves;
};

}  // namespace mivo
