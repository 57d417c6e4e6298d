#pragma once

#include "engine/render/texture.h"
#include "game/game.h"

namespace game {

/// The most alpha that painting may give each pixel, laid out like an `LTexture`. Where it is 0 nothing is painted.
class LMask {
 public:
  /// From a texture's alpha. Without a texture these log, and give an empty mask.
  static Shared<LMask> Create(const Shared<Texture>& texture);
  static Shared<LMask> Create(const Shared<Texture>& texture, const Rect& rect);

  Vector2Int GetSize() const { return _size; }
  const std::vector<uint8_t>& GetAlphas() const { return _alphas; }
  /// A block that leaves the mask, or an array too small for it, is logged and skipped.
  std::vector<uint8_t> GetAlphas(const PixelRect& block) const;
  bool GetAlphas(const PixelRect& block, std::span<uint8_t> arrayToFill) const;
  uint8_t GetAlpha(int x, int y) const;

 private:
  static Shared<LMask> FromImage(const Image& image);

  std::vector<uint8_t> _alphas;
  Vector2Int _size{0, 0};
};

}  // namespace game
