#include "features/end_session/data/cards_model.h"

namespace mivo {

CardsModel::CardsModel(CardsModelType type, Shared<CardsDataBase> cardsData)
    : id(cardsData ? cardsData->id : 0),
      cardsModelType(type),
      data(std::move(cardsData)),
      timeOfCreation(static_cast<int64_t>(Time::GetRealTime())) {}

}  // namespace mivo
