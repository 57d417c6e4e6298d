#pragma once

#include "engine/render/texture.h"
#include "game/game.h"

namespace game {

/// Clamps each channel and rounds it, halves to the even neighbour.
Color32 ToPaintColor(Color color);

/// Pixels to paint on or with, row by row from the bottom. One that mirrors a texture writes through to it, and that
/// shows in the next frame. A block that leaves the buffer, or an array too small for it, is logged and skipped.
class LTexture {
 public:
  /// Without a texture these log, and give an empty buffer.
  static Shared<LTexture> Create(Shared<Texture> texture);
  static Shared<LTexture> CreateArrayOnly(const Shared<Texture>& texture);
  static Shared<LTexture> CreateArrayOnly(const Shared<Texture>& texture, const Rect& rect);
  static Shared<LTexture> CreateArrayOnly(const LTexture& other);
  /// Transparent black.
  static Shared<LTexture> CreateArrayOnly(int width, int height);

  /// Null for an array-only buffer.
  const Shared<Texture>& GetMyTexture() const { return _myTexture; }
  const Image& GetImage() const { return _image; }
  Vector2Int GetSize() const { return _image.GetSize(); }

  const std::vector<Color32>& GetPixels() const { return _image.pixels; }
  std::vector<Color32> GetPixels(const PixelRect& block) const;
  /// False when nothing was copied.
  bool GetPixels(const PixelRect& block, std::span<Color32> arrayToFill) const;
  Color32 GetPixel(int x, int y) const;

  void SetPixels(std::span<const Color32> colors) { SetPixels(_image.GetRect(), colors); }
  void SetPixels(const PixelRect& block, std::span<const Color32> colors);
  void SetPixel(int x, int y, Color32 color) { SetPixels({x, y, 1, 1}, {&color, 1}); }

 private:
  Image _image;
  Shared<Texture> _myTexture;
};

}  // namespace game
