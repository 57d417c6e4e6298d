/*
 * Cuts a paint mask from a texture by copying it, whole or in part, into a temporary pixel array
 * and keeping just each pixel's alpha; reads share the bounds checks of the colour buffers.
 */
#include "game/maker/paint/l_mask.h"

#include "game/maker/paint/l_texture.h"
#include "game/maker/paint/pixel_block.h"

namespace game {

Shared<LMask> LMask::Create(const Shared<Texture>& texture) {
  return FromImage(LTexture::CreateArrayOnly(texture)->GetImage());
}

Shared<LMask> LMask::Create(const Shared<Texture>& texture, const Rect& rect) {
  return FromImage(LTexture::CreateArrayOnly(texture, rect)->GetImage());
}

std::vector<uint8_t> LMask::GetAlphas(const PixelRect& block) const {
  return PixelBlock::Read("GetAlphas", _alphas, _size, block);
}

bool LMask::GetAlphas(const PixelRect& block, std::span<uint8_t> arrayToFill) const {
  return PixelBlock::Read("GetAlphas", _alphas, _size, block, arrayToFill);
}

// Reads a one-by-one block, so a position outside the mask is logged and gives 0.
uint8_t LMask::GetAlpha(int x, int y) const {
  uint8_t alpha = 0;
  GetAlphas({x, y, 1, 1}, {&alpha, 1});
  return alpha;
}

Shared<LMask> LMask::FromImage(const Image& image) {
  auto mask = MakeShared<LMask>();
  mask->_size = image.GetSize();
  mask->_alphas.reserve(image.pixels.size());
  for (const Color32 pixel : image.pixels) mask->_alphas.push_back(pixel.a);
  return mask;
}

}  // namespace game
