/*
 * Queues jobs that bake sheets put together by code, from SVG text or from sprites baked earlier.
 * For collages, the sprites are looked up while the job is being added, because what they are read
 * from belongs in its fingerprint; the job itself then decodes the pages, paints each collage with
 * cairo and hands the pictures to the atlas writer. Texels have y down and poses have y up, so the
 * painter flips between them.
 */
#include "bake/art/generated_sprites.h"

#include <map>
#include <stdexcept>

#include "bake/art/atlas.h"
#include "bake/art/png.h"
#include "bake/art/sheet.h"
#include "bake/baker.h"
#include "bake/files.h"
#include "engine/core/codecs.h"
#include "engine/render/sprite.h"
#include "engine/scene/content.h"

namespace bake {
namespace {

using namespace engine;

/// Where a sprite's texels lie in the baked content.
struct BakedSprite {
  std::filesystem::path page;
  // In texels of the page, from its top left and without the padding.
  TexelRect rect;
  /// Around its pivot, in world units.
  Bounds bounds;
};

using BakedSprites = std::map<std::string, BakedSprite>;

/// Looks sprites up in the atlas indices, and fingerprints each file that it draws on.
class SpriteFinder {
 public:
  // The fingerprint is kept by reference and grows with each index that is loaded, so it is
  // complete only after the last lookup.
  explicit SpriteFinder(Fingerprint& inputs) : _inputs(inputs) {}

  // Both sheet names and sprite ids may hold slashes, so the longest sheet name is tried first.
  // "a/b/c" is sought as "c" in atlas/a/b.json, then as "b/c" in atlas/a.json. An index that lacks
  // the sprite doesn't end the search.
  BakedSprite Find(const std::string& name) {
    for (size_t slash = name.rfind('/'); slash != name.npos && slash > 0; slash = name.rfind('/', slash - 1)) {
      const DataDocument* index = Index("atlas/" + name.substr(0, slash) + ".json");
      if (!index) continue;
      const DataReader root = index->GetRoot();
      if (const auto entry = root["sprites"].Find(name.substr(slash + 1))) return Read(*entry, root["pages"]);
    }
    throw std::runtime_error("there is no sprite \"" + name + "\"");
  }

 private:
  static std::filesystem::path PageFile(const DataReader& page) {
    return Content::Locate(page["file"].AsText()).value();
  }

  static BakedSprite Read(const DataReader& entry, const DataReader& pages) {
    const auto rect = entry["rect"].As<std::vector<int>>();
    // The pivot becomes the origin: a 160 by 160 sprite with its pivot at (80, 80) gets bounds
    // that reach equally far to every side.
    const Vector2 corner = -entry["pivot"].As<Vector2>() / Sprite::kPixelsPerUnit;
    return {PageFile(pages[static_cast<size_t>(entry["page"].AsInteger())]),
            {rect.at(0), rect.at(1), rect.at(2), rect.at(3)},
            Bounds::FromMinMax(corner, corner + entry["size"].As<Vector2>() / Sprite::kPixelsPerUnit)};
  }

  // Null when there is no such index. The pointer stays good while others are loaded, because a
  // map doesn't move its elements.
  const DataDocument* Index(const std::string& path) {
    if (const auto known = _indices.find(path); known != _indices.end()) return &known->second;
    const std::optional<std::string> text = Content::Read(path);
    if (!text) return nullptr;
    const DataDocument& index = _indices.emplace(path, DataDocument::FromText(*text)).first->second;
    _inputs.Add(*text);
    const DataReader pages = index.GetRoot()["pages"];
    // The index may stay the same when a page is redrawn, so the pages' own bytes count too. This
    // happens once per index, as later calls return early.
    for (size_t i = 0; i < pages.GetSize(); ++i) _inputs.Add(ReadFile(PageFile(pages[i])));
    return &index;
  }

  Fingerprint& _inputs;
  std::map<std::string, DataDocument> _indices;
};

void Tint(Bitmap& bitmap, Color color) {
  if (color == Color::White()) return;
  // Texels have their alpha multiplied in, so the colour's alpha must scale red, green and blue as
  // well.
  const Color32 factor = Color32::From({color.r * color.a, color.g * color.a, color.b * color.a, color.a});
  for (uint32_t& texel : bitmap.Texels()) {
    // 0xff leaves a channel as it is, and a factor of 51 takes 100 to 100 * 51 / 255 = 20.
    // Fractions are dropped.
    const auto channel = [&](int shift, uint32_t by) { return ((texel >> shift & 0xff) * by / 0xff) << shift; };
    texel = channel(24, factor.a) | channel(16, factor.r) | channel(8, factor.g) | channel(0, factor.b);
  }
}

// One painter serves a whole sheet, so that a page shared by several layers is decoded once. The
// sprites must outlive it.
class CollagePainter {
 public:
  explicit CollagePainter(const BakedSprites& sprites) : _sprites(sprites) {}

  Picture Paint(const Collage& collage) {
    const Vector2 size(collage.size);
    Picture picture{collage.id, Bitmap(collage.size.x, collage.size.y), collage.size, size / 2.f};
    const Bounds view = collage.view ? *collage.view : BoundsOfLayers(collage);
    if (view.extents.x <= 0 || view.extents.y <= 0) throw std::runtime_error(collage.id + " has nothing to show");
    // The smaller ratio wins, so the whole view fits. At 160 by 160 with a margin of 4, 152 pixels
    // are free each way: a view 2 wide and 4 high allows 76 and 38, and is drawn at 38 pixels per
    // unit.
    const Vector2 fit = (size - 2 * collage.margin) / view.GetSize();
    const double scale = std::min(fit.x, fit.y);

    const Painter painter = picture.bitmap.Paint();
    // Cairo applies these to a point in reverse: the view's centre moves to the origin, is scaled
    // with y turned down, and lands in the middle of the picture.
    cairo_translate(painter.get(), size.x / 2, size.y / 2);
    cairo_scale(painter.get(), scale, -scale);
    cairo_translate(painter.get(), -view.center.x, -view.center.y);
    for (const Collage::Layer& layer : collage.layers) PaintLayer(layer, painter.get());
    return picture;
  }

 private:
  Bounds BoundsOfLayers(const Collage& collage) const {
    std::optional<Bounds> all;
    for (const Collage::Layer& layer : collage.layers) {
      const Bounds bounds = _sprites.at(layer.sprite).bounds.Transformed(layer.pose);
      if (!all) all = bounds;
      all->Encapsulate(bounds);
    }
    // Without layers the bounds are empty, which `Paint` rejects.
    return all.value_or(Bounds{});
  }

  void PaintLayer(const Collage::Layer& layer, cairo_t* painter) {
    const Matrix& m = layer.pose;
    // A layer that is squashed flat shows nothing, and cairo would refuse to draw any more after it.
    if (m.x.x * m.y.y == m.x.y * m.y.x) return;
    const BakedSprite& sprite = _sprites.at(layer.sprite);
    // A copy, because tinting changes the texels and the cached page may be needed again.
    Bitmap texels = Page(sprite.page).Cropped(sprite.rect);
    Tint(texels, layer.color);

    // Cairo takes the matrix column by column: where the x axis goes, where the y axis goes, then
    // the origin.
    const cairo_matrix_t pose{m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y};
    const Vector2 texelSize = sprite.bounds.GetSize() / Vector2(texels.Width(), texels.Height());
    cairo_save(painter);
    cairo_transform(painter, &pose);
    // The first texel is the sprite's top left, so drawing starts at the least x and greatest y
    // and runs down. This flip and the one in `Paint` cancel out, which keeps the picture upright.
    cairo_translate(painter, sprite.bounds.GetMin().x, sprite.bounds.GetMax().y);
    cairo_scale(painter, texelSize.x, -texelSize.y);
    cairo_set_source_surface(painter, texels.AsSurface().get(), 0, 0);
    cairo_paint(painter);
    // Also lets go of the source surface, which shares the memory of `texels`, before that bitmap
    // is destroyed.
    cairo_restore(painter);
  }

  const Bitmap& Page(const std::filesystem::path& file) {
    const auto [page, isNew] = _pages.try_emplace(file);
    if (isNew) page->second = ReadPng(file);
    return page->second;
  }

  const BakedSprites& _sprites;
  std::map<std::filesystem::path, Bitmap> _pages;
};

// Whatever shapes the picture must be added here, or a change to it would leave the fingerprint as
// it was. The sprites' own texels are covered by `SpriteFinder`.
void AddToFingerprint(const Collage& collage, Fingerprint& inputs) {
  const Bounds view = collage.view.value_or(Bounds{});
  inputs.Add(fmt::format("{} {} {} {}", collage.id, collage.size.x, collage.size.y, collage.margin));
  for (const float number : {view.center.x, view.center.y, view.extents.x, view.extents.y}) inputs.Add(number);
  for (const auto& [sprite, m, color] : collage.layers) {
    inputs.Add(sprite).Add(color.ToHex());
    for (const float number : {m.x.x, m.x.y, m.y.x, m.y.y, m.origin.x, m.origin.y}) inputs.Add(number);
  }
}

}  // namespace

void AddSheet(Baker& baker, const std::string& name, std::string svg) {
  // Taken before the text is moved into the job below.
  const Fingerprint inputs(svg);
  baker.AddJob("art/" + name + ".svg", inputs,
               [name, svg = std::move(svg)](Output& output) { WriteAtlas(name, DrawSheet(svg), output); });
}

void AddCollageSheet(Baker& baker, const std::string& name, std::vector<Collage> collages) {
  Fingerprint inputs;
  SpriteFinder finder(inputs);
  BakedSprites sprites;
  for (const Collage& collage : collages) {
    AddToFingerprint(collage, inputs);
    for (const Collage::Layer& layer : collage.layers) {
      if (!sprites.contains(layer.sprite)) sprites[layer.sprite] = finder.Find(layer.sprite);
    }
  }
  // Added only now that the loop has filled the fingerprint. The job owns its collages and sprite
  // places, so it needs neither the finder nor the caller's data.
  baker.AddJob("collages " + name, inputs,
               [name, collages = std::move(collages), sprites = std::move(sprites)](Output& output) {
                 CollagePainter painter(sprites);
                 std::vector<Picture> pictures;
                 for (const Collage& collage : collages) pictures.push_back(painter.Paint(collage));
                 WriteAtlas(name, pictures, output);
               });
}

}  // namespace bake
