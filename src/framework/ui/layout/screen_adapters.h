#pragma once

#include "framework/ui/layout/screen_adapter.h"

namespace mivo {

/// Scales and places a UI element. A scale of 0 or less leaves the scale alone.
class UniversalRectTransfromToScreen : public ScreenAdapter {
  ENGINE_TYPE(UniversalRectTransfromToScreen);

 public:
  explicit UniversalRectTransfromToScreen(Serves serves = Serves::Both) : ScreenAdapter(serves) {}

  void SetScale(float scale);
  void SetAnchoredPosition(Vector2 position);

 private:
  void Apply() override;

  // Settings
  Vector2 _positionLandscape, _positionWide, _positionVeryWide;
  Vector2 _positionPortrait, _positionTall, _positionVeryTall;
  float _scaleLandscape = 0, _scaleWide = 0, _scaleVeryWide = 0;
  float _scalePortrait = 0, _scaleTall = 0, _scaleVeryTall = 0;
};

class UniversalRectTransfromToScreenLandscape : public UniversalRectTransfromToScreen {
  ENGINE_TYPE(UniversalRectTransfromToScreenLandscape);

 public:
  UniversalRectTransfromToScreenLandscape() : UniversalRectTransfromToScreen(Serves::Landscape) {}
};

class UniversalRectTransfromToScreenPortrait : public UniversalRectTransfromToScreen {
  ENGINE_TYPE(UniversalRectTransfromToScreenPortrait);

 public:
  UniversalRectTransfromToScreenPortrait() : UniversalRectTransfromToScreen(Serves::Portrait) {}
};

/// Sets a UI element's anchored position, or any other object's local one.
class PositionToScreen : public ScreenAdapter {
  ENGINE_TYPE(PositionToScreen);

 public:
  void SetPosition(Vector2 position);

 protected:
  using ScreenAdapter::ScreenAdapter;
};

class PositionToLandscapeScreen : public PositionToScreen {
  ENGINE_TYPE(PositionToLandscapeScreen);

 public:
  PositionToLandscapeScreen() : PositionToScreen(Serves::Landscape) {}

 private:
  void Apply() override { SetPosition(Pick(_tablet, _wide, _veryWide)); }

  Vector2 _tablet, _wide, _veryWide;
};

class PositionToPortraitScreen : public PositionToScreen {
  ENGINE_TYPE(PositionToPortraitScreen);

 public:
  PositionToPortraitScreen() : PositionToScreen(Serves::Portrait) {}

 private:
  void Apply() override { SetPosition(Pick(_tablet, _tall, _veryTall)); }

  Vector2 _tablet, _tall, _veryTall;
};

/// These two apply any scale, zero too.
class ScaleToLandscapeScreen : public ScreenAdapter {
  ENGINE_TYPE(ScaleToLandscapeScreen);

 public:
  ScaleToLandscapeScreen() : ScreenAdapter(Serves::Landscape) {}
  void SetScale(float scale) { GetObject().SetLocalScale(scale); }

 private:
  void Apply() override { SetScale(Pick(_tablet, _wide, _veryWide)); }

  float _tablet = 1, _wide = 1, _veryWide = 1;
};

class ScaleToPortraitScreen : public ScreenAdapter {
  ENGINE_TYPE(ScaleToPortraitScreen);

 public:
  ScaleToPortraitScreen() : ScreenAdapter(Serves::Portrait) {}
  void SetScale(float scale) { GetObject().SetLocalScale(scale); }

 private:
  void Apply() override { SetScale(Pick(_tablet, _tall, _veryTall)); }

  float _tablet = 1, _tall = 1, _veryTall = 1;
};

/// Does nothing on an object without a rectangle.
class SizeDeltaToPortraitScreen : public ScreenAdapter {
  ENGINE_TYPE(SizeDeltaToPortraitScreen);

 public:
  SizeDeltaToPortraitScreen() : ScreenAdapter(Serves::Portrait) {}
  void SetSizeDelta(Vector2 sizeDelta);

 private:
  void Apply() override { SetSizeDelta(Pick(_tablet, _tall, _veryTall)); }

  Vector2 _tablet, _tall, _veryTall;
};

/// Spaces the row or column on its object.
class LayoutGroupSpacingToScreenPortrait : public ScreenAdapter {
  ENGINE_TYPE(LayoutGroupSpacingToScreenPortrait);

 public:
  LayoutGroupSpacingToScreenPortrait() : ScreenAdapter(Serves::Portrait) {}
  void SetSpacing(float spacing);

 private:
  void Apply() override { SetSpacing(Pick(_spacingPortrait, _spacingTall, _spacingVeryTall)); }

  float _spacingPortrait = 0, _spacingTall = 0, _spacingVeryTall = 0;
};

}  // namespace mivo
