/*
 * Turns the suggestions JSON into typed lists and game details, and also into the merged text to
 * cache. Parse checks ids against the library's catalogue, logs and skips keys that are no number
 * and values of the wrong type, and writes each accepted entry both to the parsed struct and to
 * the merged JSON. The struct holds only entries of the given data, while the text also keeps
 * those of the base.
 */
#include "features/my_games/my_games_suggestions_data.h"

#include <nlohmann/json.hpp>

#include "engine/core/strings.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

// Gives an empty object for a missing map, a missing key or a value that is no object, so that
// callers can loop without checks. The static keeps the returned reference valid after the call.
const Json& MemberOrEmpty(const Json* map, std::string_view key) {
  static const Json empty = Json::object();
  if (!map || !map->is_object()) return empty;
  const auto found = map->find(key);
  return found != map->end() && found->is_object() ? *found : empty;
}

/// A whole number that fits in an int: ids come from the server.
std::optional<int> IdOf(const Json& value) {
  if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return int(number);
    return std::nullopt;
  }
  // A number written as 12.0 counts as 12, while 12.5 fails the trunc test. The range is tested
  // before the cast, because converting a double that an int cannot hold is undefined.
  if (value.is_number_float()) {
    const double number = value.get<double>();
    if (std::isfinite(number) && number == std::trunc(number) && number >= std::numeric_limits<int>::min() &&
        number <= std::numeric_limits<int>::max())
      return int(number);
  }
  return std::nullopt;
}

std::string TextOf(const Json& game, std::string_view key) {
  const auto found = game.find(key);
  // A null counts as missing, and a value of another type is kept as its JSON text, so a title
  // given as the number 2048 still shows.
  if (found == game.end() || found->is_null()) return "";
  return found->is_string() ? found->get<std::string>() : WriteJson(*found);
}

// Takes the rating as a number or as numeric text, so 4.5 and "4.5" give the same stars; a missing
// one gives 0.
float RatingOf(const Json& game) {
  const auto found = game.find("rating");
  if (found == game.end()) return 0;
  const double rating = found->is_number()
                            ? found->get<double>()
                            : ParseDouble(found->is_string() ? found->get<std::string>() : "").value_or(0);
  // A number that a float cannot hold is no rating.
  return std::isfinite(rating) && std::abs(rating) <= std::numeric_limits<float>::max() ? static_cast<float>(rating)
                                                                                        : 0;
}

}  // namespace

std::pair<std::shared_ptr<MyGamesSuggestionsData>, std::string> MyGamesSuggestionsData::Parse(const Json& data,
                                                                                              const Json* base) {
  const Json& suggestions = MemberOrEmpty(&data, "suggestions");
  const Json& games = MemberOrEmpty(&data, "games");
  // Without a base the merge starts from the data itself, so entries skipped below stay in the
  // text though not in the parsed struct.
  Json mergedSuggestions = base ? MemberOrEmpty(base, "suggestions") : suggestions;
  Json mergedGames = base ? MemberOrEmpty(base, "games") : games;

  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  std::unordered_set<int> catalogue;
  if (library && library->CurrentLibraryData) {
    for (const Shared<LibraryGame>& game : library->CurrentLibraryData->games) {
      if (game) catalogue.insert(game->id);
    }
  }
  const auto isInCatalogue = [&catalogue](int id) { return catalogue.contains(id); };
  OrderedSet<int> unknownKeys;
  // Only the keys of the suggestions are checked here, so a game listed just under "games" is
  // taken whether or not the catalogue has it.
  for (const auto& [key, value] : suggestions.items()) {
    if (const std::optional<int> id = ParseInt(key); id && !isInCatalogue(*id)) unknownKeys.Add(*id);
  }

  // The id of an entry to take: none for a key of a game that the catalogue lacks, or, with a log, one that is no id.
  const auto idToTake = [&unknownKeys](const std::string& key) -> std::optional<int> {
    const std::optional<int> id = ParseInt(key);
    if (!id) Utils::SystemLogError("Key is not int!");
    if (!id || unknownKeys.Contains(*id)) return std::nullopt;
    return id;
  };

  auto parsed = std::make_shared<MyGamesSuggestionsData>();
  for (const auto& [key, value] : suggestions.items()) {
    const std::optional<int> id = idToTake(key);
    if (!id) continue;
    if (!value.is_array()) {
      Utils::SystemLogError("Value is not List<object>!");
      continue;
    }
    std::vector<int> list;
    for (const Json& entry : value) {
      if (const std::optional<int> suggested = IdOf(entry); suggested && isInCatalogue(*suggested)) {
        list.push_back(*suggested);
      }
    }
    // Moves installed games to the end and keeps the order within both groups: 3, 7, 9 with 3
    // installed becomes 7, 9, 3. The library needs no null check, as the list has entries only if
    // the catalogue was filled from it.
    std::ranges::stable_partition(list, [](int game) { return !LibraryDataManager::Instance->IsGameInstalled(game); });
    // Copied before the move below empties the list. The text thus gets the filtered and ordered
    // ids, not the raw array.
    mergedSuggestions[key] = list;
    parsed->suggestions[*id] = std::move(list);
  }

  for (const auto& [key, value] : games.items()) {
    const std::optional<int> id = idToTake(key);
    if (!id) continue;
    if (!value.is_object()) {
      Utils::SystemLogError("Value is not Dictionary<string, string>!");
      continue;
    }
    parsed->gamesInfo[*id] =
        GameInfo{.title = TextOf(value, "title"), .rating = RatingOf(value), .iconUrl = TextOf(value, "icon_url")};
    mergedGames[key] = value;
  }

  const Json merged = {{"suggestions", std::move(mergedSuggestions)}, {"games", std::move(mergedGames)}};
  return {std::move(parsed), WriteJson(merged)};
}

}  // namespace mivo
