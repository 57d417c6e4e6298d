/*
 * Ties a kind of card to its data and gives access to the promoted games in it. The data is held
 * by its base type, so each lookup casts it and yields nothing when it is of another type.
 */
#include "features/end_session/data/cards_model.h"

#include "framework/utils/logging.h"

namespace mivo {

// The id is read before cardsData is moved from, because id is declared ahead of data.
CardsModel::CardsModel(CardsModelType type, Shared<CardsDataBase> cardsData)
    : id(cardsData ? cardsData->id : 0),
      cardsModelType(type),
      data(std::move(cardsData)),
      timeOfCreation(static_cast<int64_t>(Time::GetRealTime())) {}

const CrossPromotionData::Game* CardsModel::FindGame(int localId) const {
  const auto promotion = std::dynamic_pointer_cast<const CrossPromotionData>(data);
  if (!promotion) return nullptr;
  const auto found = std::ranges::find(promotion->games, localId, &CrossPromotionData::Game::localId);
  // Points into the shared data, so it is valid only while that lives and its games stay
  // unchanged.
  return found == promotion->games.end() ? nullptr : &*found;
}

std::optional<std::vector<CrossPromotionData::Game>> CardsModel::GetGamesToShow(Owner context) const {
  if (cardsModelType != CardsModelType::CrossPromotion) {
    Utils::LogNoCaseFound("cardsModelType", cardsModelType, context);
    return std::nullopt;
  }
  const auto promotion = std::dynamic_pointer_cast<CrossPromotionData>(data);
  if (!promotion) return std::nullopt;
  return promotion->GetGamesToShow();
}

const CrossPromotionData::Game* FindCrossPromotionGame(const CardsModel* model, int localId, Owner context) {
  if (!model) {
    Utils::SystemLogError("_cardsModel == null", context);
    return nullptr;
  }
  if (model->cardsModelType != CardsModelType::CrossPromotion) {
    Utils::LogNoCaseFound("cardsModelType", model->cardsModelType, context);
    return nullptr;
  }
  const CrossPromotionData::Game* game = model->FindGame(localId);
  // FindGame itself is silent, so data of another type is reported here as well.
  if (!game) Utils::SystemLogError(fmt::format("game is null for localId[{}]", localId), context);
  return game;
}

}  // namespace mivo
