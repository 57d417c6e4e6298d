/*
 * Gives a texture its pixels from a surface of its own or from a part of a shared atlas page.
 * Reading a page part goes through a cut-out made on first use, resampled if the game's size
 * differs from the texels'. Writing first moves the texture to its own surface, and from then on
 * it reads and draws from there.
 */
#include "engine/render/texture.h"

#include <stdexcept>

#include "engine/render/atlas.h"
#include "engine/render/surface.h"

namespace engine {

namespace {

int Wrap(int index, int count, WrapMode mode) {
  // The second remainder brings negative indices into range: with a count of 4, -1 gives 3 when
  // repeating and 0 when clamped.
  return mode == WrapMode::Repeat ? (index % count + count) % count : Clamp(index, 0, count - 1);
}

}  // namespace

Texture::Texture(Vector2Int size, Color fill) : Texture(Image(size, Color32::From(fill))) {}

Texture::Texture(Image image) { SetImage(std::move(image)); }

Texture::Texture(std::shared_ptr<Surface> page, const PixelRect& texels, Vector2Int size, bool isOpaque)
    : _size(size), _isOpaque(isOpaque), _surface(std::move(page)), _texels(texels) {
  // Held as floats so that the divisions keep their fractions: x 256 on a page 1024 wide becomes
  // 0.25.
  const Vector2 whole = _surface->GetSize();
  _region = {_surface.get(), {texels.x / whole.x, texels.y / whole.y, texels.width / whole.x, texels.height / whole.y}};
}

Shared<Texture> Texture::LoadAsset(std::string_view path) {
  const Atlas::Entry* entry = Atlas::Find(path);
  if (!entry) return nullptr;
  auto texture = MakeShared<Texture>(entry->page, entry->texels, entry->size, entry->isOpaque);
  texture->_name = path.substr(path.rfind('/') + 1);
  texture->_wrapMode = entry->tiles ? WrapMode::Repeat : WrapMode::Clamp;
  return texture;
}

std::vector<std::string> Texture::ListAssets(std::string_view folder) { return Atlas::List(folder); }

Shared<Texture> Texture::Decode(std::string_view bytes, std::string name) {
  std::optional<Image> image = Image::Decode(bytes, name);
  if (!image) return nullptr;
  auto texture = MakeShared<Texture>(std::move(*image));
  texture->_name = std::move(name);
  return texture;
}

const Image& Texture::GetImage() const {
  const Image& whole = GetWholeSurface().GetImage();
  if (whole.GetSize() == _size) return whole;
  if (_atGameSize.pixels.empty()) _atGameSize = whole.Resampled(_size);
  return _atGameSize;
}

void Texture::SetImage(Image image) {
  if (image.pixels.empty() || image.pixels.size() != static_cast<size_t>(image.width) * image.height) {
    throw std::invalid_argument(fmt::format("a texture cannot be {}x{} pixels", image.width, image.height));
  }
  _isOpaque = false;
  // An image of the same size goes into the surface in place, so the region's pointer to it stays
  // good.
  if (_surface && !_surface->IsPage() && image.GetSize() == _size) {
    Image& current = _surface->Edit(image.GetRect());
    current = std::move(image);
    return;
  }
  _size = image.GetSize();
  _surface = std::make_shared<Surface>(std::move(image));
  _region = {_surface.get()};
  _cutOut.reset();
  _atGameSize = {};
}

Color Texture::GetPixel(int x, int y) const {
  return GetImage().At(Wrap(x, _size.x, _wrapMode), Wrap(y, _size.y, _wrapMode)).ToColor();
}

Color Texture::SampleBilinear(Vector2 uv) const {
  constexpr float kFar = 1e9f;
  // Half a texel comes off because centres lie at half steps: with a width of 4, a u of 0.5 gives
  // 1.5, an even blend of texels 1 and 2. The cap keeps large coordinates within an int.
  const Vector2 at = Min(uv * Vector2(_size) - 0.5f, {kFar, kFar});
  const int x = FloorToInt(at.x);
  const int y = FloorToInt(at.y);
  const auto row = [&](int index) { return Lerp(GetPixel(x, index), GetPixel(x + 1, index), at.x - x); };
  return Lerp(row(y), row(y + 1), at.y - y);
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
  GetWritableSurface().Edit({x, y, 1, 1}).At(x, y) = Color32::From(color);
}

void Texture::SetPixels(const PixelRect& block, std::span<const Color32> pixels) {
  Image patch({block.width, block.height});
  if (pixels.size() != patch.pixels.size()) throw std::invalid_argument("the pixels do not fill their block");
  std::ranges::copy(pixels, patch.pixels.begin());
  GetWritableSurface().Edit(block).Paste(patch, {block.x, block.y});
}

Surface& Texture::GetWholeSurface() const {
  if (!_surface->IsPage()) return *_surface;
  if (!_cutOut) {
    _cutOut = std::make_shared<Surface>(_surface->CutFromPage(_texels));
    // The source holds a share of the page, so the pixels can be cut again for as long as the
    // cut-out lives.
    _cutOut->SetSource([page = _surface, texels = _texels] { return page->CutFromPage(texels); });
  }
  return *_cutOut;
}

Surface& Texture::GetWritableSurface() {
  // SetImage takes its own copy before it replaces the surface, and the size that the game sees
  // becomes the real pixel size.
  if (_surface->IsPage()) SetImage(GetImage());
  // What is written may let light through.
  _isOpaque = false;
  return *_surface;
}

}  // namespace engine
