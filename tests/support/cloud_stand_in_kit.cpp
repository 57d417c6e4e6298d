// The stand-in's answers to the operations that feature screens send from their templates.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"
#include "support/tiny_picture.h"

namespace testing_support {

void CloudStandIn::SetNextGame(int gameId) { _nextGameId = gameId; }

void CloudStandIn::AnswerKitOperations() {
  _server.Serve("/kit/next-game-cover.png", kTinyPicture);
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
