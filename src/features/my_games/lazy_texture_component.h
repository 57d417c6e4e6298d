#pragma once

#include "features/media/texture_component.h"

namespace mivo {

/// A remote picture of a long screen that loads only while it lies in the screen's loading area or is seen, and lets
/// its texture go once it has been out of sight for two seconds. Each screen has its own kind.
class LazyTextureComponent : public TextureComponent {
  ENGINE_TYPE(LazyTextureComponent);

 public:
  static constexpr float INVISIBLE_CHECK_INTERVAL = 1;
  static constexpr float FADE_DURATION = 0.3f;

  /// The first address only remembers it: the picture loads once the item is ready. A later one loads at once.
  void SetTexture(const std::string& url);
  /// Once the item stands where it will be: loads the picture when it lies in the loading area.
  void OnItemReady();
  void LoadTextureIfNeeded();
  void ReleaseTextureIfNeeded();
  void ReleaseTexture();
  bool IsInsideLoadingTextureArea() const;
  void StartInvisibleCheck();
  void StopInvisibleCheck();

  bool DidLoadTexture() const { return _didLoadTexture; }
  bool IsItemReady() const { return _isItemReady; }
  const std::string& GetTextureUrl() const { return _textureUrl; }

 protected:
  void OnTeardown() override;

  /// The screen that it belongs to is open, and has a loading area.
  virtual bool IsScreenOpen() const = 0;
  virtual bool IsPointInsideScreenLoadingArea(Vector2 point) const = 0;
  virtual void LogEmptyUrl() = 0;

 private:
  void OnCullStateChanged(bool culled);
  Routine InvisibleCheck();

  std::string _textureUrl;
  bool _didLoadTexture = false;
  bool _isItemReady = false;
  bool _isInsideLoadingTexturesArea = false;
  RoutineHandle _invisibleCheck;
  bool _isInvisibleCheckRunning = false;
  bool _didSetTextureCalledOnce = false;
};

}  // namespace mivo
