#pragma once

#include "framework/mivo.h"
#include "support/app_test.h"

namespace testing_support {

/// An app that went through its real start-up, so all managers and keep-alive objects stand. Each launch skips the
/// splash and ends in an empty scene.
class GameTest : public AppTest {
 public:
  static constexpr std::string_view kEmptyScene = "Empty";

 protected:
  /// An override calls this first.
  void OnLaunched() override;
};

}  // namespace testing_support
