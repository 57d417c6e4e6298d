#pragma once

#include "features/end_session/data/cards_data.h"
#include "framework/mivo.h"

namespace mivo {

ENGINE_ENUM(CardsModelType, None = -1, CrossPromotion = 0, RateUs = 1);

/// One kind of end-of-session card with its data.
struct CardsModel {
  int id = 0;
  CardsModelType cardsModelType = CardsModelType::None;
  Shared<CardsDataBase> data;
  /// Whole seconds of real time since start-up.
  int64_t timeOfCreation = 0;

  CardsModel(CardsModelType type, Shared<CardsDataBase> cardsData);

  /// The promoted game with that local id; none when the data promotes no games or not that one.
  const CrossPromotionData::Game* FindGame(int localId) const;
  /// The games that its cross-promotion data chooses to show now; none when it has none to show, and, with a log, for
  /// another kind of model.
  std::optional<std::vector<CrossPromotionData::Game>> GetGamesToShow(Owner context = {}) const;
};

/// The promoted game of a card or banner that shows `model`'s game of that local id; none, with a log, when there is
/// no model, when it is not a cross-promotion model or when it lacks the game.
const CrossPromotionData::Game* FindCrossPromotionGame(const CardsModel* model, int localId, Owner context);

}  // namespace mivo
