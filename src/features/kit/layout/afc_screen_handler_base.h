#pragma once

#include "features/kit/core/afc_message_driven_handler_base.h"
#include "framework/utils/screen_type.h"

namespace mivo {

/// An adapter that sets one layout property from a value chosen for the device's shape of screen, so that one
/// template serves tablets, long phones and very long ones.
class AFCScreenHandlerBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCScreenHandlerBase);

 public:
  void PerformAction() override { Apply(); }

  /// Runs the handler of the present shape of screen.
  virtual void Apply();

 protected:
  virtual void HandleTablet() {}
  virtual void HandleLong() {}
  virtual void HandleVeryLong() {}
};

/// The adapters that hold one value of a kind for each shape, in `_tablet`, `_long` and `_veryLong`.
template <class T>
class AFCScreenValueHandler : public AFCScreenHandlerBase {
 protected:
  virtual void SetValue(const T& value) = 0;

  void HandleTablet() override { SetValue(_tablet); }
  void HandleLong() override { SetValue(_long); }
  void HandleVeryLong() override { SetValue(_veryLong); }

  // Settings
  T _tablet{};
  T _long{};
  T _veryLong{};
};

}  // namespace mivo
