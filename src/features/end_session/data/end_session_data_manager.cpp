/*
 * Registers the manager instance and builds end-of-session cards from the game library. Init first
 * publishes made-up base and response data through the manager, if there is one, and then turns
 * the given game ids into one cross-promotion model each. The titles are therefore in place even
 * when it returns no models.
 */
#include "features/end_session/data/end_session_data_manager.h"

#include "features/end_session/data/cards_model.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/manager.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionDataManager, Component);

void EndSessionDataManager::OnCreate() { BecomeTheInstance(*this, Instance); }

void EndSessionDataManager::OnTeardown() {
  // Tearing down another manager must not clear the current one.
  if (Instance == this) Instance = nullptr;
}

std::optional<std::vector<CardsModel>> EndSessionCardsLibraryAlternative::Init(const std::vector<int>& gameIds,
                                                                               int64_t cardsInterval,
                                                                               const std::string& bottomTitleText,
                                                                               const std::string& topTitleText,
                                                                               int cardsAmount) {
  auto baseData = MakeShared<EndSessionBaseData>();
  baseData->snapshotVersion = -1;
  baseData->dateModified = "-1";
  // The response data below names its titles by these same keys, so the two have to stay in step.
  baseData->localizationTexts = {{std::string(BOTTOM_TITLE_KEY), bottomTitleText},
                                 {std::string(TOP_TITLE_KEY), topTitleText}};
  baseData->languageCode = "en";
  baseData->requestedLanguageCode = "en";
  if (EndSessionDataManager::Instance) {
    EndSessionDataManager& manager = *EndSessionDataManager::Instance;
    manager.LastResponseData = MakeShared<EndSessionResponseData>(
        EndSessionResponseData{.id = -1,
                               .baseData = baseData,
                               .snapshotCardsInterval = cardsInterval,
                               .snapshotTopSectionTitleKey = std::string(TOP_TITLE_KEY),
                               .snapshotBottomSectionTitleKey = std::string(BOTTOM_TITLE_KEY)});
    manager.CurrentBaseData = baseData;
  }

  const LibraryDataManager* library = LibraryDataManager::Instance.Get();
  const Shared<LibraryData> catalogue = library ? library->CurrentLibraryData : nullptr;
  if (gameIds.empty() || !catalogue) return std::nullopt;
  std::vector<CardsModel> models;
  for (const int gameId : gameIds) {
    // Only games found in the catalogue count: with ids 5, 9 and 12, an amount of 2 and 9 unknown,
    // the cards show 5 and 12. An amount of 0 gives no models.
    if (static_cast<int>(models.size()) >= cardsAmount) break;
    const Shared<LibraryGame> game = catalogue->GetGame(gameId);
    if (!game) continue;
    auto promotion = MakeShared<CrossPromotionData>();
    promotion->id = -1;
    // As many cards as games makes GetGamesToShow return the game without touching the stored
    // turns. That matters because these models all have id -1 and would share one settings key.
    promotion->numOfCards = 1;
    promotion->games.push_back(
        {.localId = -1,
         .gameId = gameId,
         .assets = {.snapshotCardRegularPhoto = game->regularUrl, .snapshotCardCoverPhoto = game->coverPhotoUrl}});
    models.emplace_back(CardsModelType::CrossPromotion, std::move(promotion));
  }
  // Callers get no value, not an empty list, when none of the ids led to a card.
  if (models.empty()) return std::nullopt;
  return models;
}

}  // namespace mivo
