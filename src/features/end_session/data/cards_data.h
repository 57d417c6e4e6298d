#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The data of one end-of-session card model.
struct CardsDataBase {
  int id = 0;

  virtual ~CardsDataBase() = default;
  ENGINE_RECORD(CardsDataBase, id);
};

/// A card with a picture and a voice.
struct CardsDataSimpleBase : CardsDataBase {
  std::string imageUrl;
  std::string audioUrl;

  ENGINE_DERIVED_RECORD(CardsDataSimpleBase, CardsDataBase, imageUrl, audioUrl);
};

/// Cards that promote the maker's other games, a few at a time, taking turns among them.
struct CrossPromotionData : CardsDataSimpleBase {
  struct Assets {
    std::string snapshotCardRegularPhoto;
    std::string snapshotCardCoverPhoto;

    ENGINE_RECORD(Assets, snapshotCardRegularPhoto, snapshotCardCoverPhoto);
  };

  struct Game {
    int localId = 0;
    int gameId = 0;
    Assets assets;

    ENGINE_RECORD(Game, localId, gameId, assets);
  };

  /// Which games showed last, and since when. Stored, so that the turns go on across runs.
  struct State {
    std::vector<int> lastGamesIndexes;
    /// Unix seconds.
    int64_t lastGameSetTime = 0;

    ENGINE_RECORD(State, lastGamesIndexes, lastGameSetTime);
  };

  static constexpr std::string_view STATUS_KEY_PREFIX = "MivoCore_EndSession_CrossPromotion_Status_";

  std::vector<Game> games;
  /// Seconds that one choice of games stays.
  int64_t rotationInterval = 0;
  int numOfCards = 0;

  ENGINE_DERIVED_RECORD(CrossPromotionData, CardsDataSimpleBase, games, rotationInterval, numOfCards);

  /// Chosen once per model: all games when there are as many as cards, else the turn that is due. None, with a log,
  /// when there are fewer games than cards.
  const std::optional<std::vector<Game>>& GetGamesToShow();
  const std::string& GetStoredSettingKey();

 private:
  std::vector<Game> ChooseByTurns();

  std::string _storedSettingKey;
  std::optional<std::vector<Game>> _gamesToShow;
};

}  // namespace mivo
