/*
 * Holds pixels in a plain array that painting reads and writes, and passes writes on to a texture
 * if the buffer mirrors one. The factories all start from an empty buffer and fill it by cutting,
 * copying or allocating an image. Single-pixel calls are one-by-one blocks, so reads and writes of
 * every size go through the same checks.
 */
#include "game/maker/paint/l_texture.h"

#include "game/maker/paint/pixel_block.h"

namespace game {

Color32 ToPaintColor(Color color) {
  const auto toByte = [](float channel) { return static_cast<uint8_t>(RoundToInt(Clamp01(channel) * 255)); };
  return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Shared<LTexture> LTexture::Create(Shared<Texture> texture) {
  Shared<LTexture> buffer = CreateArrayOnly(texture);
  buffer->_myTexture = std::move(texture);
  return buffer;
}

Shared<LTexture> LTexture::CreateArrayOnly(const Shared<Texture>& texture) {
  // A null texture gives an empty rectangle, which leaves the logging to the overload below.
  const Vector2 size = texture ? Vector2(texture->GetSize()) : Vector2();
  return CreateArrayOnly(texture, Rect::FromMinMax({}, size));
}

Shared<LTexture> LTexture::CreateArrayOnly(const Shared<Texture>& texture, const Rect& rect) {
  auto buffer = MakeShared<LTexture>();
  const PixelRect block = PixelBlock::Truncated(rect);
  if (!texture) {
    Log::Error("texture is null!");
  } else if (PixelBlock::CheckInside("CreateArrayOnly", block, texture->GetSize())) {
    buffer->_image = texture->GetImage().Cut(block);
  }
  return buffer;
}

Shared<LTexture> LTexture::CreateArrayOnly(const LTexture& other) {
  auto buffer = MakeShared<LTexture>();
  buffer->_image = other._image;
  return buffer;
}

Shared<LTexture> LTexture::CreateArrayOnly(int width, int height) {
  auto buffer = MakeShared<LTexture>();
  buffer->_image = Image({width, height});
  return buffer;
}

std::vector<Color32> LTexture::GetPixels(const PixelRect& block) const {
  return PixelBlock::Read("GetPixels", _image.pixels, GetSize(), block);
}

bool LTexture::GetPixels(const PixelRect& block, std::span<Color32> arrayToFill) const {
  return PixelBlock::Read("GetPixels", _image.pixels, GetSize(), block, arrayToFill);
}

Color32 LTexture::GetPixel(int x, int y) const {
  Color32 color;
  GetPixels({x, y, 1, 1}, {&color, 1});
  return color;
}

void LTexture::SetPixels(const PixelRect& block, std::span<const Color32> colors) {
  if (!PixelBlock::CheckInside("SetPixels", block, GetSize())) return;
  // An empty block stops here, before its rows are used to index the colours.
  if (!PixelBlock::CheckRoom("SetPixels", "colors", colors.size(), block) || block.IsEmpty()) return;
  for (int row = 0; row < block.height; ++row) {
    // Colours are packed by the block's width, not the image's: in a block 4 wide, row 2 starts at
    // colour 8.
    std::copy_n(&colors[row * block.width], block.width, &_image.At(block.x, block.y + row));
  }
  // The array may be longer than the block, so just the block's share is passed on.
  if (_myTexture) _myTexture->SetPixels(block, colors.first(block.width * block.height));
}

}  // namespace game
