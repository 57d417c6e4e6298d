#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/geometry.h"
#include "engine/core/shared.h"
#include "engine/render/image.h"

namespace engine {

class Surface;

ENGINE_ENUM(WrapMode, Clamp, Repeat);

/// A picture that can be drawn, read and written. What is written shows in the next frame. As a resource it has the
/// name of a sprite, and holds that sprite alone, at the size that the game sees.
class Texture {
 public:
  /// Where a texture's pixels lie.
  struct Region {
    Surface* surface = nullptr;
    Rect uv{0, 0, 1, 1};
  };

  explicit Texture(Vector2Int size, Color fill = Color::Clear());
  explicit Texture(Image image);
  /// A part of an atlas page.
  Texture(std::shared_ptr<Surface> page, const PixelRect& texels, Vector2Int size, bool isOpaque);
  Texture(const Texture&) = delete;

  static Shared<Texture> LoadAsset(std::string_view path);
  static std::vector<std::string> ListAssets(std::string_view folder);
  /// From a PNG or a JPEG. Null, with a warning, when it is corrupt or huge.
  static Shared<Texture> Decode(std::string_view bytes, std::string name = {});
  std::string EncodePng() const { return GetImage().EncodePng(); }

  /// For a resource, the last name of its path.
  const std::string& GetName() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  Vector2Int GetSize() const { return _size; }
  int GetWidth() const { return _size.x; }
  int GetHeight() const { return _size.y; }
  WrapMode GetWrapMode() const { return _wrapMode; }
  void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

  /// Good until the texture is next written or drawn into.
  const Image& GetImage() const;
  /// Takes the image's size too.
  void SetImage(Image image);
  /// Stretches the picture to that size.
  void Resize(Vector2Int size) { SetImage(GetImage().Resampled(size)); }

  /// Outside the texture, these follow its wrap mode. Pixel centres lie at half steps of `uv`.
  Color GetPixel(int x, int y) const;
  Color SampleBilinear(Vector2 uv) const;
  /// Does nothing outside the texture.
  void SetPixel(int x, int y, Color color);
  /// Blocks run row by row from the bottom. These throw for one that does not fit.
  std::vector<Color32> GetPixels(const PixelRect& block) const { return GetImage().Cut(block).pixels; }
  void SetPixels(const PixelRect& block, std::span<const Color32> pixels);

  // For drawing.

  bool IsOpaque() const { return _isOpaque; }
  const Region& GetRegion() const { return _region; }
  /// A surface with nothing else on it, for coordinates that leave the range from 0 to 1.
  Surface& GetWholeSurface() const;
  /// Takes it out of its atlas page, so that it can be written or drawn into.
  Surface& GetWritableSurface();

 private:
  std::string _name;
  Vector2Int _size;
  WrapMode _wrapMode = WrapMode::Clamp;
  bool _isOpaque = false;
  std::shared_ptr<Surface> _surface;
  Region _region;

  // Only while it is a part of a page. The copies are made when first needed.
  PixelRect _texels;
  mutable std::shared_ptr<Surface> _cutOut;
  mutable Image _atGameSize;
};

}  // namespace engine
