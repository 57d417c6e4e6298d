#pragma once

#include <nlohmann/json.hpp>

#include "features/library/data/library_data.h"

namespace mivo {

/// A catalogue for tests: games with a Google Play entry of package "test.game<id>", and whatever `extra` adds.
inline Json TestCatalogue(const std::vector<int>& gameIds, Json extra = Json::object()) {
  Json catalogue = {{"dateModified", "1"}, {"games", Json::array()}};
  for (const int id : gameIds) {
    catalogue["games"].push_back(
        {{"id", id},
         {"displayNameKey", fmt::format("game_{}", id)},
         {"regularUrl", fmt::format("https://media.test/{}_regular.png", id)},
         {"platforms",
          {{"googlePlay", {{"bundleId", fmt::format("test.game{}", id)}}},
           {"ios",
            {{"urlScheme", fmt::format("testgame{}", id)}, {"itunesLink", "https://apps.apple.com/app/id1"}}}}}});
  }
  catalogue.update(extra);
  return catalogue;
}

inline std::vector<int> Range(int first, int count) {
  std::vector<int> ids(static_cast<size_t>(count));
  std::iota(ids.begin(), ids.end(), first);
  return ids;
}

}  // namespace mivo
