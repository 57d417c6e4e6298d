// The stand-in's answers to the operations that feature screens send from their templates.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"
#include "support/tiny_picture.h"

namespace testing_support {

void CloudStandIn::SetNextGame(int gameId, std::string title) {
  std::lock_guard lock(_mutex);
  _nextGameId = gameId;
  _nextGameTitle = std::move(title);
}

void CloudStandIn::AnswerKitOperations() {
  _server.Serve("/kit/next-game-cover.png", kTinyPicture);
  // The game that the player might like next, with the picture of its page in the library. Without one, the page has
  // no picture, and the screens show what they ship.
  Handle("next-game", [this](const Call& call) {
    using Json = nlohmann::ordered_json;
    std::lock_guard lock(_mutex);
    const int gameId = _nextGameId;
    Json nextGame = gameId == 0 ? Json{{"libraryPage", {{"coverPhotoUrl", ""}}}}
                                : Json{{"gameId", gameId},
                                       {"offerSeconds", 0.5},
                                       {"libraryPage", {{"coverPhotoUrl", GetNextGameCoverUrl()}}}};
    if (gameId != 0 && !_nextGameTitle.empty()) nextGame["title"] = _nextGameTitle;
    return AcceptSigned(call, Json{{"nextGame", nextGame}}.dump());
  });
}

}  // namespace testing_support
