#pragma once

#include "game/maker/paint/l_texture.h"

/// Resizing and turning pictures, such as brushes.
namespace game::TextureUtils {

/// These two sample bilinearly, from the lower left corner.
Shared<Texture> ScaleTexture(const Texture& source, Vector2Int targetSize);
void ScaleTextureSelf(Texture& texture, Vector2Int targetSize);

/// These turn the picture anticlockwise about its centre, within its frame. Uncovered corners become transparent.
Shared<Texture> RotateTexture(const Texture& originTexture, float degrees);
void RotateLTexture(LTexture& texture, float degrees);
Image RotateSquare(const Image& picture, float radians);

}  // namespace game::TextureUtils
