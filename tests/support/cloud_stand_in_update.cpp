// The stand-in's answer to "getGameUpdate": no update, until a test offers one.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"
#include "support/tiny_picture.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;

}  // namespace

void CloudStandIn::AnswerGameUpdate() {
  Handle("getGameUpdate", [this](const Call& call) {
    // Copied under the lock and parsed after it. An empty string means no offer and is sent as an
    // empty object.
    std::string update;
    {
      std::lock_guard lock(_mutex);
      update = _gameUpdate;
    }
    const Json verified{{"game_update", update.empty() ? Json::object() : Json::parse(update)}};
    return AcceptSigned(call, verified.dump());
  });
}

// An empty cover means the tiny picture. It is served before the offer is stored, so the address
// already answers when the game learns of it. Returns that address, and a later offer replaces
// this one.
std::string CloudStandIn::OfferGameUpdate(const std::string& isRequired, std::string cover) {
  const std::string url = _server.Serve("/media/update-cover.png", cover.empty() ? kTinyPicture : std::move(cover));
  std::lock_guard lock(_mutex);
  _gameUpdate = Json{{"is_required", isRequired}, {"cover_photo_url", url}}.dump();
  return url;
}

}  // namespace testing_support
