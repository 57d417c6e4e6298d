/*
 * Picks the games that a cross-promotion shows and keeps the pick for the life of the data object.
 * When there are more games than cards, the last picked indexes and their time are kept in the
 * stored settings, and the next games in order take over once rotationInterval has passed.
 */
#include "features/end_session/data/cards_data.h"

#include "framework/utils/logging.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {

namespace {

int64_t NowSeconds() { return Utils::GetTimeNow() / 1000; }

/// A stored turn that cannot be followed: a negative index, or none at all, would pick no game.
bool IsUsable(const CrossPromotionData::State& state) {
  return !state.lastGamesIndexes.empty() &&
         std::ranges::none_of(state.lastGamesIndexes, [](int index) { return index < 0; });
}

}  // namespace

// The key is built once, so id has to be set before the first call.
const std::string& CrossPromotionData::GetStoredSettingKey() {
  if (_storedSettingKey.empty()) _storedSettingKey = fmt::format("{}{}", STATUS_KEY_PREFIX, id);
  return _storedSettingKey;
}

// A failed check caches nothing, so the next call tests and logs again.
const std::optional<std::vector<CrossPromotionData::Game>>& CrossPromotionData::GetGamesToShow() {
  if (_gamesToShow) return _gamesToShow;
  if (games.empty()) {
    Utils::SystemLogError("games == null || games.Length == 0");
    return _gamesToShow;
  }
  if (numOfCards > static_cast<int>(games.size())) {
    Utils::SystemLogError(
        fmt::format("numOfCards > games.Length! numOfCards[{}] games.Length[{}]", numOfCards, games.size()));
    return _gamesToShow;
  }
  _gamesToShow = numOfCards == static_cast<int>(games.size()) ? games : ChooseByTurns();
  return _gamesToShow;
}

// Relies on GetGamesToShow having ruled out an empty list, since count is a divisor here, and more
// cards than games.
std::vector<CrossPromotionData::Game> CrossPromotionData::ChooseByTurns() {
  const int count = static_cast<int>(games.size());
  const int64_t now = NowSeconds();
  std::optional<State> state = Utils::TryLoadSerializableClassFromStoredSettings<State>(GetStoredSettingKey());
  if (state && !IsUsable(*state)) {
    Utils::SystemLog(fmt::format("The stored turn of [{}] is dropped: it names no game", GetStoredSettingKey()));
    state.reset();
  }
  std::vector<int> indexes;
  if (!state) {
    for (int i = 0; i < numOfCards; ++i) indexes.push_back(i);
    state = State{.lastGamesIndexes = indexes, .lastGameSetTime = now};
  } else if (now - state->lastGameSetTime < rotationInterval) {
    for (const int index : state->lastGamesIndexes) {
      if (static_cast<int>(indexes.size()) == numOfCards) break;
      // The list may be shorter than when the turn was stored: index 7 among 5 games becomes 2.
      indexes.push_back(index % count);
    }
  } else {
    // Reduced first, so that the step past a stored index as large as an int can hold does not overflow.
    int next = state->lastGamesIndexes.back() % count;
    // Goes on after the last game shown and wraps round: of 5 games, a stored 2, 3 is followed by
    // 4, 0.
    for (size_t i = 0; i < state->lastGamesIndexes.size(); ++i) {
      next = (next + 1) % count;
      indexes.push_back(next);
    }
    state = State{.lastGamesIndexes = indexes, .lastGameSetTime = now};
  }
  // Within the interval this writes the old time back, so showing the cards does not prolong the
  // turn.
  StoredSettings::SetString(GetStoredSettingKey(), ToJson(*state));
  std::vector<Game> chosen;
  for (const int index : indexes) chosen.push_back(games[static_cast<size_t>(index)]);
  return chosen;
}

}  // namespace mivo
