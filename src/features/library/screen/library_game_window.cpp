#include "features/library/screen/library_game_window.h"

#include "engine/core/strings.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/analytics/library_analytics_helper.h"
#include "features/library/analytics/library_event_data.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "features/library/screen/library_video_component.h"
#include "framework/utils/layout.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibrarySkillItem, Component, _text);
REGISTER_COMPONENT(LibraryGameWindow, Component, _videoItem, _textureItem, _gameIcon, _newBadge, _newBadgeText,
                   _top10Badge, _top10BadgeText, _buttonText, _buttonIcon, _ctaImage, _downloadIcon, _playIcon,
                   _skillsParent, _skillItemPrefab, _skillDotPrefab, _description, Close, OnCTAButtonClick);

namespace {

constexpr Vector2 PLAY_ICON_POSITION{67.5f, 2.5f};
constexpr Vector2 DOWNLOAD_ICON_POSITION{154.5f, 2.5f};
constexpr float BUTTON_TEXT_MARGIN = 100;
constexpr float BUTTON_MAX_WIDTH = 650;

}  // namespace

// Skills

std::string LibrarySkillItem::GetTextKey(GameSkillType skill) {
  std::string key = "skill_";
  const std::string name = ToString(skill);
  for (size_t at = 0; at < name.size(); ++at) {
    const char letter = name[at];
    if (at > 0 && std::isupper(static_cast<unsigned char>(letter))) key += '_';
    key += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  }
  return key;
}

void LibrarySkillItem::SetSkillType(GameSkillType skill) {
  if (_text) _text->SetText(LibraryManager::GetText(GetTextKey(skill)));
}

// Helpers that both pages use

void LibraryPageUtils::ShowPicture(LibraryTextureComponent& picture, const std::string& url) {
  const bool hadLoaded = picture.DidLoadTexture();
  picture.SetTexture(url);
  picture.ResetAppearanceIfNeeded();
  if (hadLoaded) picture.ReleaseTexture();
  picture.LoadTextureIfNeeded();
}

void LibraryPageUtils::StartTrailer(LibraryVideoComponent* trailer, const Ref<LibraryTextureComponent>& cover,
                                    const std::string& url, Component& owner) {
  if (!trailer || url.empty()) return;
  trailer->OnVideoStartPlayingAction = {&owner, [cover] {
                                          if (!cover) return;
                                          cover->FadeOut({cover, [cover] { cover->GetObject().SetActive(false); }});
                                        }};
  trailer->OnVideoLoopPointReachedAction = {};
  trailer->SetVideo(url);
}

void LibraryPageUtils::RemoveChildren(SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.GetChildren()) {
    child->SetActive(false);
    child->SetParent(nullptr);
    child->Destroy();
  }
}

void LibraryPageUtils::Close(SceneObject& page, const Context::Items& analyticsContext,
                             LibraryTextureComponent* cover) {
  LibraryAnalyticsHelper::WithContext(analyticsContext, [] { LibraryEventDataFactory::CreateGamePageClose(); });
  if (const Ref<LibraryManager>& screen = LibraryManager::Instance) {
    screen->PlaySound("Library_ButtonClick");
    screen->OnGameWindowClose();
  }
  page.SetActive(false);
  if (cover) cover->StopFade();
}

// The game page

void LibraryGameWindow::Show(int gameId, int referrerSectionId, Ref<SceneObject> bgPrefab) {
  if (!_bg && bgPrefab) {
    _bg = &Instantiate(*bgPrefab, {.parent = &GetObject()});
    _bg->SetAsFirstSibling();
  }
  GetObject().SetActive(true);
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  Shared<LibraryGame> game = catalogue ? catalogue->GetGame(gameId) : nullptr;
  if (!game) return Utils::SystemLogError("game is null for gameId[" + std::to_string(gameId) + "]", this);
  _game = std::move(game);
  SetButton();
  SetBadges();
  if (_textureItem && !_game->coverPhotoUrl.empty()) LibraryPageUtils::ShowPicture(*_textureItem, _game->coverPhotoUrl);
  LibraryPageUtils::StartTrailer(_videoItem.Get(), _textureItem, _game->videoUrl, *this);
  SetSkills();
  if (_description) _description->SetText(Trim(_game->description).empty() ? "" : _game->description);
  if (_ctaImage && _buttonText) {
    Utils::FitRectTransfromWidthToText(_ctaImage->GetRectTransform(), *_buttonText, BUTTON_TEXT_MARGIN,
                                       BUTTON_MAX_WIDTH, false);
  }
  _analyticsContext = LibraryAnalyticsHelper::CreateContext(_game, referrerSectionId);
  LibraryAnalyticsHelper::WithContext(_analyticsContext, [] { LibraryEventDataFactory::CreateGamePageOpen(); });
}

void LibraryGameWindow::SetButton() {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  const LibraryRegularStructure* structure = catalogue ? catalogue->regularStructure.get() : nullptr;
  const LibraryRegularStructure::GameWindow* texts = structure ? structure->gameWindow.get() : nullptr;
  std::string textKey = texts ? texts->buttonTextKey : "";
  bool isPlay = false;
  if (*LibraryManager::CurrentLibraryType == LibraryType::Regular) {
    const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
    if (data && data->IsGameInstalled(_game->id)) {
      isPlay = true;
      textKey = texts ? texts->buttonPlayTextKey : "";
    } else if (_game->IsComingSoon()) {
      textKey = "library_coming_soon_cta";
    }
  } else {
    Utils::SystemLogError("No case found for LibraryType[" + ToString(*LibraryManager::CurrentLibraryType) + "]", this);
  }
  if (_buttonText) _buttonText->SetText(LibraryManager::GetText(textKey));
  if (_buttonIcon) {
    _buttonIcon->SetSprite(isPlay ? _playIcon : _downloadIcon);
    _buttonIcon->GetRectTransform().SetAnchoredPosition(isPlay ? PLAY_ICON_POSITION : DOWNLOAD_ICON_POSITION);
  }
}

void LibraryGameWindow::SetBadges() {
  if (_gameIcon && !_game->roundUrl.empty()) LibraryPageUtils::ShowPicture(*_gameIcon, _game->roundUrl);
  if (_newBadge) {
    _newBadge->SetActive(_game->isNew);
    if (_game->isNew && _newBadgeText) _newBadgeText->SetText(ToUpper(LibraryManager::GetText("badge_new")));
  }
  if (_top10Badge) {
    const LibraryStructureBase* structure = LibraryManager::GetCurrentStructure();
    const bool isTop10 = structure && structure->GetGameSectionTypes(_game->id).contains(LibrarySection::Type::Top10);
    _top10Badge->SetActive(isTop10);
    if (isTop10 && _top10BadgeText) _top10BadgeText->SetText("TOP");
  }
}

void LibraryGameWindow::SetSkills() {
  if (!_skillsParent) return;
  LibraryPageUtils::RemoveChildren(*_skillsParent);
  if (!_skillItemPrefab) return;
  const std::vector<int>& skills = _game->skills;
  for (const int skill : skills) {
    Instantiate(*_skillItemPrefab, {.parent = _skillsParent}).SetSkillType(static_cast<GameSkillType>(skill));
    // A skill equal to the last one gets no dot after it, so the list never ends with one.
    if (skill != skills.back() && _skillDotPrefab) Instantiate(*_skillDotPrefab, {.parent = _skillsParent});
  }
}

void LibraryGameWindow::OnCTAButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!", this);
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (screen) screen->PlaySound("Library_ButtonClick");
  const Context::Items previous = *Context::Current;
  Context::Set(_analyticsContext);
  LibraryEventDataFactory::CreateGamePageCTAClick();
  if (*LibraryManager::CurrentLibraryType != LibraryType::Regular) {
    Context::Set(previous);
    return Utils::SystemLogError("No case found for LibraryType[" + ToString(*LibraryManager::CurrentLibraryType) + "]",
                                 this);
  }
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  const Shared<LibraryGame> current = data ? data->GetCurrentGame() : nullptr;
  if (current && current->id == _game->id) {
    // This very game: there is nothing to open, so the player goes back to it.
    Context::Set(previous);
    if (screen) screen->GoHome();
    return;
  }
  if (!data) return Context::Set(previous);
  data->OpenGame(_game->id, true, {}, {this, [previous](bool) { Context::Set(previous); }}, "LibraryGameWindow");
}

void LibraryGameWindow::Close() { LibraryPageUtils::Close(GetObject(), _analyticsContext, _textureItem.Get()); }

void LibraryGameWindow::PauseVideo() {
  if (_videoItem) _videoItem->PauseVideo();
}

void LibraryGameWindow::PlayVideo() {
  if (_videoItem) _videoItem->TryPlayVideo();
}

}  // namespace mivo
