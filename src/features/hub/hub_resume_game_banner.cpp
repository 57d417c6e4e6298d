/*
 * Shows either a suggested game or a default card on a hub banner, and acts on the tap
 * accordingly. The controller sets itself first, then calls Init or InitDefault, which choose a
 * picture address for the screen's orientation and hand it to LoadImage. The address outlives the
 * texture: deactivation gives the texture back and activation loads it again from the kept
 * address. _isDefaultCard alone decides where a tap leads.
 */
#include "features/hub/hub_resume_game_banner.h"

#include "engine/scene/app.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "features/addressables/hub_event_data_factory.h"
#include "features/end_session/data/cards_model.h"
#include "features/hub/hub_canvas.h"
#include "features/hub/hub_resume_banners_controller.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/media/texture_component.h"
#include "framework/utils/logging.h"
#include "framework/utils/screen_type.h"

namespace mivo {

namespace {

constexpr std::string_view CONTEXT = "HubResumeGameBanner";

}  // namespace

REGISTER_COMPONENT(HubResumeGameBanner, ButtonBase, _icon);

void HubResumeGameBanner::OnStart() {
  _textureComponent = GetComponent<TextureComponent>();
  // The loading picture is shown only while no address is known, so it cannot cover a picture that
  // was requested before the start.
  if (_textureComponent && _imageUrl.empty()) _textureComponent->ShowTextureLoading();
  if (const Ref<RectTransform> rect = GetComponent<RectTransform>()) {
    rect->SetSize(Utils::IsPortrait() ? PORTRAIT_SIZE : LANDSCAPE_SIZE);
  }
}

void HubResumeGameBanner::Init(Shared<CardsModel> cardsModel, int localId, int position) {
  _cardsModel = std::move(cardsModel);
  _localId = localId;
  _bunnerPosition = position;
  _isDefaultCard = false;
  const CrossPromotionData::Game* game = _cardsModel ? _cardsModel->FindGame(localId) : nullptr;
  // The card, id and position are stored by now, but the picture and icon stay as they were. A tap
  // then looks the game up again.
  if (!game) return Utils::SystemLogError(fmt::format("game is null for localId[{}]", localId), this);
  LoadImage(Utils::IsPortrait() ? game->assets.snapshotCardCoverPhoto : game->assets.snapshotCardRegularPhoto);
  if (_icon && _controller) _icon->SetSprite(_controller->DownloadSprite());
}

void HubResumeGameBanner::InitDefault() {
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  const Shared<LibraryData> data = library ? library->CurrentLibraryData : nullptr;
  // Set ahead of the catalogue check, so that even with no game to show a tap leads to the library
  // tab.
  _isDefaultCard = true;
  if (_icon && _controller) _icon->SetSprite(_controller->PlaySprite());
  // An empty catalogue leaves the banner with the picture that it has.
  if (!data || data->games.empty()) return;
  const Shared<LibraryGame>& game = data->games[Random::Range(0, static_cast<int>(data->games.size()))];
  if (game) LoadImage(Utils::IsPortrait() ? game->coverPhotoUrl : game->regularUrl);
}

void HubResumeGameBanner::LoadImage(std::string url) {
  _imageUrl = std::move(url);
  // Init may come before OnStart has fetched the component, so it is looked up here on demand.
  if (!_textureComponent) _textureComponent = GetComponent<TextureComponent>();
  if (_textureComponent && !_imageUrl.empty()) _textureComponent->LoadTexture(_imageUrl, FADE_DURATION);
}

void HubResumeGameBanner::OnActivate() {
  ButtonBase::OnActivate();
  // Brings back the picture that OnDeactivate released; before the first Init there is no address
  // and nothing to load.
  if (!_imageUrl.empty() && _textureComponent) _textureComponent->LoadTexture(_imageUrl, FADE_DURATION);
}

void HubResumeGameBanner::OnDeactivate() {
  if (App::IsQuitting()) return;
  ReleaseTexture();
}

void HubResumeGameBanner::ReleaseTexture() {
  // An empty name means that no texture is held, so there is no count to give back.
  if (!_textureComponent || _textureComponent->GetTextureName().empty()) return;
  // The name goes with the sprite, so that another release, here or at teardown, counts it only once.
  const std::string textureName = _textureComponent->GetTextureName();
  if (const Ref<SpriteImage> image = _textureComponent->GetTextureImage()) image->SetSprite(nullptr);
  _textureComponent->ForgetTexture();
  // The count drops before the removal is asked for, so that the removal sees this banner's use as
  // ended.
  LibraryManager::DecrementTextureOutsideOfSceneRefCount(textureName);
  LibraryManager::RemoveOutsideTextureFromMemoryIfNeeded(textureName);
}

void HubResumeGameBanner::OnClick() {
  if (_isDefaultCard) {
    if (HubCanvas::Instance) HubCanvas::Instance->GoLibrary();
    return;
  }
  const CrossPromotionData::Game* game = FindCrossPromotionGame(_cardsModel.get(), _localId, this);
  if (!game) return;
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  if (!library) return;
  // Read before OpenGame, so that the click event tells the state of the game at the tap.
  const bool isInstalled = library->IsGameInstalled(game->gameId);
  HubEventDataFactory::CreateBannerClick(game->gameId, _bunnerPosition, isInstalled);
  library->OpenGame(game->gameId, true, {}, {}, std::string(CONTEXT));
}

}  // namespace mivo
