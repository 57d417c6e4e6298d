#pragma once

#include "game/maker/paint/l_mask.h"
#include "game/maker/paint/l_texture.h"

namespace game {

/// What a stamp puts on the canvas: a source picture, a colour, a source picture that builds up to cover what was
/// there, the brush's own colours, what the canvas began as, or alpha alone.
ENGINE_ENUM(PaintMode, PaintTexture, PaintColor, PaintCover, PaintBrush, Erase, PaintConstrainedAlpha);

/// The pixel work of painting: presses a brush on a canvas. It knows nothing of objects, pointers or strokes.
class Stamper {
 public:
  struct Result {
    /// The brush lay over the canvas.
    bool touched = false;
    /// Some pixel was under the brush and not protected.
    bool changedPixels = false;
  };

  PaintMode mode = PaintMode::PaintTexture;
  Shared<LTexture> canvas;
  Shared<LTexture> brush;
  Shared<LMask> mask;

  Color32 color;
  /// Erasing brings back the picture that the canvas began as, or without one this colour.
  Shared<LTexture> original;
  Color32 clearColor{255, 255, 255, 0};

  Shared<LTexture> source;
  /// The source repeats, or else is painted once, inside the window.
  bool isSourceOfAnotherSize = false;
  std::optional<PixelRect> sourceWindow;
  bool weighsBySourceAlpha = true;

  float strength = 1;
  /// Weaker pixels are left out, and the others count in full, or rise to that over the smoothness. 0 is off.
  float cutoff = 0;
  float cutoffSmoothness = 0;
  bool sparesClearPixels = false;

  /// `PaintCover` starts afresh over the canvas as it is now.
  void BeginCover();
  void EndCover();

  /// Whether it has all that its mode needs. A buffer that does not fit the canvas is logged.
  bool IsReady() const;
  /// Centres the brush on that canvas pixel. It must be ready.
  Result Stamp(Vector2 center);

 private:
  bool UsesSource() const { return mode == PaintMode::PaintTexture || mode == PaintMode::PaintCover; }
  bool Fits(std::string_view name, Vector2Int size) const;
  /// False when the pixel is protected.
  bool PaintPixel(Color32& pixel, Color32 brushPixel, int x, int y);
  std::optional<Color32> SourceAt(int x, int y) const;
  std::optional<float> CutOff(float weight) const;
  /// These are false when the pixel is left as it is, also by the mask.
  bool Blend(Color32& pixel, Color32 target, float weight) const;
  bool RaiseAlpha(Color32& pixel, float weight) const;
  bool Cover(Color32& pixel, Color32 target, uint8_t brushAlpha, int index);

  Shared<LTexture> _beforeCover;
  std::vector<uint8_t> _coverage;
  /// The block under the brush, kept so that stamps allocate nothing.
  std::vector<Color32> _block;
};

}  // namespace game
