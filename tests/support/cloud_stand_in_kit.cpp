// The stand-in's answers to the operations that feature screens send from their templates.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

/// A 2 × 2 orange picture.
const std::string kCover(
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x02\x00\x00"
    "\x00\xfd\xd4\x9a\x73\x00\x00\x00\x10\x49\x44\x41\x54\x78\x9c\x63\xf8\xbf\xc5\x06\x88\x18\x20\x14\x00\x39\x3e\x07"
    "\xbd\xfe\x81\x01\x57\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82",
    73);

}  // namespace

void CloudStandIn::SetNextGame(int gameId) { _nextGameId = gameId; }

void CloudStandIn::AnswerKitOperations() {
  _server.Serve("/kit/next-game-cover.png", kCover);
  // The game that the player might like next, with the picture of its page in the library. Without one, the data
  // says so, and the screens show what they ship.
  Handle("next-game", [this](const Call& call) {
    using Json = nlohmann::ordered_json;
    const int gameId = _nextGameId;
    const Json nextGame = gameId == 0 ? Json()
                                      : Json{{"gameId", gameId},
                                             {"offerSeconds", 0.5},
                                             {"libraryPage", {{"coverPhotoUrl", GetNextGameCoverUrl()}}}};
    return AcceptSigned(call, Json{{"nextGame", nextGame}}.dump());
  });
}

}  // namespace testing_support
