/*
 * Takes one library picture through loading, fading in, release and loading again. `SetTexture`
 * supplies the address, `OnItemReady` makes the first load if the picture is near enough, and from
 * then on culling events load it or start the wait that releases it. `_didLoadTexture` ties the
 * paths together: it goes up when a request starts, not when the answer arrives, and
 * `ReleaseTexture` takes it down. `LibraryManager` assigns the texture and counts its use by name,
 * so a release hands back the name that the load received.
 */
#include "features/library/screen/library_texture_component.h"

#include "engine/scene/app.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite_image.h"
#include "features/library/screen/library_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/ui/widgets/texture_loading.h"
#include "framework/utils/logging.h"
#include "framework/utils/timers.h"

namespace mivo {

REGISTER_COMPONENT(LibraryTextureComponent, Component, _image, _textureLoading);

// The group is looked up first because `SetAlpha` prefers it to the image. The picture then stays
// transparent until a fade or a reset shows it.
void LibraryTextureComponent::OnCreate() {
  _canvasGroup = GetComponent<CanvasGroup>();
  SetAlpha(0);
}

// An empty address is logged and the previous one stays. The culling listener is added on the
// first call alone, so later calls don't register it twice. The release before the new load still
// uses the old `_textureName`, which the load then overwrites.
void LibraryTextureComponent::SetTexture(const std::string& textureUrl) {
  if (textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!", this);
  _textureUrl = textureUrl;
  if (!std::exchange(_didSetTextureCalledOnce, true)) {
    if (_image) _image->OnCulledChanged.Add(this, &LibraryTextureComponent::OnCulledChanged);
    return;
  }
  ReleaseTextureIfNeeded();
  LoadTextureIfNeeded();
}

void LibraryTextureComponent::OnItemReady() {
  // A picture that its item left without an address, such as a content's round picture, has nothing to load.
  if (!_textureUrl.empty() && IsInsideLoadingTextureArea()) {
    _isInsideLoadingTexturesArea = true;
    LoadTextureIfNeeded();
  }
  _isItemReady = true;
}

// One corner inside the area is enough. Without a screen or an image the answer is false.
bool LibraryTextureComponent::IsInsideLoadingTextureArea() const {
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen || !_image) return false;
  for (const Vector2& corner : _image->GetRectTransform().GetWorldCorners()) {
    if (screen->IsPointInsideLoadingTextureAreaBounds(corner.x, corner.y)) return true;
  }
  return false;
}

// Events that come before `OnItemReady`, or while the screen closes or the app quits, are ignored.
// A picture that returns after 1.5 seconds stops the wait in its second step; its texture is still
// loaded, so the load call returns at once.
void LibraryTextureComponent::OnCulledChanged(bool isCulled) {
  if (App::IsQuitting() || !_isItemReady) return;
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen || screen->IsSceneClosing) return;
  _isInsideLoadingTexturesArea = !isCulled;
  if (isCulled) {
    if (!_releaseRoutine) _releaseRoutine = StartRoutine(ReleaseWhenLongInvisible());
    return;
  }
  LoadTextureIfNeeded();
  _releaseRoutine.Stop();
}

Routine LibraryTextureComponent::ReleaseWhenLongInvisible() {
  if (!_didLoadTexture || _textureName.empty()) co_return;
  // Two steps, so that a picture that flicks past the edge of the list keeps its texture.
  co_await Seconds(INVISIBLE_CHECK_INTERVAL);
  co_await Seconds(INVISIBLE_CHECK_INTERVAL);
  ReleaseTexture();
}

void LibraryTextureComponent::LoadTextureIfNeeded() {
  if (_didLoadTexture) return;
  if (_textureUrl.empty()) return Utils::SystemLogError("textureUrl is null or empty!", this);
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (!screen) return;
  HideTextureLoading();
  _loadingTimer.Stop();
  if (GetObject().IsActiveInHierarchy()) {
    // An answer within 0.1 seconds stops this timer in `OnAssigned`, so quick pictures don't flash
    // the loading sign.
    _loadingTimer = Utils::SetTimer(*this, LOADING_DELAY, [this] { ShowTextureLoading(); });
  }
  // The answer may come within the call, when the picture was in memory already.
  const auto hasAnswered = MakeShared<bool>(false);
  // Raised before the request, because the answer can run inside the call; a repeated load while
  // one is pending then does nothing.
  _didLoadTexture = true;
  _textureName = screen->AssignTextureToImage(_image, _textureUrl, {this, [this, hasAnswered](bool isSuccess) {
                                                                      *hasAnswered = true;
                                                                      OnAssigned(isSuccess);
                                                                    }});
  // The name is known only once the call has returned. A picture that is still waiting moves ahead
  // of older requests, since it is the one wanted now.
  if (!*hasAnswered && RemoteAssetsManager::Instance) {
    RemoteAssetsManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(_textureName);
  }
}

void LibraryTextureComponent::OnAssigned(bool isSuccess) {
  _loadingTimer.Stop();
  if (!isSuccess) {
    return Utils::SystemLogError(
        "LibraryTextureComponent AssignTextureToImage Error info: textureUrl[" + _textureUrl + "]", this);
  }
  HideTextureLoading();
  FadeIn();
}

void LibraryTextureComponent::ReleaseTextureIfNeeded() {
  if (_didLoadTexture) ReleaseTexture();
}

// Lets a later load start afresh. The fade is cancelled before the alpha is set to 0, or its next
// update would make the emptied image visible again. The usage is not handed back one by one while
// the screen is closing.
void LibraryTextureComponent::ReleaseTexture() {
  _didLoadTexture = false;
  _fade.Cancel();
  const Ref<LibraryManager>& screen = LibraryManager::Instance;
  if (screen && !screen->IsSceneClosing && !_textureName.empty()) {
    screen->RemoveTextureUsageForImage(_textureName, _image);
  }
  SetAlpha(0);
  LibraryManager::ClearImage(_image, this);
}

void LibraryTextureComponent::ResetAppearanceIfNeeded() {
  if (!GetObject().IsActiveSelf()) GetObject().SetActive(true);
  SetAlpha(1);
}

void LibraryTextureComponent::FadeIn() {
  GetObject().SetActive(true);
  _fade.Cancel();
  SetAlpha(0);
  _fade = Tween::Value(this, 0, 1, FADE_DURATION).With(Ease::Linear).OnUpdate(this, [this](float alpha) {
    SetAlpha(alpha);
  });
}

// Starts from the current alpha, so a fade-in cut off at 0.4 goes from 0.4 down to 0 without a
// jump, still over the full 0.3 seconds.
void LibraryTextureComponent::FadeOut(Callback<> onComplete) {
  _fade.Cancel();
  _fade = Tween::Value(this, GetAlpha(), 0, FADE_DURATION)
              .With(Ease::Linear)
              .OnUpdate(this, [this](float alpha) { SetAlpha(alpha); })
              .OnComplete(std::move(onComplete));
}

void LibraryTextureComponent::SetAlpha(float alpha) {
  if (_canvasGroup) {
    _canvasGroup->SetAlpha(alpha);
  } else if (_image) {
    _image->SetAlpha(alpha);
  }
}

float LibraryTextureComponent::GetAlpha() const {
  if (_canvasGroup) return _canvasGroup->GetAlpha();
  return _image ? _image->GetColor().a : 0;
}

void LibraryTextureComponent::ShowTextureLoading() {
  if (_textureLoading) _textureLoading->Show();
}

void LibraryTextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

void LibraryTextureComponent::OnDeactivate() { HideTextureLoading(); }

void LibraryTextureComponent::OnTeardown() {
  if (!App::IsQuitting()) ReleaseTexture();
}

}  // namespace mivo
