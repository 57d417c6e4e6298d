#pragma once

#include "game/maker/paint/stamper.h"

namespace game {

/// A canvas to paint on, shown by its object. While enabled it follows the primary pointer; code paints through
/// `APIPaintingPaint`. Give it a size, then a mode, then that mode's colour or source, and a brush.
class PaintableTexture : public Component {
  ENGINE_TYPE(PaintableTexture);

 public:
  /// What shows the canvas: a raw image in an overlay (positions are screen pixels), a sprite renderer, a part of a
  /// skeleton (which its owner sees to), or a raw image under a camera.
  ENGINE_NESTED_ENUM(EnvironmentType, UI, Sprite, Spine, UICamera);
  using Mode = PaintMode;

  /// Where the canvas lies in the world.
  struct Transformation {
    Vector2 position;
    /// The degrees that turn the world back to the canvas.
    float rotation = 0;
    Vector2 scale{1, 1};
  };
  using TransformationGetter = std::function<Transformation()>;

  /// For every stamp that touched the canvas.
  Event<Vector2> OnPaintPositionAction;
  Event<> PlayBeginPaintSoundAction;
  Event<> PlayBeginEraseSoundAction;
  Event<> StartPaintSoundLoopAction;
  Event<> StartEraseSoundLoopAction;
  Event<> StopSoundLoopAction;

  // The canvas
  void SetSize(int width, int height);
  /// Paints into that very texture. Erasing brings its picture back.
  void SetTextureToPaintOn(const Shared<Texture>& texture);
  /// Paints on a copy.
  void CreateProperTexture(const Texture& fromTexture);
  /// These two log, and give null, while there is no canvas.
  Shared<Texture> GetTexture() const;
  Shared<LTexture> GetLTexture() const;
  static void SetTextureColor(Texture& texture, Color color);
  void SetClearColor(Color color) { _stamper.clearColor = ToPaintColor(color); }
  void SetPixelsPerUnit(int pixelsPerUnit) { _pixelsPerUnit = static_cast<float>(pixelsPerUnit); }
  void SetSpritePivot(Vector2 pivot) { _spritePivot = pivot; }
  void SetSpinePartTransformationGetter(TransformationGetter getter) {
    _spinePartTransformationGetter = std::move(getter);
  }

  // What is painted. `SetMode` and `SetColor` forget the source.
  void SetMode(Mode mode);
  /// Makes the canvas if there is none.
  void SetColor(Color color);
  void UpdateColor(Color color) { _stamper.color = ToPaintColor(color); }
  /// The source picture. A texture of another size than the canvas repeats.
  void SetTexture(const Shared<Texture>& texture);
  void SetTexture(const Shared<LTexture>& buffer);
  /// Paints a smaller source once, centred on that position, or that many pixels from the canvas's middle.
  void SetPaintSingleAndPosition(bool isSingle, Vector2 position);
  void SetPaintSingleAndPosition(bool isSingle, int xPixelOffset, int yPixelOffset);
  void SetUseFromColorForLerp(bool value) { _stamper.weighsBySourceAlpha = value; }
  void ClearCoverModeData() { _stamper.EndCover(); }

  // The brush
  void SetBrush(const Shared<Texture>& texture, float scale = 1, float degrees = 0);
  void SetBrush(Shared<LTexture> brush) { _stamper.brush = std::move(brush); }
  void SetBrushStrength(float strength);
  void SetBrushAlphaCutoff(float cutoff) { _stamper.cutoff = cutoff; }
  void SetBrushAlphaCutoffSmoothness(float smoothness) { _stamper.cutoffSmoothness = smoothness; }
  /// Widens the gap between the stamps of a stroke.
  void SetMinPaintDistanceFactor(float factor);
  /// From the pointer to the brush.
  void SetPaintPositionOffset(Vector2 offset) { _paintPositionOffset = offset; }

  // Where it may paint. With a mask of another size than the canvas, nothing is painted.
  const Shared<LMask>& GetMask() const { return _stamper.mask; }
  void SetMask(Shared<LMask> mask) { _stamper.mask = std::move(mask); }
  void SetMaskFromTexture(const Shared<Texture>& texture);
  void SetMaskFromTexture(const Shared<Texture>& texture, const Rect& rect);
  void SetDontPaintOnZeroAlpha(bool value) { _stamper.sparesClearPixels = value; }

  // Strokes
  void APIPaintingStart() { _isAPIPainting = true; }
  /// Begins the stroke there, or draws it on to there.
  void APIPaintingPaint(Vector2 position);
  void APIPaintingStop();
  /// One dab at the current position.
  void PaintStrokeNow();
  void StopPainting();
  void PlayLoopSoundIfNotPlaying();
  void StopLoopSoundIfPlaying();
  /// These two describe the latest stroke.
  bool DidLastPaintAffectedPixels() const { return _lastStroke.touched; }
  bool DidLastPaintChangedPixelsColor() const { return _lastStroke.changedPixels; }

 private:
  void OnFrame() override;
  void OnDeactivate() override { StopPainting(); }

  bool IsInUi() const;
  void SetCanvas(const Shared<Texture>& texture);
  void CreateProperTextureIfNeeded();
  void SetSource(Shared<LTexture> source);
  void DropSource();

  std::optional<Transformation> FindTransformation() const;
  Vector2 GetUVPosition(const Transformation& transformation, Vector2 position) const;
  Vector2 GetPaintPosition() const;

  void PaintOrBeginStroke();
  void BeginStroke();
  /// Each tells whether it touched the canvas.
  bool Paint(bool isStarting);
  bool StampAt(Vector2 position);

  // Settings
  EnvironmentType _environmentType = EnvironmentType::UI;

  Stamper _stamper;
  /// The texture that the source was copied from.
  Shared<Texture> _sourceTexture;
  Vector2Int _size{0, 0};
  float _pixelsPerUnit = 100;
  Vector2 _spritePivot{0.5f, 0.5f};
  TransformationGetter _spinePartTransformationGetter;
  Vector2 _paintPositionOffset;
  float _minPaintDistanceFactor = 1;

  /// As it was when the stroke began. None between strokes.
  std::optional<Transformation> _stroke;
  Stamper::Result _lastStroke;
  Vector2 _lastPaintPosition;
  float _minPaintDistance = 0;
  Vector2 _paintPosition;
  bool _isAPIPainting = false;
  bool _mouseButtonIsDown = false;
  bool _isPlayingLoopSound = false;
};

}  // namespace game
