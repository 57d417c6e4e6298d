/*
 * Fills a carousel box with one game and acts on a tap. SetGameID gives the banner the id and the
 * box's place among its siblings; Init looks the game up in the current library data and passes
 * its cover address to the picture.
 */
#include "features/my_games/game_on_device.h"

#include "features/addressables/hub_event_data_factory.h"
#include "features/hub/hub_canvas.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/my_games_texture_component.h"
#include "framework/app/settings_manager.h"
#include "framework/utils/timers.h"

namespace mivo {

namespace {

constexpr std::string_view OPEN_GAME_CONTEXT = "MyGamesBanner";

}  // namespace

REGISTER_COMPONENT(MyGamesBanner, ButtonBase);
REGISTER_COMPONENT(GameOnDevice, Component, _gameBanner);

void MyGamesBanner::OnCreate() {
  ButtonBase::OnCreate();
  _textureComponent = GetComponent<MyGamesTextureComponent>();
}

void MyGamesBanner::Init(int gameId, int position) {
  _gameId = gameId;
  _bunnerPosition = position;
  if (_textureComponent) _textureComponent->SetGameId(gameId);
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  _libraryGame = library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(gameId) : nullptr;
  // Without library data, or for a game that it does not list, the picture gets no new address.
  if (_libraryGame && _textureComponent) _textureComponent->SetTexture(_libraryGame->coverPhotoUrl);
}

void MyGamesBanner::OnClick() {
  if (_gameId == SettingsManager::MainSettings().gameId) {
    if (const Ref<HubCanvas>& hub = HubCanvas::Instance) hub->GoHome();
    // Leaves even when there is no hub, so the app never asks the library to open itself.
    return;
  }
  const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
  if (!library) return;
  HubEventDataFactory::CreateMyGamesBannerClick(SettingsManager::MainSettings().gameId, _gameId, _bunnerPosition,
                                                library->IsGameInstalled(_gameId));
  library->OpenGame(_gameId, /*parentalGateBeforeStore=*/true, std::nullopt, {}, std::string(OPEN_GAME_CONTEXT));
}

void GameOnDevice::SetGameID(int id) {
  const int position = GetObject().GetSiblingIndex();
  GameId = id;
  _gameBanner->Init(id, position);
  // Init has set the address by the time this fires, and the box has had 0.02 s to reach its
  // place.
  Utils::SetTimer(*this, ITEM_READY_DELAY, [this] {
    if (const Ref<MyGamesTextureComponent>& picture = _gameBanner->GetTextureComponent()) picture->OnItemReady();
  });
}

}  // namespace mivo
