#include "features/library/screen/library_featured_section.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "features/library/screen/library_video_component.h"
#include "framework/utils/layout.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryFeaturedSectionBase, Component, VideoComponent);
REGISTER_COMPONENT(LibraryRegularFeaturedSection, LibraryFeaturedSectionBase, _buttonImage, _buttonText, _buttonIcon,
                   _textureComponent, _downloadIcon, _playIcon, OnPlayButtonClick);

namespace {

constexpr Vector2 PLAY_ICON_POSITION{70, 1.5f};
constexpr Vector2 DOWNLOAD_ICON_POSITION{157, 1.5f};
constexpr float BUTTON_TEXT_MARGIN = 100;
constexpr float BUTTON_MAX_WIDTH = 650;

}  // namespace

void LibraryFeaturedSectionBase::Init() {
  if (!VideoComponent) VideoComponent = GetComponent<LibraryVideoComponent>();
  if (!VideoComponent) Utils::SystemLogError("VideoComponent is null!", this);
}

void LibraryFeaturedSectionBase::PauseVideo() {
  if (VideoComponent) VideoComponent->PauseVideo();
}

void LibraryFeaturedSectionBase::PlayVideo() {
  if (VideoComponent) VideoComponent->TryPlayVideo();
}

void LibraryRegularFeaturedSection::Init() {
  LibraryFeaturedSectionBase::Init();
  if (!_textureComponent) _textureComponent = GetComponent<LibraryTextureComponent>();
  if (!_textureComponent) Utils::SystemLogError("_textureItem is null!", this);
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  _game = catalogue ? catalogue->GetFeaturedGame() : nullptr;
  if (!_game) return Utils::SystemLogError("FeaturedSection: _game is null!", this);
  if (_textureComponent && !_game->coverPhotoUrl.empty()) _textureComponent->SetTexture(_game->coverPhotoUrl);
  if (VideoComponent && !_game->videoUrl.empty()) {
    VideoComponent->OnVideoStartPlayingAction = {this, [this] {
                                                   if (!_textureComponent) return;
                                                   const Ref<LibraryTextureComponent> cover = _textureComponent;
                                                   cover->FadeOut({this, [cover] {
                                                                     if (cover) cover->GetObject().Destroy();
                                                                   }});
                                                 }};
    VideoComponent->OnVideoLoopPointReachedAction = {};
    VideoComponent->SetVideo(_game->videoUrl);
  }
  SetButton();
}

void LibraryRegularFeaturedSection::SetButton() {
  const Ref<LibraryDataManager>& data = LibraryDataManager::Instance;
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  const LibraryRegularStructure* structure = catalogue ? catalogue->regularStructure.get() : nullptr;
  const bool isInstalled = data && data->IsGameInstalled(_game->id);
  std::string textKey;
  if (isInstalled) {
    textKey = structure && structure->gameWindow ? structure->gameWindow->buttonPlayTextKey : "";
  } else if (_game->IsComingSoon()) {
    textKey = "library_coming_soon_cta";
  } else {
    textKey = structure && structure->featured ? structure->featured->buttonTextKey : "";
  }
  if (_buttonText) _buttonText->SetText(LibraryManager::GetText(textKey));
  if (_buttonIcon) {
    if (const Ref<SpriteImage> icon = _buttonIcon->GetComponent<SpriteImage>()) {
      icon->SetSprite(isInstalled ? _playIcon : _downloadIcon);
    }
    if (const Ref<RectTransform> rect = _buttonIcon->GetComponent<RectTransform>()) {
      rect->SetAnchoredPosition(isInstalled ? PLAY_ICON_POSITION : DOWNLOAD_ICON_POSITION);
    }
  }
  if (_buttonImage && _buttonText) {
    Utils::FitRectTransfromWidthToText(_buttonImage->GetRectTransform(), *_buttonText, BUTTON_TEXT_MARGIN,
                                       BUTTON_MAX_WIDTH, false);
  }
}

void LibraryRegularFeaturedSection::OnPlayButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!", this);
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen) return;
  screen->PlaySound("Library_ButtonClick");
  screen->ShowGameWindow(_game->id, -1);
}

}  // namespace mivo
