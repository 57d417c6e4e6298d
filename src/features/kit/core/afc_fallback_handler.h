#pragma once

#include "framework/mivo.h"

namespace mivo {

/// A kit component that can take its content from the server or from the app. On a screen built from the shipped
/// template it is told to keep to the app's own.
class IAFCLocalContentUser {
 public:
  virtual ~IAFCLocalContentUser() = default;
  virtual void UseLocalContent() = 0;
};

/// Marks a screen built from the shipped template: everything under it plays and makes only built-in content.
class AFCFallbackHandler : public Component {
  ENGINE_TYPE(AFCFallbackHandler);

 private:
  void OnCreate() override;
};

}  // namespace mivo
