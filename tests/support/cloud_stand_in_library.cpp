/*
 * Answers requests for the game catalogue and for the snapshot of games to promote, from what a
 * test has offered. The catalogue is sent only when the date that the game holds differs from the
 * offered one, and the snapshot leaves out games that are already installed. Offers and handlers
 * share their state under the mutex, and the handlers sign their answers after letting it go.
 */
#include <nlohmann/json.hpp>

#include "support/cloud_stand_in.h"

namespace testing_support {

namespace {

using Json = nlohmann::ordered_json;
using Reply = LoopbackServer::Reply;

// Stands in for a missing or empty date, so an offered catalogue has a date that the game can send
// back.
constexpr std::string_view kDefaultDate = "stand-in";

// Parsing with exceptions off turns malformed text into a discarded value, which like any other
// non-object becomes an empty object, so the handlers can fall back on their defaults.
Json Payload(const CloudStandIn::Call& call) {
  Json payload = Json::parse(call.payload, nullptr, false);
  return payload.is_object() ? payload : Json::object();
}

}  // namespace

void CloudStandIn::AnswerLibrary() {
  Handle("getLibrary", [this](const Call& call) {
    const Json request = Payload(call).value("library_data", Json::object());
    // A missing date, or one that isn't a string, counts as empty. An offered catalogue's date is
    // never empty, so such a request gets the catalogue.
    const std::string held = request.contains("date_modified") && request["date_modified"].is_string()
                                 ? request["date_modified"].get<std::string>()
                                 : "";
    std::string catalogue;
    {
      std::lock_guard lock(_mutex);
      if (!_libraryJson.empty() && held != _libraryDate) catalogue = _libraryJson;
    }
    if (catalogue.empty()) {
      return Reply{.body = Json{{"result", "1"}, {"status", "200"}, {"message", "ALREADY_UP_TO_DATE"}}.dump()};
    }
    return AcceptSigned(call, Json{{"library_json", catalogue}}.dump());
  });
  Handle("getSnapshot", [this](const Call& call) {
    const Json installed = Payload(call).value("installed_games", Json::array());
    Json games = Json::array();
    {
      std::lock_guard lock(_mutex);
      for (const int game : _snapshotGames) {
        // Keeps the offered order: with 101, 102 and 105 on offer and [102] installed, the answer
        // lists 101 and 105. An installed list that isn't an array filters nothing.
        if (!installed.is_array() || std::ranges::find(installed, Json(game)) == installed.end()) games.push_back(game);
      }
    }
    const Json snapshot{{"games", games},
                        {"cards_interval", _snapshotCardsInterval},
                        {"bottom_title_text", "More games from Tavro"},
                        {"top_title_text", "Play next"},
                        {"cards_amount", _snapshotCardsAmount}};
    return AcceptSigned(call, Json{{"snapshot_data", snapshot}}.dump());
  });
}

void CloudStandIn::OfferLibrary(const std::string& libraryJson) {
  Json catalogue = Json::parse(libraryJson);
  if (catalogue.value("dateModified", "").empty()) catalogue["dateModified"] = kDefaultDate;
  std::lock_guard lock(_mutex);
  // The date is taken from the catalogue itself, so a game that stores it and sends it back
  // matches exactly and is told that it is up to date.
  _libraryDate = catalogue["dateModified"].get<std::string>();
  _libraryJson = catalogue.dump();
}

void CloudStandIn::SetSnapshot(std::vector<int> games, int cardsAmount, int64_t cardsInterval) {
  std::lock_guard lock(_mutex);
  _snapshotGames = std::move(games);
  _snapshotCardsAmount = cardsAmount;
  _snapshotCardsInterval = cardsInterval;
}

}  // namespace testing_support
