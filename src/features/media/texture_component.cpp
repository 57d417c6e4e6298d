/*
 * Brings a picture to the image in two asynchronous steps: RemoteAssetsManager delivers the
 * asset's name, then FileManager loads the stored file. LoadTexture wraps that path with the
 * delayed indicator and the fade. A name in _textureName stands for one count held in
 * LibraryManager, raised when a picture is set and lowered when the next one replaces it or the
 * component is torn down. Code that changes the name has to keep that count in step.
 */
#include "features/media/texture_component.h"

#include "engine/render/sprite.h"
#include "engine/scene/app.h"
#include "engine/ui/sprite_image.h"
#include "features/library/screen/library_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/ui/widgets/texture_loading.h"
#include "framework/utils/logging.h"
#include "framework/utils/timers.h"

namespace mivo {

REGISTER_COMPONENT(TextureComponent, Component, _image, _textureLoading, ShowTextureLoading, HideTextureLoading,
                   SetAlpha, FadeIn);

void TextureComponent::LoadTexture(const std::string& url, float fadeDuration, OnFinish onFinish) {
  if (url.empty()) return Utils::SystemLogError("textureUrl is null or empty!", this);
  if (_textureLoading) {
    // The delay runs anew from this call, so an indicator or timer left by an earlier load goes
    // first. A picture that arrives after 0.05 s stops the 0.1 s timer, and the indicator never
    // shows.
    HideTextureLoading();
    _loadingTimer.Stop();
    if (GetObject().IsActiveInHierarchy()) {
      _loadingTimer = Utils::SetTimer(*this, LOADING_DELAY, [this] { ShowTextureLoading(); });
    }
  }
  // The answer may come within the call, when the picture was there already.
  const auto hasAnswered = MakeShared<bool>(false);
  const std::string assetName = AssignTextureToImage(
      _image, url, {this, [this, url, fadeDuration, onFinish, hasAnswered](bool isSuccess) {
                      *hasAnswered = true;
                      _loadingTimer.Stop();
                      if (isSuccess) {
                        HideTextureLoading();
                        if (fadeDuration > 0) {
                          FadeIn(fadeDuration);
                        } else {
                          // FadeIn activates the object itself, so this branch has to do it too.
                          // The alpha may still be 0 from OnCreate or a fade-out.
                          GetObject().SetActive(true);
                          SetAlpha(1);
                        }
                      } else {
                        Utils::SystemLogError(
                            "TextureComponent AssignTextureToImage Error info: textureUrl[" + url + "]", this);
                      }
                      onFinish(isSuccess);
                    }});
  // Once the answer has come there is no request left to move forward.
  if (!*hasAnswered && RemoteAssetsManager::Instance) {
    RemoteAssetsManager::Instance->PutOnTopOfTheDownloadRequestsQueueIfInQueue(assetName);
  }
}

std::string TextureComponent::AssignTextureToImage(Ref<SpriteImage> image, const std::string& url, OnFinish onFinish) {
  const Ref<RemoteAssetsManager> remote = RemoteAssetsManager::Instance;
  if (!remote) {
    Utils::SystemLogError("RemoteAssetsManager is null!", this);
    onFinish(false);
    return "";
  }
  remote->DownloadTextureIfNeeded(url, {}, true);
  const auto onFailure = [this, onFinish] {
    Utils::SystemLogError("Failed to get texture!", this);
    onFinish(false);
  };
  const auto onArrived = [this, image, onFinish](const std::string& assetName) {
    // The image may go away while the download or the file load runs, so it is tested here and
    // again once the texture is there.
    if (!image || !FileManager::instance) return onFinish(false);
    FileManager::instance->TryLoadSharedTextureAsync(
        assetName, {this, [this, image, assetName, onFinish](const Shared<Texture>& texture) {
                      if (!image || !texture) return onFinish(false);
                      image->SetSprite(Sprite::Create(texture));
                      // The library's screen may show the same texture, and must not drop it while this shows it.
                      if (!_textureName.empty()) LibraryManager::DecrementTextureOutsideOfSceneRefCount(_textureName);
                      // The old name must be let go before it is overwritten, or its count would
                      // stay up. Loading the same picture twice gives minus one, plus one, and so
                      // still a single count.
                      _textureName = assetName;
                      LibraryManager::IncrementTextureOutsideOfSceneRefCount(_textureName);
                      onFinish(true);
                    }});
  };
  return remote->RequestTexture(url, {this, onArrived}, {this, onFailure});
}

void TextureComponent::ShowTextureLoading() {
  if (_textureLoading) _textureLoading->Show();
}

void TextureComponent::HideTextureLoading() {
  if (_textureLoading) _textureLoading->Hide();
}

float TextureComponent::GetAlpha() const { return _image ? _image->GetColor().a : 0; }

void TextureComponent::SetAlpha(float alpha) {
  if (_image) _image->SetAlpha(alpha);
}

void TextureComponent::FadeIn(float duration) {
  GetObject().SetActive(true);
  // A fade that is still running would go on writing its own alpha over this one.
  _fade.Cancel();
  SetAlpha(0);
  _fade =
      Tween::Value(this, 0, 1, duration).With(Ease::Linear).OnUpdate(this, [this](float alpha) { SetAlpha(alpha); });
}

void TextureComponent::FadeOut(Callback<> onFinish) {
  _fade.Cancel();
  // Starts from the present alpha, so a fade-in cut off at 0.4 goes from 0.4 to 0 without a jump.
  // The object stays active afterwards.
  _fade = Tween::Value(this, GetAlpha(), 0, FADE_OUT_DURATION)
              .With(Ease::Linear)
              .OnUpdate(this, [this](float alpha) { SetAlpha(alpha); })
              .OnComplete(std::move(onFinish));
}

void TextureComponent::OnCreate() {
  if (_image && !_image->GetSprite()) SetAlpha(0);
}

void TextureComponent::OnDeactivate() { HideTextureLoading(); }

void TextureComponent::OnTeardown() {
  // An empty name means that no count is held, either because no picture was set or because
  // ForgetTexture was called.
  if (App::IsQuitting() || _textureName.empty()) return;
  // This component's own count goes first, so that it no longer stands when the removal is asked
  // for.
  LibraryManager::DecrementTextureOutsideOfSceneRefCount(_textureName);
  LibraryManager::RemoveOutsideTextureFromMemoryIfNeeded(_textureName);
}

}  // namespace mivo
