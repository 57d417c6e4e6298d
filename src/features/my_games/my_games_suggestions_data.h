#pragma once

#include <memory>

#include "framework/mivo.h"

namespace mivo {

/// For each of the maker's games, the other games that my games suggests beside it, and what a suggestion shows.
struct MyGamesSuggestionsData {
  /// What a suggestion bar shows of a game.
  struct GameInfo {
    std::string title;
    /// The stars of the bar.
    float rating = 0;
    /// Blank or "USE_LIBRARY" for the catalogue's round icon.
    std::string iconUrl;
  };

  /// By game id, the games to suggest, in display order: those not installed first.
  OrderedMap<int, std::vector<int>> suggestions;
  OrderedMap<int, GameInfo> gamesInfo;

  /// Reads the suggestions JSON against the catalogue. With a base, the merged text is the base with the data's
  /// entries put over it, so that a reply of a few games keeps the others in the cache.
  static std::pair<std::shared_ptr<MyGamesSuggestionsData>, std::string> Parse(const Json& data, const Json* base);
};

}  // namespace mivo
