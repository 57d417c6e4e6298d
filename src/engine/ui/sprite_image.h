#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace engine {

/// Fills its rectangle with a sprite, or without one with its colour. A sprite's pixel is one unit of the canvas, and
/// its border does not stretch. In a file, an image that is given no size takes its sprite's.
class SpriteImage : public Graphic, public ILayoutElement {
  ENGINE_TYPE(SpriteImage);

 public:
  /// The edge that a partly filled image grows from, or clockwise from the top.
  ENGINE_NESTED_ENUM(Fill, Left, Right, Bottom, Top, Clockwise);

  const Shared<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(Shared<Sprite> sprite) { SetLayoutSetting(_sprite, sprite); }
  /// Shown in the sprite's place until it is null again.
  void SetOverrideSprite(Shared<Sprite> sprite) { _overrideSprite = std::move(sprite); }
  const Shared<Sprite>& GetOverrideSprite() const { return _overrideSprite; }

  /// Gives the rectangle the sprite's size.
  void SetNativeSize();
  /// Shows the sprite as large as fits, undistorted.
  void SetKeepAspect(bool keepAspect) { _keepAspect = keepAspect; }

  /// How much of it shows, from 0 to 1.
  float GetFillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  LayoutSize GetLayoutSize(UiAxis axis) const override;

 protected:
  void OnAuthored(const Origin& origin) override;
  void OnDraw(DrawList& list) override;

 private:
  Rect GetArea(const Sprite* sprite) const;

  // Settings
  Shared<Sprite> _sprite;
  bool _keepAspect = false;
  bool _tiled = false;
  /// The size of a pixel of the border, or of a tile.
  float _pixelSize = 1;
  Fill _fill = Fill::Left;
  float _fillAmount = 1;

  Shared<Sprite> _overrideSprite;
};

}  // namespace engine
