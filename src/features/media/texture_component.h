#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/mivo.h"

namespace engine {
class SpriteImage;
}

namespace mivo {

class TextureLoading;

/// Puts a picture that the server names by address into an image: it joins or starts the download, loads the stored
/// file, fades the picture in, and shows the loading indicator when the picture is slow to come.
class TextureComponent : public Component {
  ENGINE_TYPE(TextureComponent);

 public:
  using OnFinish = Callback<bool>;

  /// How long a picture may take before the loading indicator shows.
  static constexpr float LOADING_DELAY = 0.1f;
  static constexpr float FADE_OUT_DURATION = 0.3f;

  /// Tells the outcome, unless the address is empty. With a fade of 0 the picture shows at once.
  void LoadTexture(const std::string& url, float fadeDuration, OnFinish onFinish = {});
  /// Gives the asset's name. The image keeps what it showed when the picture does not come.
  std::string AssignTextureToImage(Ref<SpriteImage> image, const std::string& url, OnFinish onFinish);

  void ShowTextureLoading();
  void HideTextureLoading();
  float GetAlpha() const;
  void SetAlpha(float alpha);
  /// Also activates the object.
  void FadeIn(float duration);
  void FadeOut(Callback<> onFinish = {});

  /// The asset name of the picture that the image shows now; empty before the first.
  const std::string& GetTextureName() const { return _textureName; }
  /// After its owner has let the picture go, so that nothing lets it go twice.
  void ForgetTexture() { _textureName.clear(); }
  Ref<SpriteImage> GetTextureImage() const { return _image; }

 protected:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnTeardown() override;

 private:
  // Settings
  Ref<SpriteImage> _image;
  Ref<TextureLoading> _textureLoading;

  std::string _textureName;
  RoutineHandle _loadingTimer;
  Tween _fade;
};

}  // namespace mivo
