/*
 * Turns a game, or one piece of its content, into a tappable tile and handles the tap. Init stores
 * the game, section, picture address and analytics context that OnClick later needs. A tap on a
 * plain tile shows the game's page, while a content tile goes through OpenContent, which keeps the
 * tile's context current until the data manager reports the result. The content variant has its
 * own Init and OnClick but shares OpenContent and the picture lookup.
 */
#include "features/library/screen/library_game_item.h"

#include "features/library/analytics/library_analytics_helper.h"
#include "features/library/analytics/library_event_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryGameItem, ButtonBase, _shadow, _item);
REGISTER_COMPONENT(LibraryGameContentItem, LibraryGameItem, _subItem, _subItemBg);

// A picture component that is already set wins; otherwise the one on the tile's own object is
// taken and remembered. False means that Init has to stop, since it uses _item without a further
// check.
bool LibraryGameItem::TakePictureComponent() {
  if (!_item) _item = GetComponent<LibraryTextureComponent>();
  if (_item) return true;
  Utils::SystemLogError("No LibraryItem found!", this);
  return false;
}

void LibraryGameItem::Init(const Shared<LibraryGame>& game, LibraryGame::AppearanceType appearanceType, bool isContent,
                           int contentId, int sectionId) {
  if (!game) return Utils::SystemLogError("game is null!", this);
  if (!TakePictureComponent()) return;
  // Stored before the content lookup: a tile whose content is missing has a game but no content,
  // and OnClick checks for that case on its own.
  _game = game;
  _sectionId = sectionId;
  _isContent = isContent;
  std::string pictureUrl;
  if (isContent) {
    // A plain pointer obtained from the game, so the tile holds the shared game beside it.
    _content = game->GetConent(contentId);
    if (!_content) return Utils::SystemLogError("No Content found!", this);
    pictureUrl = game->GetContentScrollItemTextureUrl(appearanceType, *_content);
  } else {
    pictureUrl = game->GetScrollItemTextureUrl(appearanceType);
    if (game->IsGameBundle() && _shadow) _shadow->SetActive(false);
  }
  // A game without a picture address keeps the picture that the tile already has.
  if (!pictureUrl.empty()) _item->SetTexture(pictureUrl);
  _analyticsContext = LibraryAnalyticsHelper::CreateContext(game, sectionId);
}

void LibraryGameItem::OnClick() {
  if (!_game) return Utils::SystemLogError("game is null!", this);
  if (LibraryManager::Instance) LibraryManager::Instance->PlaySound("Library_ButtonClick");
  // The section id goes along to the page as the place that the player came from.
  if (!_isContent) {
    if (LibraryManager::Instance) LibraryManager::Instance->ShowGameWindow(_game->id, _sectionId);
    return;
  }
  if (!_content) return Utils::SystemLogError("No Content found!", this);
  OpenContent("LibraryGameItem");
}

// Expects _game and _content to be set; both OnClick methods check them before the call.
void LibraryGameItem::OpenContent(std::string_view context) {
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  if (!data) return;
  const Context::Items previous = *Context::Current;
  Context::Set(_analyticsContext);
  LibraryEventDataFactory::CreateGameContentItemCTAClick();
  const Shared<LibraryGame> current = data->GetCurrentGame();
  // Decided before the game is opened, so the callback judges by what was running at the tap.
  const bool isRunningGame = current && current->id == _game->id;
  data->OpenGame(_game->id, true, _content->appContentData,
                 {this,
                  [previous, isRunningGame](bool isSuccess) {
                    Context::Set(previous);
                    // The running game that cannot open the content sends the player home, where it can be found.
                    if (!isSuccess && isRunningGame && LibraryManager::Instance) LibraryManager::Instance->GoHome();
                  }},
                 std::string(context));
}

// The appearance type and the content flag are ignored: this tile shows content whatever the
// caller passes, and takes its pictures from the content itself.
void LibraryGameContentItem::Init(const Shared<LibraryGame>& game, LibraryGame::AppearanceType /*appearanceType*/,
                                  bool /*isContent*/, int contentId, int sectionId) {
  if (!game) return Utils::SystemLogError("game is null!", this);
  if (!TakePictureComponent()) return;
  _game = game;
  _sectionId = sectionId;
  _isContent = true;
  _content = game->GetConent(contentId);
  if (!_content) return Utils::SystemLogError("No Content found!", this);
  if (!_content->coverPhotoUrl.empty()) _item->SetTexture(_content->coverPhotoUrl);
  // Without a round picture its backing is hidden too, so no empty disc is left on the cover.
  if (_content->roundUrl.empty()) {
    if (_subItemBg) _subItemBg->SetActive(false);
  } else if (_subItem) {
    _subItem->SetTexture(_content->roundUrl);
  }
  if (game->IsGameBundle() && _shadow) _shadow->SetActive(false);
  _analyticsContext = LibraryAnalyticsHelper::CreateContext(game, sectionId);
}

// There is no branch to the game's page here, so the content is required and checked before the
// click sound.
void LibraryGameContentItem::OnClick() {
  if (!_game) return Utils::SystemLogError("game is null!", this);
  if (!_content) return Utils::SystemLogError("No Content found!", this);
  if (LibraryManager::Instance) LibraryManager::Instance->PlaySound("Library_ButtonClick");
  OpenContent("LibraryGameContentItem");
}

}  // namespace mivo
