/*
 * Makes resized and turned pictures, either as a new texture or put back into the given one. Both
 * work backwards, finding for each pixel of the result its place in the source, so the result has
 * no holes.
 */
#include "game/maker/paint/texture_utils.h"

namespace game::TextureUtils {
namespace {

Image Resample(const Texture& source, Vector2Int size) {
  Image scaled(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x)
      scaled.At(x, y) = ToPaintColor(source.SampleBilinear(Vector2(x, y) / Vector2(size)));
  }
  return scaled;
}

}  // namespace

Shared<Texture> ScaleTexture(const Texture& source, Vector2Int targetSize) {
  return MakeShared<Texture>(Resample(source, targetSize));
}

void ScaleTextureSelf(Texture& texture, Vector2Int targetSize) { texture.SetImage(Resample(texture, targetSize)); }

Shared<Texture> RotateTexture(const Texture& originTexture, float degrees) {
  return MakeShared<Texture>(RotateSquare(originTexture.GetImage(), degrees * kDegreesToRadians));
}

void RotateLTexture(LTexture& texture, float degrees) {
  // The turned image has the size of the old one, so its pixels fit the texture as it is.
  texture.SetPixels(RotateSquare(texture.GetImage(), degrees * kDegreesToRadians).pixels);
}

Image RotateSquare(const Image& picture, float radians) {
  const float sine = std::sin(radians);
  const float cosine = std::cos(radians);
  const Vector2 center(picture.GetSize() / 2);
  Image turned(picture.GetSize());
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Vector2 offset = Vector2(x, y) - center;
      // At 90 degrees in a 4 by 4 picture, centred on (2, 2), result pixel (2, 3) has offset (0,
      // 1) and reads column 3, row 2: what was on the right moves to the top.
      const int column = TruncateToInt(sine * offset.y + cosine * offset.x + center.x);
      const int row = TruncateToInt(cosine * offset.y - sine * offset.x + center.y);
      if (column >= 0 && column < picture.width && row >= 0 && row < picture.height) {
        turned.At(x, y) = picture.At(column, row);
      }
    }
  }
  return turned;
}

}  // namespace game::TextureUtils
