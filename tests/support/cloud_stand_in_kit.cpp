// The stand-in's answers to the operations that feature screens send from their templates.
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"
#include "support/tiny_picture.h"

namespace testing_support {

namespace {

// The name of one of the maker's games in the shipped media, or none.
std::string_view MediaNameOf(int gameId) {
  static constexpr std::string_view kNames[] = {"bakery", "garden", "doctor", "trains",
                                                "space",  "farm",   "music",  "ocean"};
  if (gameId < 101 || gameId > 108) return {};
  return kNames[gameId - 101];
}

// The shipped trailer of one of the maker's games, as the library's catalogue names it.
std::string TrailerOf(int gameId) {
  const std::string_view name = MediaNameOf(gameId);
  return name.empty() ? std::string() : "videos/Games/" + std::string(name);
}

}  // namespace

void CloudStandIn::SetNextGame(int gameId, std::string title) {
  std::lock_guard lock(_mutex);
  _nextGameId = gameId;
  _nextGameTitle = std::move(title);
}

std::string CloudStandIn::CoverOf(int gameId) const {
  const std::string_view name = MediaNameOf(gameId);
  return name.empty() ? GetNextGameCoverUrl() : "media/library/" + std::string(name) + "_cover.png";
}

void CloudStandIn::AnswerKitOperations() {
  _server.Serve("/kit/next-game-cover.png", kTinyPicture);
  // The game that the player might like next, with the picture of its page in the library and its trailer: for one of
  // the maker's games the shipped ones, for any other a small picture of the stand-in's own. Without a game, the page
  // has no picture, and the screens show what they ship.
  Handle("next-game", [this](const Call& call) {
    using Json = nlohmann::ordered_json;
    std::lock_guard lock(_mutex);
    const int gameId = _nextGameId;
    Json nextGame =
        gameId == 0
            ? Json{{"libraryPage", {{"coverPhotoUrl", ""}}}}
            : Json{{"gameId", gameId}, {"offerSeconds", 0.5}, {"libraryPage", {{"coverPhotoUrl", CoverOf(gameId)}}}};
    if (const std::string trailer = TrailerOf(gameId); !trailer.empty()) nextGame["libraryPage"]["videoUrl"] = trailer;
    if (gameId != 0 && !_nextGameTitle.empty()) nextGame["title"] = _nextGameTitle;
    return AcceptSigned(call, Json{{"nextGame", nextGame}}.dump());
  });
}

}  // namespace testing_support
