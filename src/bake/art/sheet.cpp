/*
 * Turns each sprite of an SVG sheet into a picture. For each one a painter builds a small SVG from
 * the root's tag and the sprite's markup, and renders it. The box comes from `data-bounds`, or
 * else from measuring the shapes, drawing them and shrinking to the ink. The first sprite that
 * fails ends the whole sheet.
 */
#include "bake/art/sheet.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "bake/art/atlas.h"
#include "bake/art/sheet_document.h"
#include "bake/art/svg.h"

namespace bake {
namespace {

/// The library's measures are a little inexact, which must not cost a whole pixel.
constexpr float kMeasureSlack = 0.02f;
/// How far around its shapes a sprite with a filter is searched for ink.
constexpr int kFilterReach = 64;
// Bounds the numbers in attributes, of either sign, and the sides of a box before they become
// integers.
constexpr float kLargestSide = 32768;

/// The numbers in a `data-` attribute; none when it is absent.
std::vector<float> Numbers(const SheetSprite& sprite, std::string_view key, std::initializer_list<size_t> counts) {
  const std::string* value = sprite.Inherited(key);
  if (!value) return {};
  std::string text = *value;
  std::ranges::replace(text, ',', ' ');
  std::istringstream stream(text);
  std::vector<float> numbers;
  for (float number = 0; stream >> number && std::abs(number) <= kLargestSide;) numbers.push_back(number);
  // Text such as "3 wide" stops the reading before the end. An empty attribute gives no numbers, a
  // count that no caller allows, so an empty result means that the attribute is absent.
  if (!stream.eof() || std::ranges::find(counts, numbers.size()) == counts.end()) {
    throw std::runtime_error(fmt::format("{} cannot be \"{}\"", key, *value));
  }
  return numbers;
}

// The smallest box of whole pixels around the rectangle, once each edge is drawn in by the slack.
// From 9.99 to 30.01 it gives 10 to 30, where plain rounding outwards would give 9 to 31.
TexelRect Enclosing(const engine::Rect& rect) {
  if (rect.width > kLargestSide || rect.height > kLargestSide) throw std::runtime_error("it is far too large");
  const auto left = static_cast<int>(std::floor(rect.x + kMeasureSlack));
  const auto top = static_cast<int>(std::floor(rect.y + kMeasureSlack));
  return {left, top, static_cast<int>(std::ceil(rect.x + rect.width - kMeasureSlack)) - left,
          static_cast<int>(std::ceil(rect.y + rect.height - kMeasureSlack)) - top};
}

/// Draws one sprite from a document that holds nothing else.
class SpritePainter {
 public:
  SpritePainter(const SheetDocument& sheet, const SheetSprite& sprite)
      : _sprite(sprite), _rootTag(sheet.RootTag()), _markup(sheet.MarkupOf(sprite)) {
    if (const auto scale = Numbers(sprite, "data-scale", {1}); !scale.empty()) _scale = scale[0];
    if (_scale <= 0) throw std::runtime_error("data-scale must be above 0");
  }

  Picture Paint() const {
    const std::vector<float> bounds = Numbers(_sprite, "data-bounds", {4});
    Picture picture = bounds.empty() ? PaintAroundInk() : PaintBox({bounds[0], bounds[1], bounds[2], bounds[3]});
    if (const auto border = Numbers(_sprite, "data-border", {1, 4}); border.size() == 1) {
      picture.border.fill(border[0]);
    } else if (border.size() == 4) {
      // The attribute runs left, top, right, bottom, so "1,2,3,4" is stored as 1, 4, 3, 2.
      picture.border = {border[0], border[3], border[2], border[1]};
    }
    const std::string* tile = _sprite.Inherited("data-tile");
    // "x" repeats sideways only; any other value but "false" repeats both ways.
    if (tile && *tile != "false") picture.tiles = {true, *tile != "x"};
    return picture;
  }

 private:
  // Draws the box, with its sides rounded to whole pixels, at `_scale` texels to the pixel. A side
  // that rounds to 0 is refused.
  Picture PaintBox(const engine::Rect& box) const {
    const glm::ivec2 size(std::lround(box.width), std::lround(box.height));
    if (size.x < 1 || size.y < 1) throw std::runtime_error("it has no size");
    const auto texels = [&](int pixels) {
      return std::clamp(static_cast<int>(std::lround(static_cast<float>(pixels) * _scale)), 1, kLargestSprite);
    };
    // Rounding can change the proportions: 3 by 5 pixels at scale 0.5 is 2 by 3 texels. Without
    // "none" the drawing would keep its own and leave a margin.
    const Svg svg(fmt::format(R"({} viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)", _rootTag, box.x, box.y,
                              size.x, size.y, _markup));
    // The pivot is the sprite's origin seen from the bottom left. A box at -8, -20 of 16 by 24
    // puts it at 8, 4.
    return {_sprite.id, svg.Render(texels(size.x), texels(size.y)), size, {-box.x, box.y + static_cast<float>(size.y)}};
  }

  Picture PaintPixels(const TexelRect& box) const {
    return PaintBox({static_cast<float>(box.x), static_cast<float>(box.y), static_cast<float>(box.width),
                     static_cast<float>(box.height)});
  }

  /// The measured box is too large where a clip or a clear shape is in it, so the texels have the last word.
  Picture PaintAroundInk() const {
    const TexelRect box = MeasuredBox();
    Picture picture = PaintPixels(box);
    const TexelRect ink = picture.bitmap.Ink();
    if (ink.width == 0) FailEmpty();
    // Pixels to a texel: at scale 2 it is 0.5, so ink that starts 6 texels into a box at -10
    // starts at -7.
    const glm::vec2 texel = glm::vec2(picture.size) / glm::vec2(picture.bitmap.Width(), picture.bitmap.Height());
    const glm::vec2 corner = glm::vec2(box.x, box.y) + glm::vec2(ink.x, ink.y) * texel;
    const glm::vec2 size = glm::vec2(ink.width, ink.height) * texel;
    const TexelRect tight = Enclosing({corner.x, corner.y, size.x, size.y});
    // Size and pivot both follow from the box, so a tighter box is drawn afresh.
    return tight == box ? std::move(picture) : PaintPixels(tight);
  }

  TexelRect MeasuredBox() const {
    // With no `viewBox`, a unit of the sprite is a unit of the measured box.
    const TexelRect box = Enclosing(Svg(_rootTag + R"( width="1" height="1">)" + _markup + "</svg>").MeasureInk());
    if (box.width < 1 || box.height < 1) FailEmpty();
    // The measure leaves filters out, so the box grows by the reach on every side, from 20 wide to
    // 148. `PaintAroundInk` trims what stays clear.
    const int reach = _markup.find("<filter") == std::string::npos ? 0 : kFilterReach;
    return {box.x - reach, box.y - reach, box.width + 2 * reach, box.height + 2 * reach};
  }

  [[noreturn]] static void FailEmpty() {
    throw std::runtime_error("it draws nothing; give it data-bounds if it is meant to be clear");
  }

  // Belongs to the sheet, which must outlive the painter.
  const SheetSprite& _sprite;
  std::string _rootTag;
  std::string _markup;
  float _scale = 1;
};

}  // namespace

std::vector<Picture> DrawSheet(std::string_view svg) {
  const SheetDocument sheet(svg);
  std::vector<Picture> pictures;
  for (const SheetSprite& sprite : sheet.Sprites()) {
    try {
      pictures.push_back(SpritePainter(sheet, sprite).Paint());
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}: {}: {}", sprite.groups.back()->line, sprite.id, error.what()));
    }
  }
  return pictures;
}

}  // namespace bake
