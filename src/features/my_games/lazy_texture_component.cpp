/*
 * Decides when the picture is loaded and dropped. SetTexture stores the address and listens to
 * culling, OnItemReady makes the first load, and later cull changes load the picture or start the
 * wait that ends in its release. _didLoadTexture links these steps: it is set when a load is asked
 * for, not when it ends, and cleared on release.
 */
#include "features/my_games/lazy_texture_component.h"

#include "engine/scene/app.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace mivo {

REGISTER_COMPONENT(LazyTextureComponent, TextureComponent);

void LazyTextureComponent::SetTexture(const std::string& url) {
  if (url.empty()) return LogEmptyUrl();
  _textureUrl = url;
  if (!_didSetTextureCalledOnce) {
    _didSetTextureCalledOnce = true;
    if (const Ref<SpriteImage> image = GetTextureImage()) {
      image->OnCulledChanged.Add(this, &LazyTextureComponent::OnCullStateChanged);
    }
    return;
  }
  ReleaseTextureIfNeeded();
  // Set before the load, so that a cull change in the meantime does not ask for the same picture
  // again.
  _didLoadTexture = true;
  LoadTexture(_textureUrl, FADE_DURATION);
}

void LazyTextureComponent::OnItemReady() {
  if (IsInsideLoadingTextureArea()) {
    _isInsideLoadingTexturesArea = true;
    LoadTextureIfNeeded();
  }
  _isItemReady = true;
}

void LazyTextureComponent::LoadTextureIfNeeded() {
  if (_didLoadTexture || _textureUrl.empty()) return;
  _didLoadTexture = true;
  LoadTexture(_textureUrl, FADE_DURATION);
}

void LazyTextureComponent::ReleaseTextureIfNeeded() {
  if (_didLoadTexture) ReleaseTexture();
}

// Clears only the image. The base keeps the asset name and its count, and settles them at the next
// picture or at teardown.
void LazyTextureComponent::ReleaseTexture() {
  _didLoadTexture = false;
  SetAlpha(0);
  if (const Ref<SpriteImage> image = GetTextureImage()) image->SetSprite(nullptr);
}

bool LazyTextureComponent::IsInsideLoadingTextureArea() const {
  const Ref<SpriteImage> image = GetTextureImage();
  if (!image) return false;
  return std::ranges::any_of(image->GetRectTransform().GetWorldCorners(),
                             [this](Vector2 corner) { return IsPointInsideScreenLoadingArea(corner); });
}

void LazyTextureComponent::OnCullStateChanged(bool culled) {
  if (App::IsQuitting() || !IsScreenOpen() || !_isItemReady) return;
  _isInsideLoadingTexturesArea = !culled;
  if (culled) {
    StartInvisibleCheck();
    return;
  }
  LoadTextureIfNeeded();
  // A picture hidden at 0 s and seen again at 1.5 s keeps its texture, as the check stops before
  // its second wait ends.
  StopInvisibleCheck();
}

void LazyTextureComponent::StartInvisibleCheck() {
  if (_isInvisibleCheckRunning) return;
  _isInvisibleCheckRunning = true;
  _invisibleCheck = StartRoutine(InvisibleCheck());
}

void LazyTextureComponent::StopInvisibleCheck() {
  _invisibleCheck.Stop();
  _isInvisibleCheckRunning = false;
}

// The running flag stays set after the release until the picture is seen again, so further culled
// events start no second check.
Routine LazyTextureComponent::InvisibleCheck() {
  co_await Seconds(INVISIBLE_CHECK_INTERVAL);
  co_await Seconds(INVISIBLE_CHECK_INTERVAL);
  ReleaseTextureIfNeeded();
}

void LazyTextureComponent::OnTeardown() {
  if (!App::IsQuitting()) ReleaseTextureIfNeeded();
  // The picture's hold on its texture goes with it, so that the library may drop the texture.
  TextureComponent::OnTeardown();
}

}  // namespace mivo
