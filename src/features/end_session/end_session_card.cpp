/*
 * Shows one cover and decides what a tap on it does. The Init method that the controller calls
 * fixes the kind of card, and OnClick branches on the flags it left: the default card goes to the
 * library, the next-game card raises an event, and any other card opens its game from the stored
 * model.
 */
#include "features/end_session/end_session_card.h"

#include "cloud/analytics/analytics_context.h"
#include "cloud/analytics/event_data_factory.h"
#include "engine/ui/rect_transform.h"
#include "features/hub/hub_canvas.h"
#include "features/kit/core/afc_global_events.h"
#include "features/library/data/library_data_manager.h"
#include "features/media/texture_component.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionCard, ButtonBase, _textureComponent);

namespace {
constexpr std::string_view kNextGameEvent = "OpenNextGamePopup";
constexpr std::string_view kOpenGameContext = "EndSessionCard";
}  // namespace

void EndSessionCard::OnStart() {
  GetComponent<RectTransform>()->SetSizeDelta(Utils::GetScreenType() == ScreenType::VeryTall ? VERY_TALL_SIZE : SIZE);
}

void EndSessionCard::Init(const CardsModel& model, int localId, int scrollPosition) {
  // The card keeps its own copy, because a tap looks the game up again long after Init has
  // returned.
  _cardsModel = model;
  _localId = localId;
  _scrollPosition = scrollPosition;
  const CrossPromotionData::Game* game = FindCrossPromotionGame(&*_cardsModel, localId, this);
  if (!game) return;
  _textureComponent->LoadTexture(game->assets.snapshotCardCoverPhoto, FADE_SECONDS);
}

void EndSessionCard::InitNextGame(const std::string& coverUrl) {
  _textureComponent->LoadTexture(coverUrl, FADE_SECONDS);
  _isNextGameCard = true;
}

void EndSessionCard::InitDefault() {
  // Set before the early returns below, so the card leads to the library even when no cover can be
  // loaded.
  _isDefaultCard = true;
  const Ref<LibraryDataManager> library = LibraryDataManager::Instance;
  if (!library || !library->CurrentLibraryData) return;
  // Refreshed first, as the featured game is read from the same library data just after.
  library->CurrentLibraryData->RefreshSectionsIfNeeded();
  const std::optional<int> featuredId = library->CurrentLibraryData->GetFeaturedGameId();
  const Shared<LibraryGame> featured = featuredId ? library->CurrentLibraryData->GetGame(*featuredId) : nullptr;
  if (featured && !featured->coverPhotoUrl.empty())
    _textureComponent->LoadTexture(featured->coverPhotoUrl, FADE_SECONDS);
}

void EndSessionCard::OnClick() {
  if (_isDefaultCard) {
    if (HubCanvas::Instance) HubCanvas::Instance->GoLibrary();
    return;
  }
  if (_isNextGameCard) {
    // The card's context has to be current while the event is raised. It stays in place when the
    // call succeeds, and the previous one is put back only when it fails.
    const Context::Items previous = *Context::Current;
    Context::Set(std::make_shared<std::vector<std::string>>(NextGameAnalyticsContext));
    if (AFCGlobalEventCaller::TryCallEvent(kNextGameEvent)) return;
    Context::Set(previous);
    return Utils::SystemLogError("No event found!", this);
  }
  OpenSnapshotGame();
}

void EndSessionCard::OpenSnapshotGame() {
  const CrossPromotionData::Game* game = FindCrossPromotionGame(_cardsModel ? &*_cardsModel : nullptr, _localId, this);
  if (!game) return;
  const Ref<LibraryDataManager> library = LibraryDataManager::Instance;
  if (!library) return;
  // The click is recorded before the game is opened, with the card's position and whether the game
  // was installed at the time of the tap.
  SnapshotEventDataFactory::CreateBannerClick(game->gameId, _scrollPosition, library->IsGameInstalled(game->gameId));
  library->OpenGame(game->gameId, /*showParentalGate=*/true, {}, {}, std::string(kOpenGameContext));
}

}  // namespace mivo
