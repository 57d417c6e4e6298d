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
};

}  // namespace mivo
