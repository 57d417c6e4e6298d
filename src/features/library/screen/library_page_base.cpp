/*
 * Runs the part of a store page's life that its derived pages share: showing cover and trailer,
 * recording analytics, answering the button and closing. `FinishShow` creates the analytics
 * context that `BeginCTAClick` and `Close` reuse, so it has to run on each show before either of
 * them. The cover and trailer components do their own loading; the page only wires the trailer's
 * start to the cover's fade.
 */
#include "features/library/screen/library_page_base.h"

#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "features/library/analytics/library_analytics_helper.h"
#include "features/library/analytics/library_event_data.h"
#include "features/library/screen/library_cta_button.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "features/library/screen/library_video_component.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(LibraryPageBase, Component, _videoItem, _textureItem, _buttonText, _ctaImage, Close,
                   OnCTAButtonClick);

// On the first call `SetTexture` just stores the address, so the load at the end is what starts
// the picture. `hadLoaded` is read beforehand because `SetTexture` can itself change the loaded
// state.
void LibraryPageBase::ShowPicture(LibraryTextureComponent& picture, const std::string& url) {
  const bool hadLoaded = picture.DidLoadTexture();
  picture.SetTexture(url);
  picture.ResetAppearanceIfNeeded();
  if (hadLoaded) picture.ReleaseTexture();
  picture.LoadTextureIfNeeded();
}

void LibraryPageBase::RemoveChildren(SceneObject& parent) {
  for (const Ref<SceneObject>& child : parent.GetChildren()) {
    child->SetActive(false);
    child->SetParent(nullptr);
    child->Destroy();
  }
}

// A non-null answer tells the caller that the copy is new, so one-time setup can hang on it.
Ref<SceneObject> LibraryPageBase::AddBackgroundIfNeeded(const Ref<SceneObject>& bgPrefab) {
  if (_bg || !bgPrefab) return nullptr;
  _bg = &Instantiate(*bgPrefab, {.parent = &GetObject()});
  _bg->SetAsFirstSibling();
  return _bg;
}

void LibraryPageBase::ShowCoverAndTrailer(const std::string& coverUrl, const std::string& videoUrl) {
  if (_textureItem && !coverUrl.empty()) ShowPicture(*_textureItem, coverUrl);
  if (!_videoItem || videoUrl.empty()) return;
  // Set before `SetVideo`, so the callback is in place by the time the player reports that it is
  // ready. Without a trailer the method has returned by now and the cover stays.
  _videoItem->OnVideoStartPlayingAction = {this, [cover = _textureItem] {
                                             if (!cover) return;
                                             cover->FadeOut({cover, [cover] { cover->GetObject().SetActive(false); }});
                                           }};
  _videoItem->OnVideoLoopPointReachedAction = {};
  _videoItem->SetVideo(videoUrl);
}

// Needs the button's text in place already, as the background is measured against it.
void LibraryPageBase::FinishShow(const Shared<LibraryGame>& entry, int referrerSectionId) {
  LibraryCTAButton::FitToText(_ctaImage.Get(), _buttonText.Get());
  _analyticsContext = LibraryAnalyticsHelper::CreateContext(entry, referrerSectionId);
  LibraryAnalyticsHelper::WithContext(_analyticsContext, [] { LibraryEventDataFactory::CreateGamePageOpen(); });
}

std::optional<Context::Items> LibraryPageBase::BeginCTAClick() {
  if (const Ref<LibraryManager>& screen = LibraryManager::Instance) screen->PlaySound("Library_ButtonClick");
  // A copy, taken before `Set` replaces the current context, so that either path can put it back.
  Context::Items previous = *Context::Current;
  Context::Set(_analyticsContext);
  LibraryEventDataFactory::CreateGamePageCTAClick();
  if (*LibraryManager::CurrentLibraryType == LibraryType::Regular) return previous;
  Context::Set(previous);
  Utils::SystemLogError("No case found for LibraryType[" + ToString(*LibraryManager::CurrentLibraryType) + "]", this);
  return std::nullopt;
}

void LibraryPageBase::Close() {
  LibraryAnalyticsHelper::WithContext(_analyticsContext, [] { LibraryEventDataFactory::CreateGamePageClose(); });
  if (const Ref<LibraryManager>& screen = LibraryManager::Instance) {
    screen->PlaySound("Library_ButtonClick");
    screen->OnGameWindowClose();
  }
  GetObject().SetActive(false);
  if (_textureItem) _textureItem->StopFade();
}

void LibraryPageBase::PauseVideo() {
  if (_videoItem) _videoItem->PauseVideo();
}

void LibraryPageBase::PlayVideo() {
  if (_videoItem) _videoItem->TryPlayVideo();
}

}  // namespace mivo
