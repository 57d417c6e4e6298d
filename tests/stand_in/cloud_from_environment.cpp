// Linked into the game's own main() as `tavro_on_stand_in`: the game, whose build names no cloud, with the cloud
// at the address that the environment names, so that tests can run the whole program against a stand-in service.
//
//     TAVRO_CLOUD_LOCALHOST_URL=http://127.0.0.1:PORT/ TAVRO_CLOUD_PASSPHRASE=... tavro_on_stand_in [OPTIONS]
#include <cstdlib>

#include "cloud/client/cloud_settings.h"

namespace {

// Before main(), so that the game never sees the build's settings.
const bool pointed = [] {
  const char* url = std::getenv("TAVRO_CLOUD_LOCALHOST_URL");
  const char* passphrase = std::getenv("TAVRO_CLOUD_PASSPHRASE");
  if (url && *url && passphrase) {
    mivo::CloudSettings::Override(mivo::CloudSettings{.localHostUrl = url, .defaultPassphrase = passphrase});
  }
  return true;
}();

}  // namespace
