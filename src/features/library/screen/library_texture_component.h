#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "framework/mivo.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace mivo {

class TextureLoading;

/// A picture of the library screen. It loads only once its row is built and it lies in the area where pictures load,
/// or when it scrolls into sight; it gives its texture back when it has been out of sight for two seconds.
class LibraryTextureComponent : public Component {
  ENGINE_TYPE(LibraryTextureComponent);

 public:
  /// Half of the wait before a picture out of sight lets its texture go.
  static constexpr float INVISIBLE_CHECK_INTERVAL = 1;
  static constexpr float LOADING_DELAY = 0.1f;
  static constexpr float FADE_DURATION = 0.3f;

  /// The first call only remembers the address; a later one replaces a loaded picture at once.
  void SetTexture(const std::string& textureUrl);
  void LoadTextureIfNeeded();
  /// From the screen once it is built.
  void OnItemReady();
  void ReleaseTexture();
  void ReleaseTextureIfNeeded();
  /// Shows it whole again after a fade took it away.
  void ResetAppearanceIfNeeded();
  void FadeIn();
  void FadeOut(Callback<> onComplete = {});
  void StopFade() { _fade.Cancel(); }
  void SetAlpha(float alpha);
  float GetAlpha() const;
  bool IsInsideLoadingTextureArea() const;
  void ShowTextureLoading();
  void HideTextureLoading();

  bool DidLoadTexture() const { return _didLoadTexture; }
  const std::string& GetTextureName() const { return _textureName; }
  const Ref<Graphic>& GetImage() const { return _image; }

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  void OnTeardown() override;

  void OnCulledChanged(bool isCulled);
  Routine ReleaseWhenLongInvisible();
  void OnAssigned(bool isSuccess);

  // Settings
  Ref<Graphic> _image;
  Ref<TextureLoading> _textureLoading;

  Ref<CanvasGroup> _canvasGroup;
  std::string _textureUrl;
  std::string _textureName;
  bool _didLoadTexture = false;
  bool _isItemReady = false;
  bool _isInsideLoadingTexturesArea = false;
  RoutineHandle _releaseRoutine;
  RoutineHandle _loadingTimer;
  bool _didSetTextureCalledOnce = false;
  Tween _fade;
};

}  // namespace mivo
