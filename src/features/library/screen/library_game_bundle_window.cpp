/*
 * Fills and runs the page of a game bundle. Show looks the bundle up in the catalogue, sets texts,
 * pictures and trailer, builds one icon per member game and then records the page opening under a
 * context made for this bundle. SetGames creates the icons and ApplyIconsLayout arranges them by
 * their number, so the layout has to follow the creation. The button reuses that analytics context
 * while the parental gate is up, and each way out of the click puts the earlier context back.
 */
#include "features/library/screen/library_game_bundle_window.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/analytics/library_analytics_helper.h"
#include "features/library/analytics/library_event_data.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_game_window.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "features/library/screen/library_video_component.h"
#include "framework/ui/layout/mivo_core_fit_to_screen.h"
#include "framework/utils/layout.h"
#include "framework/utils/logging.h"
#include "framework/windows/window_manager.h"

namespace mivo {

REGISTER_COMPONENT(LibraryGameBundleGameItem, Component, _textureComponent);
REGISTER_COMPONENT(LibraryGameBundleWindow, Component, _videoItem, _textureItem, _gameBundleIcon, _buttonText,
                   _ctaImage, _gamesTitle, _gamesParent, _gameItemPrefab, _iconsLayouts, Close, OnCTAButtonClick);

namespace {

constexpr float BUTTON_TEXT_MARGIN = 100;
constexpr float BUTTON_MAX_WIDTH = 650;

// Reads the current library type when called, so the message names the type at the moment of the
// failure.
std::string LibraryTypeError() {
  return "No case found for LibraryType[" + ToString(*LibraryManager::CurrentLibraryType) + "]";
}

}  // namespace

// An id that the catalogue does not know leaves the icon as it is without a log entry, while a
// known game without an icon address is logged. The address has to be set before the load is asked
// for.
void LibraryGameBundleGameItem::SetGame(int gameId) {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  const Shared<LibraryGame> game = catalogue ? catalogue->GetGame(gameId) : nullptr;
  if (!game || !_textureComponent) return;
  if (game->iconUrl.empty()) {
    return Utils::SystemLogError("iconUrl is null or empty for gameId[" + std::to_string(gameId) + "]", this);
  }
  _textureComponent->SetTexture(game->iconUrl);
  _textureComponent->LoadTextureIfNeeded();
}

void LibraryGameBundleWindow::Show(int gameBundleId, int referrerSectionId, Ref<SceneObject> bgPrefab) {
  // The background is made once and kept: a later Show with another prefab still uses the first.
  if (!_bg && bgPrefab) {
    _bg = &Instantiate(*bgPrefab, {.parent = &GetObject()});
    _bg->SetAsFirstSibling();
    if (const Ref<MivoCoreFitToScreen> fit = _bg->GetComponent<MivoCoreFitToScreen>()) {
      fit->SetScreen(*GetObject().GetComponent<RectTransform>());
    }
  }
  // Checked before the page is activated, so the id of a plain game does not bring it up.
  if (!LibraryGame::IsGameBundle(gameBundleId)) {
    return Utils::SystemLogError("This is not a gameBundleId[" + std::to_string(gameBundleId) + "]", this);
  }
  GetObject().SetActive(true);
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  Shared<LibraryGame> bundle = catalogue ? catalogue->GetGame(gameBundleId) : nullptr;
  if (!bundle) {
    return Utils::SystemLogError("gameBundle is null for gameBundleId[" + std::to_string(gameBundleId) + "]", this);
  }
  _gameBundle = std::move(bundle);
  _sectionId = referrerSectionId;
  // Another library type is logged but does not stop the page from filling. The button click is
  // stricter and ends there.
  if (*LibraryManager::CurrentLibraryType != LibraryType::Regular) Utils::SystemLogError(LibraryTypeError(), this);
  // The catalogue cannot be null here, since the bundle came from it. The structure and its window
  // texts can be, and then the text key is empty.
  const LibraryRegularStructure* structure = catalogue->regularStructure.get();
  const std::string textKey =
      structure && structure->gameBundleWindow ? structure->gameBundleWindow->buttonTextKey : "";
  if (_buttonText) _buttonText->SetText(LibraryManager::GetText(textKey));
  if (_gameBundleIcon && !_gameBundle->iconUrl.empty()) {
    LibraryPageUtils::ShowPicture(*_gameBundleIcon, _gameBundle->iconUrl);
  }
  if (_textureItem && !_gameBundle->coverPhotoUrl.empty()) {
    LibraryPageUtils::ShowPicture(*_textureItem, _gameBundle->coverPhotoUrl);
  }
  LibraryPageUtils::StartTrailer(_videoItem.Get(), _textureItem, _gameBundle->videoUrl, *this);
  SetGames();
  // "Games" is handed over as the fallback for a catalogue without this key.
  if (_gamesTitle) _gamesTitle->SetText(catalogue->GetLocalizationText("library_gamebundlepage_games_title", "Games"));
  if (_ctaImage && _buttonText) {
    // Measured from the text, so it has to come after the button text is set; the margin is 100
    // and the width limit 650.
    Utils::FitRectTransfromWidthToText(_ctaImage->GetRectTransform(), *_buttonText, BUTTON_TEXT_MARGIN,
                                       BUTTON_MAX_WIDTH, false);
  }
  // The context is built first because the opening event is created inside it. The click and Close
  // use the same one later.
  _analyticsContext = LibraryAnalyticsHelper::CreateContext(_gameBundle, referrerSectionId);
  LibraryAnalyticsHelper::WithContext(_analyticsContext, [] { LibraryEventDataFactory::CreateGamePageOpen(); });
}

// Old icons go first, since the layout is chosen by the number of children and leftovers of an
// earlier bundle would be counted. An id that the catalogue lacks still gets an item: four ids
// with one unknown make four children and use the layout for four.
void LibraryGameBundleWindow::SetGames() {
  if (!_gamesParent) return;
  LibraryPageUtils::RemoveChildren(*_gamesParent);
  if (!_gameItemPrefab) return;
  for (const int gameId : _gameBundle->games) {
    Instantiate(*_gameItemPrefab, {.parent = _gamesParent}).SetGame(gameId);
  }
  ApplyIconsLayout();
}

void LibraryGameBundleWindow::ApplyIconsLayout() {
  if (!_gamesParent) return;
  const std::vector<Ref<SceneObject>> icons = _gamesParent->GetChildren();
  const int amount = static_cast<int>(icons.size());
  // The amount must match exactly: five icons need an entry with amount 5, and a layout for four
  // is not used in its place. Without a match the icons and their parent keep their places.
  const auto layout = std::ranges::find(_iconsLayouts, amount, &IconsLayout::amount);
  if (layout == _iconsLayouts.end()) {
    return Utils::SystemLogError("layout is null! amount[" + std::to_string(amount) + "]", this);
  }
  for (size_t i = 0; i < icons.size(); ++i) {
    // A layout that a designer left short places what it can.
    if (i < layout->positions.size()) icons[i]->SetLocalPosition(layout->positions[i]);
    // Each list is checked by its own length, so an icon past the end of the scales keeps its
    // scale but can still be turned.
    if (i < layout->scales.size()) icons[i]->SetLocalScale(layout->scales[i]);
    if (i < layout->rotations.size()) icons[i]->SetLocalRotation(layout->rotations[i]);
  }
  _gamesParent->SetLocalPosition(layout->parentPosition);
  _gamesParent->SetLocalScale(layout->parentScale);
}

void LibraryGameBundleWindow::OnCTAButtonClick() {
  if (!_gameBundle) return Utils::SystemLogError("_gameBundle is null!", this);
  if (LibraryManager::Instance) LibraryManager::Instance->PlaySound("Library_ButtonClick");
  // Taken before the bundle's context replaces it. The callbacks hold a copy, because they may run
  // after this method has returned.
  const Context::Items previous = *Context::Current;
  Context::Set(_analyticsContext);
  LibraryEventDataFactory::CreateGamePageCTAClick();
  if (*LibraryManager::CurrentLibraryType != LibraryType::Regular) {
    Context::Set(previous);
    return Utils::SystemLogError(LibraryTypeError(), this);
  }
  // No gate can be shown without a window manager, so the store stays closed and the context is
  // put back at once.
  if (!WindowManager::instance) return Context::Set(previous);
  // The callback shares ownership of this bundle, so it opens the one that was clicked even if the
  // page has moved on to another by then.
  const Shared<LibraryGame> bundle = _gameBundle;
  // The first action restores the context and then opens the store entry; the second restores it
  // and opens nothing.
  WindowManager::instance->OpenPerentalControlWithAction({this,
                                                          [previous, bundle] {
                                                            Context::Set(previous);
                                                            bundle->OpenBundleAppStore();
                                                          }},
                                                         {this, [previous] { Context::Set(previous); }}, false,
                                                         "LibraryGameBundleWindow");
}

void LibraryGameBundleWindow::Close() { LibraryPageUtils::Close(GetObject(), _analyticsContext, _textureItem.Get()); }

void LibraryGameBundleWindow::PauseVideo() {
  if (_videoItem) _videoItem->PauseVideo();
}

void LibraryGameBundleWindow::PlayVideo() {
  if (_videoItem) _videoItem->TryPlayVideo();
}

}  // namespace mivo
