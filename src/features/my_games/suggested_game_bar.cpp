/*
 * Shows one suggested game as a bar and opens that game through the library when tapped. The bar's
 * setters skip parts that the layout does not provide; its icon widget picks the picture's address
 * and passes it to the texture component on the same object.
 */
#include "features/my_games/suggested_game_bar.h"

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/addressables/hub_event_data_factory.h"
#include "features/library/data/library_data_manager.h"
#include "features/my_games/my_games_texture_component.h"
#include "framework/app/settings_manager.h"

namespace mivo {

namespace {

constexpr std::string_view OPEN_GAME_CONTEXT = "SuggestedGameBar";

}  // namespace

REGISTER_COMPONENT(SuggestedGameWidget, Component);
REGISTER_COMPONENT(SuggestedGameBar, Component, _gameNameText, _image, _starsSlider, icon, gameIcon, OpenStore);

void SuggestedGameWidget::OnCreate() { _textureComponent = GetComponent<MyGamesTextureComponent>(); }

void SuggestedGameWidget::Init(int gameId, const std::string& iconUrl) {
  // The id goes in before the address, so that a log about an empty address names this game.
  if (_textureComponent) _textureComponent->SetGameId(gameId);
  std::string url = iconUrl;
  // The marker must match exactly, so "use_library" in lower case would be passed on as an
  // address.
  if (Trim(url).empty() || url == SuggestedGameBar::USE_LIBRARY) {
    const Ref<LibraryDataManager>& library = LibraryDataManager::Instance;
    const Shared<LibraryGame> game =
        library && library->CurrentLibraryData ? library->CurrentLibraryData->GetGame(gameId) : nullptr;
    // A game that the catalogue lacks has no icon to fall back on, so the texture is left unset.
    if (!game) return;
    url = game->roundUrl;
  }
  if (_textureComponent) _textureComponent->SetTexture(url);
}

void SuggestedGameBar::OpenStore() {
  HubEventDataFactory::CreateMyGamesSuggestedGameClick(SettingsManager::MainSettings().gameId, gameId,
                                                       GetObject().GetSiblingIndex());
  if (const Ref<LibraryDataManager>& library = LibraryDataManager::Instance) {
    library->OpenGame(gameId, /*parentalGateBeforeStore=*/true, std::nullopt, {}, std::string(OPEN_GAME_CONTEXT));
  }
}

void SuggestedGameBar::SetGameName(const std::string& name) {
  if (_gameNameText) _gameNameText->SetText(name);
}

void SuggestedGameBar::SetIndicatorIcon(Shared<Sprite> sprite) {
  if (!icon) return;
  icon->SetSprite(std::move(sprite));
  // Sized after the sprite is set, so that the image takes the size of the new sprite and not of
  // the one before.
  icon->SetNativeSize();
}

void SuggestedGameBar::SetStars(float rating) {
  if (_starsSlider) _starsSlider->SetValue(rating);
}

void SuggestedGameBar::SetImageNativeSize() {
  if (_image) _image->SetNativeSize();
}

}  // namespace mivo
