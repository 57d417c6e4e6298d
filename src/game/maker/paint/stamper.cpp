/*
 * Presses a brush image on a canvas: the block under the brush is copied out, changed pixel by
 * pixel and written back. Strength times brush alpha gives a weight, the cutoff shapes it, and the
 * mode decides whether it blends colour, raises alpha, erases or builds up coverage. `IsReady`
 * must hold before `Stamp`, since mask, original and cover snapshot are read at canvas indices
 * without a further check. `PaintCover` also needs `BeginCover`, whose snapshot and coverage are
 * shared by all stamps until `EndCover`.
 */
#include "game/maker/paint/stamper.h"

namespace game {
namespace {

constexpr uint8_t kFull = 255;
constexpr float kByteScale = kFull;

// The cast drops the fraction: halfway from 0 to 255 is 127.5 and gives 127.
uint8_t LerpChannel(uint8_t from, uint8_t to, float t) { return static_cast<uint8_t>(Lerp<float>(from, to, t)); }

Color32 LerpColorNoAlpha(Color32 from, Color32 to, float t) {
  return {LerpChannel(from.r, to.r, t), LerpChannel(from.g, to.g, t), LerpChannel(from.b, to.b, t), from.a};
}

Color32 WithAlpha(Color32 color, uint8_t alpha) { return {color.r, color.g, color.b, alpha}; }

Color32 LerpColor(Color32 from, Color32 to, float t) {
  return WithAlpha(LerpColorNoAlpha(from, to, t), LerpChannel(from.a, to.a, t));
}

/// The unseen colour of a clear pixel would leave a fringe, so it has no say.
Color32 LerpColorOverrideZeroAlpha(Color32 from, Color32 to, float t) {
  // Clear red painted with opaque blue at 0.5 becomes blue with alpha 127, not purple.
  return LerpColor(from.a == 0 ? WithAlpha(to, 0) : from, to, t);
}

}  // namespace

void Stamper::BeginCover() {
  _beforeCover = LTexture::CreateArrayOnly(*canvas);
  _coverage.assign(canvas->GetPixels().size(), 0);
}

void Stamper::EndCover() {
  _beforeCover = nullptr;
  _coverage = {};
}

bool Stamper::IsReady() const {
  if (!canvas || !brush || (mask && !Fits("mask", mask->GetSize()))) return false;
  if (mode == PaintMode::Erase) return !original || Fits("original", original->GetSize());
  if (!UsesSource()) return true;
  // The source must have pixels whatever its size, because `SourceAt` takes the index modulo their
  // count.
  if (!source || source->GetPixels().empty()) return false;
  if (!isSourceOfAnotherSize && !Fits("source", source->GetSize())) return false;
  return mode != PaintMode::PaintCover || (_beforeCover && Fits("cover", _beforeCover->GetSize()));
}

Stamper::Result Stamper::Stamp(Vector2 center) {
  const Image& tip = brush->GetImage();
  const Vector2 corner = center - Vector2(tip.GetSize() / 2);
  // Far enough out to miss any canvas, and near enough to add sizes to.
  const auto toPixel = [](float value) { return Clamp(TruncateToInt(value), -Image::kMaxSide, Image::kMaxSide); };
  const PixelRect under{toPixel(corner.x), toPixel(corner.y), tip.width, tip.height};
  const PixelRect block = under.Intersection(canvas->GetImage().GetRect());
  if (block.IsEmpty()) return {};

  // Sized for the whole tip, so a stamp clipped by the canvas edge fills only the front part. The
  // rows lie there without gaps, which is why `pixel` just counts up.
  _block.resize(tip.pixels.size());
  canvas->GetPixels(block, _block);
  Result result{.touched = true};
  Color32* pixel = _block.data();
  for (int y = block.y; y < block.y + block.height; ++y) {
    // Skips the part of the tip that hangs over the edge: with under.x at -3 and block.x at 0,
    // each row starts at brush column 3.
    const Color32* brushPixel = &tip.pixels[block.x - under.x + (y - under.y) * tip.width];
    for (int x = block.x; x < block.x + block.width; ++x, ++pixel, ++brushPixel) {
      // `|=` does not short-circuit. With `||` the painting would stop after the first changed
      // pixel.
      if (brushPixel->a != 0) result.changedPixels |= PaintPixel(*pixel, *brushPixel, x, y);
    }
  }
  canvas->SetPixels(block, _block);
  return result;
}

bool Stamper::Fits(std::string_view name, Vector2Int size) const {
  const Vector2Int wanted = canvas->GetSize();
  if (size == wanted) return true;
  Log::ErrorOnce(
      fmt::format("The {} [{}x{}] is not the size of the canvas [{}x{}]!", name, size.x, size.y, wanted.x, wanted.y));
  return false;
}

bool Stamper::PaintPixel(Color32& pixel, Color32 brushPixel, int x, int y) {
  using enum PaintMode;
  const int index = x + y * canvas->GetImage().width;
  const uint8_t maxAlpha = mask ? mask->GetAlphas()[index] : kFull;
  if (maxAlpha == 0 || (sparesClearPixels && pixel.a == 0 && mode != PaintConstrainedAlpha)) return false;
  const std::optional<Color32> target = UsesSource() ? SourceAt(x, y) : mode == PaintBrush ? brushPixel : color;
  // A pixel outside the source window has no target, and one that is fully covered stays closed
  // until the next `BeginCover`. Both count as unchanged.
  if (!target || (mode == PaintCover && _coverage[index] == kFull)) return false;

  float weight = strength * brushPixel.a / kByteScale;
  if (mode == PaintTexture && weighsBySourceAlpha) weight *= target->a / kByteScale;
  if (mode == Erase) {
    // A weight below the cutoff becomes 0 here and leaves the colour as it was. Erasing returns
    // before the mask's alpha limit is applied.
    pixel = LerpColor(pixel, original ? original->GetPixels()[index] : clearColor, CutOff(weight).value_or(0));
    return true;
  }
  const bool isPainted = mode == PaintCover              ? Cover(pixel, *target, brushPixel.a, index)
                         : mode == PaintConstrainedAlpha ? RaiseAlpha(pixel, weight)
                                                         : Blend(pixel, *target, weight);
  // Only painted pixels are capped, so one that the cutoff left out keeps an alpha above the
  // mask's.
  if (isPainted) pixel.a = std::min(pixel.a, maxAlpha);
  return true;
}

std::optional<Color32> Stamper::SourceAt(int x, int y) const {
  if (isSourceOfAnotherSize && sourceWindow) {
    x -= sourceWindow->x;
    y -= sourceWindow->y;
    if (x < 0 || y < 0 || x >= sourceWindow->width || y >= sourceWindow->height) return {};
  }
  const Image& picture = source->GetImage();
  return picture.pixels[(x + y * picture.width) % picture.pixels.size()];
}

// Empty means the pixel is left out, which differs from 0. With cutoff 0.4 and smoothness 0.2, a
// weight of 0.3 is empty, 0.45 gives s = 0.25 and a result of about 0.16, and 0.6 or more counts
// in full.
std::optional<float> Stamper::CutOff(float weight) const {
  if (cutoff == 0) return weight;
  if (weight < cutoff) return {};
  if (cutoffSmoothness == 0) return 1.0f;
  const float s = InverseLerp(cutoff, cutoff + cutoffSmoothness, weight);
  return s * s * (3 - 2 * s);
}

bool Stamper::Blend(Color32& pixel, Color32 target, float weight) const {
  const std::optional<float> t = CutOff(weight);
  // An empty optional compares as less than any number, so this test also guards the dereference.
  if (t > 0) pixel = LerpColorOverrideZeroAlpha(pixel, target, *t);
  return t.has_value();
}

// Alpha never goes down here: 0.5 turns an alpha of 100 into 127, but is refused on 200, which is
// already about 0.78.
bool Stamper::RaiseAlpha(Color32& pixel, float weight) const {
  const std::optional<float> t = CutOff(weight);
  if (!t || *t <= 0) return t.has_value();
  if (*t < pixel.a / kByteScale) return false;
  pixel.a = LerpChannel(0, kFull, *t);
  return true;
}

bool Stamper::Cover(Color32& pixel, Color32 target, uint8_t brushAlpha, int index) {
  const float part = std::max(strength * brushAlpha, 0.0f);
  // At strength 0.5 an opaque brush pixel adds 127.5, stored as 127. The second stamp reaches
  // 254.5 and is stored as 254, so the third one completes the pixel.
  const bool completes = _coverage[index] + part >= kFull;
  const std::optional<float> t = CutOff((completes ? 1 : part / kByteScale) * (target.a / kByteScale));
  if (!t) return false;

  // The stamp that completes a pixel starts from the picture as it was, so the outcome is the same after any strokes.
  const Color32 from = completes ? _beforeCover->GetPixels()[index] : pixel;
  if (*t > 0) {
    // A pixel more opaque than the target takes its colour but keeps its own alpha, so covering
    // never makes it more transparent.
    pixel = pixel.a > target.a ? WithAlpha(LerpColorNoAlpha(from, target, *t), pixel.a)
                               : LerpColorOverrideZeroAlpha(from, target, *t);
  }
  _coverage[index] = completes ? kFull : _coverage[index] + static_cast<int>(part);
  return true;
}

}  // namespace game
