#include "bake/art/atlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

#include "bake/art/outline.h"
#include "bake/art/packer.h"
#include "bake/art/picture.h"
#include "bake/art/png.h"
#include "bake/job.h"
#include "engine/core/data.h"

namespace bake {
namespace {

using engine::DataWriter;

/// Pages are kept smaller than they may be, because the game decodes a whole page to draw one sprite of it.
constexpr int kPageSide = 2048;
/// How far an outline may stray from the ink, in the game's pixels.
constexpr float kOutlineTolerance = 3;

void CopyWithPadding(const Picture& picture, glm::ivec2 corner, Bitmap& page) {
  const Bitmap& source = picture.bitmap;
  const auto inside = [](int at, int size, bool tiles) {
    if (at >= 0 && at < size) return at;
    return tiles ? (at % size + size) % size : std::clamp(at, 0, size - 1);
  };
  for (int y = -kSpritePadding; y < source.Height() + kSpritePadding; ++y) {
    const int row = inside(y, source.Height(), picture.tiles.y);
    for (int x = -kSpritePadding; x < source.Width() + kSpritePadding; ++x) {
      page.At(corner.x + x, corner.y + y) = source.At(inside(x, source.Width(), picture.tiles.x), row);
    }
  }
}

template <class T>
void WriteNumbers(const DataWriter& out, std::initializer_list<T> numbers) {
  out.SetList();
  for (const T number : numbers) {
    const double rounded = std::round(number * 100.0) / 100;
    const DataWriter element = out.AddElement();
    rounded == std::floor(rounded) ? element.SetInteger(std::lround(rounded)) : element.SetDouble(rounded);
  }
}

void WriteOutlines(const DataWriter& sprite, const Picture& picture) {
  const glm::vec2 texels(picture.bitmap.Width(), picture.bitmap.Height());
  const glm::vec2 texelSize = glm::vec2(picture.size) / texels;
  const std::vector<Polygon> outlines = TraceOutlines(picture.bitmap, kOutlineTolerance / texelSize.x);
  if (outlines.empty()) return;
  const DataWriter list = sprite.AddMember("outline");
  list.SetList();
  for (const Polygon& outline : outlines) {
    const DataWriter points = list.AddElement();
    points.SetList();
    // Backwards, so that it runs anticlockwise.
    for (auto point = outline.rbegin(); point != outline.rend(); ++point) {
      WriteNumbers(points.AddElement(), {point->x * texelSize.x, (texels.y - point->y) * texelSize.y});
    }
  }
}

/// The least and most x, y, x + y and x - y of the texels that show anything, y up from the bottom left: the
/// game draws a sprite that much of its rectangle is clear around only inside these bounds.
void WriteInk(const DataWriter& sprite, const Bitmap& bitmap) {
  constexpr int kNone = std::numeric_limits<int>::max();
  std::array<int, 8> ink{kNone, -kNone, kNone, -kNone, kNone, -kNone, kNone, -kNone};
  for (int row = 0; row < bitmap.Height(); ++row) {
    const int bottom = bitmap.Height() - row - 1;
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Alpha(x, row) == 0) continue;
      // Where the texel's square starts along each axis: it reaches one further on x and y, two on
      // the diagonals.
      const int least[] = {x, bottom, x + bottom, x - bottom - 1};
      for (size_t i = 0; i < std::size(least); ++i) {
        ink[2 * i] = std::min(ink[2 * i], least[i]);
        ink[2 * i + 1] = std::max(ink[2 * i + 1], least[i] + (i < 2 ? 1 : 2));
      }
    }
  }
  if (ink[0] == kNone) return;
  const DataWriter list = sprite.AddMember("ink");
  list.SetList();
  for (const int bound : ink) list.AddElement().SetInteger(bound);
}

/// The largest rectangle of wholly opaque texels, as x, y, width and height from the bottom left, y up: the game leaves
/// out what lies under its middle. Written only where it is large enough to pay.
void WriteInside(const DataWriter& sprite, const Bitmap& bitmap) {
  constexpr int kLeastSide = 64;
  const int width = bitmap.Width();
  // How many opaque texels run down from each texel of the row, counting it; the rows from the bottom up.
  std::vector<int> run(static_cast<size_t>(width), 0);
  std::vector<int> starts;
  std::array<int, 4> best{};
  for (int bottom = 0; bottom < bitmap.Height(); ++bottom) {
    const int row = bitmap.Height() - bottom - 1;
    for (int x = 0; x < width; ++x) run[x] = bitmap.Alpha(x, row) == 255 ? run[x] + 1 : 0;
    // The widest rectangle under each run, from a stack of the columns whose runs rise.
    starts.clear();
    for (int x = 0; x <= width; ++x) {
      const int height = x < width ? run[x] : 0;
      while (!starts.empty() && run[starts.back()] >= height) {
        const int tall = run[starts.back()];
        starts.pop_back();
        const int left = starts.empty() ? 0 : starts.back() + 1;
        if (tall * (x - left) > best[2] * best[3]) best = {left, bottom - tall + 1, x - left, tall};
      }
      starts.push_back(x);
    }
  }
  if (best[2] < kLeastSide || best[3] < kLeastSide) return;
  const DataWriter list = sprite.AddMember("inside");
  list.SetList();
  for (const int number : best) list.AddElement().SetInteger(number);
}

void WriteSprite(const DataWriter& out, const Picture& picture, int page, glm::ivec2 corner) {
  out.SetObject();
  out.AddMember("page").SetInteger(page);
  WriteNumbers(out.AddMember("rect"), {corner.x, corner.y, picture.bitmap.Width(), picture.bitmap.Height()});
  WriteNumbers(out.AddMember("size"), {picture.size.x, picture.size.y});
  WriteNumbers(out.AddMember("pivot"), {picture.pivot.x, picture.pivot.y});
  if (const auto& border = picture.border; border != std::array<float, 4>{}) {
    WriteNumbers(out.AddMember("border"), {border[0], border[1], border[2], border[3]});
  }
  if (picture.tiles.x) out.AddMember("tile").SetBool(true);
  if (picture.bitmap.IsOpaque()) {
    out.AddMember("opaque").SetBool(true);
  } else {
    WriteOutlines(out, picture);
    WriteInk(out, picture.bitmap);
    WriteInside(out, picture.bitmap);
  }
}

}  // namespace

void WriteAtlas(const std::string& sheet, std::span<const Picture> pictures, Output& output) {
  std::vector<glm::ivec2> boxes;
  for (const Picture& picture : pictures) {
    boxes.push_back(glm::ivec2(picture.bitmap.Width(), picture.bitmap.Height()) + 2 * kSpritePadding);
  }
  const Packing packing = Pack(boxes, kPageSide);
  std::vector<Bitmap> pages;
  for (const glm::ivec2& size : packing.pageSizes) pages.emplace_back(size.x, size.y);

  const auto json = engine::NewJson();
  const DataWriter index(*json);
  index.SetObject();
  const DataWriter sprites = index.AddMember("sprites");
  sprites.SetObject();
  for (size_t i = 0; i < pictures.size(); ++i) {
    const auto [page, corner] = packing.places[i];
    CopyWithPadding(pictures[i], corner + kSpritePadding, pages[page]);
    WriteSprite(sprites.AddMember(pictures[i].id), pictures[i], page, corner + kSpritePadding);
  }

  const DataWriter pageList = index.AddMember("pages");
  pageList.SetList();
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string file = fmt::format("atlas/{}.{}.png", sheet, i);
    const DataWriter entry = pageList.AddElement();
    entry.SetObject();
    entry.AddMember("file").SetText(file);
    WriteNumbers(entry.AddMember("size"), {pages[i].Width(), pages[i].Height()});
    output.Write(file, EncodePng(std::move(pages[i])));
  }
  output.Write(fmt::format("atlas/{}.json", sheet), engine::WriteJson(*json));
}

}  // namespace bake
