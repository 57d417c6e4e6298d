/*
 * Runs the featured part of the library screen: a cover picture that gives way to a video, and a
 * button that leads to the game's window. Init picks the game from the catalogue and must run
 * first, since SetButton uses `_game` without a check of its own. The base class finds the video
 * component, and the derived class adds the cover, the video's handlers and the button.
 */
#include "features/library/screen/library_featured_section.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/data/library_data.h"
#include "features/library/screen/library_cta_button.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "features/library/screen/library_video_component.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryFeaturedSectionBase, Component, VideoComponent);
REGISTER_COMPONENT(LibraryRegularFeaturedSection, LibraryFeaturedSectionBase, _buttonImage, _buttonText, _buttonIcon,
                   _textureComponent, _downloadIcon, _playIcon, OnPlayButtonClick);

namespace {

/// Over the button's middle; across, the icon follows the text.
constexpr float ICON_HEIGHT = 1.5f;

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
  // Comes first because the base looks up `VideoComponent`, which the video setup below needs.
  LibraryFeaturedSectionBase::Init();
  if (!_textureComponent) _textureComponent = GetComponent<LibraryTextureComponent>();
  if (!_textureComponent) Utils::SystemLogError("_textureItem is null!", this);
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  _game = catalogue ? catalogue->GetFeaturedGame() : nullptr;
  // A missing component is only logged and its part left out, but without a game there is nothing
  // to show, so the button is not set up either.
  if (!_game) return Utils::SystemLogError("FeaturedSection: _game is null!", this);
  if (_textureComponent && !_game->coverPhotoUrl.empty()) _textureComponent->SetTexture(_game->coverPhotoUrl);
  if (VideoComponent && !_game->videoUrl.empty()) {
    // The cover stays until the video really starts, then fades and is destroyed. The handlers are
    // assigned before SetVideo so that they are in place by the time it can start playback.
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

// The order matters: the text is set before the button is fitted to its width, and the icon is
// placed last because its position is worked out from the button's rectangle and the drawn text.
// Without a featured layout the store text key is empty, which matters only if the game is neither
// installed nor coming soon.
void LibraryRegularFeaturedSection::SetButton() {
  const Shared<LibraryData> catalogue = LibraryManager::GetCatalogue();
  const LibraryRegularStructure* structure = catalogue ? catalogue->regularStructure.get() : nullptr;
  const LibraryCTAButton::Look look =
      LibraryCTAButton::ForGame(*_game, structure && structure->featured ? structure->featured->buttonTextKey : "");
  if (_buttonText) _buttonText->SetText(LibraryManager::GetText(look.textKey));
  if (_buttonIcon) {
    if (const Ref<SpriteImage> icon = _buttonIcon->GetComponent<SpriteImage>()) {
      icon->SetSprite(look.isPlay ? _playIcon : _downloadIcon);
    }
  }
  LibraryCTAButton::FitToText(_buttonImage.Get(), _buttonText.Get());
  const Ref<RectTransform> iconRect = _buttonIcon ? _buttonIcon->GetComponent<RectTransform>() : nullptr;
  if (iconRect && _buttonText) LibraryCTAButton::PlaceIcon(*iconRect, *_buttonText, ICON_HEIGHT);
}

// Opens the game's window whichever look the button has, so even an installed game is not launched
// from here.
void LibraryRegularFeaturedSection::OnPlayButtonClick() {
  if (!_game) return Utils::SystemLogError("_game is null!", this);
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen) return;
  screen->PlaySound("Library_ButtonClick");
  screen->ShowGameWindow(_game->id, -1);
}

}  // namespace mivo
