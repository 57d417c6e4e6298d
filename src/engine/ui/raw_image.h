#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// Fills its rectangle with a texture, such as a download, a video or a painting; without one, with its colour.
class RawImage : public Graphic {
  ENGINE_TYPE(RawImage);

 public:
  const Shared<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Shared<Texture> texture) { _texture = std::move(texture); }

  /// The part of the texture that shows, from 0 to 1. Beyond that it follows the texture's wrap mode.
  const Rect& GetUvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uvRect) { _uvRect = uvRect; }

  /// Gives the rectangle the size of that part in pixels.
  void SetNativeSize();

 protected:
  void OnDraw(DrawList& list) override;

 private:
  // Settings
  Shared<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace engine
