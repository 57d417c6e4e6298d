#pragma once

#include "cloud/client/cloud_settings.h"
#include "support/cloud_stand_in.h"
#include "support/game_test.h"

namespace mivo {

/// A game whose build names the stand-in service as its `LocalHost` address.
class CloudTest : public testing_support::GameTest {
 protected:
  CloudTest() {
    CloudSettings::Override(
        CloudSettings{.localHostUrl = _cloud.GetUrl(), .defaultPassphrase = _cloud.GetDefaultPassphrase()});
  }
  ~CloudTest() override { CloudSettings::Override(std::nullopt); }

  testing_support::CloudStandIn _cloud;
};

}  // namespace mivo
