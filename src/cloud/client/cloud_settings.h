#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Where the cloud service is and what it asks for. They are settings of the build, and none has a value in the
/// source: a build without them runs in `EnvType::LocalHost` with no address, and sends nothing.
struct CloudSettings {
  /// The https address of the cloud API, shared by `Dev`, `Prod` and `Staging`; it has no trailing "/".
  std::string apiHost;
  /// The whole base address of `LocalHost`, such as a stand-in service's, ending in "/".
  std::string localHostUrl;
  std::string devApiKey;
  std::string prodApiKey;
  std::string stagingApiKey;
  /// Signs requests and verifies replies until the device has a passphrase of its own.
  std::string defaultPassphrase;

  /// Those of the build, unless a test has put others in their place.
  static const CloudSettings& Get();
  /// For tests, which point the cloud at a service on the loopback address. None gives back the build's.
  static void Override(std::optional<CloudSettings> settings);
};

}  // namespace mivo
