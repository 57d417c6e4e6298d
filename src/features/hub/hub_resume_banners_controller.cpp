#include "features/hub/hub_resume_banners_controller.h"

#include "engine/render/sprite.h"

#include <nlohmann/json.hpp>

#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "features/end_session/data/cards_model.h"
#include "features/end_session/data/end_session_data_manager.h"
#include "features/end_session/data/end_session_response.h"
#include "features/hub/hub_resume_game_banner.h"
#include "features/library/data/library_data_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

namespace {

/// How long the banners wait for the device to be signed in to the service.
constexpr double CLOUD_WAIT_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(HubResumeBannersController, Component, _banners, _downloadSprite, _playSprite);

void HubResumeBannersController::OnStart() {
  for (const Ref<HubResumeGameBanner>& banner : _banners) banner->SetController(this);
  StartRoutine(RequestSnapshot());
}

Routine HubResumeBannersController::RequestSnapshot() {
  // The banners start in this frame too, and take their pictures after.
  co_await NextFrame();
  const Ref<MivoCloudManager>& cloud = MivoCloudManager::Instance;
  // A build that names no service asks nothing, and shows what it has.
  if (!cloud || cloud->GetHost().empty()) co_return InitDefault(0);
  // A device that has never reached the service, as on a first run offline, cannot ask it: the banner then shows a
  // game of our own rather than its loading picture for good.
  const double giveUpAt = Time::GetRealTime() + CLOUD_WAIT_SECONDS;
  co_await Until([giveUpAt] { return User::CanUseCloud() || Time::GetRealTime() >= giveUpAt; });
  if (!User::CanUseCloud()) co_return InitDefault(0);
  Json installed = Json::array();
  if (const Ref<LibraryDataManager>& library = LibraryDataManager::Instance) {
    const Shared<const std::vector<int>> games = library->GetInstalledGames();
    if (games) installed = *games;
  }
  Json parameters = {{"installed_games", std::move(installed)}};
  MivoCloudManager::Instance->SendOperation(std::string(OP), &parameters,
                                            {this, &HubResumeBannersController::OnSnapshotResponse});
}

void HubResumeBannersController::OnSnapshotResponse(const std::string& text) {
  const EndSessionResponse response(text);
  response.Log(OP);
  std::vector<Shared<CardsModel>> cards;
  if (response.IsResultOk()) {
    const std::optional<std::vector<CardsModel>> models =
        EndSessionCardsLibraryAlternative::Init(response.gameIds, response.cardsInterval, response.bottomTitleText,
                                                response.topTitleText, response.cardsAmount);
    if (models) {
      for (const CardsModel& model : *models) cards.push_back(MakeShared<CardsModel>(model));
    }
  }
  if (cards.size() >= 2) return Init(cards);
  if (cards.size() == 1) {
    // The second banner shows the default card beside the one suggested game.
    InitDefault(1);
    return Init(cards);
  }
  InitDefault(0);
}

void HubResumeBannersController::InitDefault(int index) {
  if (_isInitedDefault) return;
  if (index < 0 || index >= static_cast<int>(_banners.size())) return;
  if (index == 0) ClearBanners(0);
  HubResumeGameBanner& banner = *_banners[index];
  banner.GetObject().SetActive(true);
  banner.InitDefault();
  _isInitedDefault = true;
}

void HubResumeBannersController::ClearBanners(int indexToKeep) {
  for (int i = 0; i < static_cast<int>(_banners.size()); ++i) {
    if (i == indexToKeep) continue;
    if (const Ref<SceneObject> slot = _banners[i]->GetObject().GetParent()) slot->SetActive(false);
  }
}

void HubResumeBannersController::Init(const std::vector<Shared<CardsModel>>& cards) {
  const size_t count = std::min(cards.size(), _banners.size());
  for (size_t i = 0; i < count; ++i) InitBanners(cards[i], *_banners[i], static_cast<int>(i));
  _isInitedDefault = false;
}

void HubResumeBannersController::InitBanners(const Shared<CardsModel>& card, HubResumeGameBanner& banner, int index) {
  if (!card) return;
  if (card->cardsModelType != CardsModelType::CrossPromotion) {
    return Utils::SystemLogError(fmt::format("No case found for cardsModelType[{}]", card->cardsModelType));
  }
  const auto promotion = std::dynamic_pointer_cast<CrossPromotionData>(card->data);
  if (!promotion) return;
  const std::optional<std::vector<CrossPromotionData::Game>>& games = promotion->GetGamesToShow();
  if (!games) return;
  for (const CrossPromotionData::Game& game : *games) banner.Init(card, game.localId, index + 1);
}

}  // namespace mivo
