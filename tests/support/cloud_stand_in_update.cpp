// The stand-in's answer to "getGameUpdate": no update, until a test offers one.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;

/// A 2 × 2 sky-blue picture, for a cover that the caller does not give.
const std::string kCover(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00"
    "\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xbf\xc5\x06\x88\x18\x20\x14\x00\x39\x3e\x07"
    "\xbd\xfe\x81\x01\x57\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

}  // namespace

void CloudStandIn::AnswerGameUpdate() {
  Handle("getGameUpdate", [this](const Call& call) {
    std::string update;
    {
      std::lock_guard lock(_mutex);
      update = _gameUpdate;
    }
    const Json verified{{"game_update", update.empty() ? Json::object() : Json::parse(update)}};
    return AcceptSigned(call, verified.dump());
  });
}

std::string CloudStandIn::OfferGameUpdate(const std::string& isRequired, std::string cover) {
  const std::string url = _server.Serve("/media/update-cover.png", cover.empty() ? kCover : std::move(cover));
  std::lock_guard lock(_mutex);
  _gameUpdate = Json{{"is_required", isRequired}, {"cover_photo_url", url}}.dump();
  return url;
}

}  // namespace testing_support
