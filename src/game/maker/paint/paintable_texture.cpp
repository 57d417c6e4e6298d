/*
 * Turns the pointer, or positions given by code, into brush stamps on a canvas. A position becomes
 * a canvas pixel, the shared stamper draws there, and listeners hear of each stamp that touched
 * something. A stroke keeps the transformation found at its start and fills the gap since its last
 * position with evenly spaced stamps. Setup order matters: a colour is refused until there is a
 * size, a source or colour creates a missing canvas, and a change of mode drops the source.
 */
#include "game/maker/paint/paintable_texture.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "framework/utils/logging.h"
#include "game/maker/paint/texture_utils.h"

namespace game {
namespace {

/// The gap between stamps, as a share of the brush's width.
constexpr float kStampSpacing = 20.0f / 192;
constexpr int kMaxStampsPerStep = 10000;

template <class T>
bool CheckGiven(const Shared<T>& texture, Owner context) {
  if (!texture) Utils::SystemLogError("texture is null!", context);
  return texture != nullptr;
}

}  // namespace

REGISTER_COMPONENT(PaintableTexture, Component, _environmentType);

// In the UI the rectangle takes the same size, so one local unit is one canvas pixel.
// GetUVPosition relies on that.
void PaintableTexture::SetSize(int width, int height) {
  _size = {width, height};
  if (IsInUi()) GetComponent<RectTransform>()->SetSize(Vector2(_size));
}

void PaintableTexture::SetTextureToPaintOn(const Shared<Texture>& texture) {
  if (!CheckGiven(texture, this)) return;
  SetCanvas(texture);
  // A separate copy, taken before any stroke, so that later painting on the canvas leaves it
  // unchanged.
  _stamper.original = LTexture::CreateArrayOnly(*_stamper.canvas);
}

void PaintableTexture::CreateProperTexture(const Texture& fromTexture) {
  SetCanvas(MakeShared<Texture>(fromTexture.GetImage()));
}

Shared<Texture> PaintableTexture::GetTexture() const {
  return GetLTexture() ? _stamper.canvas->GetMyTexture() : nullptr;
}

Shared<LTexture> PaintableTexture::GetLTexture() const {
  CheckGiven(_stamper.canvas, GetObject());
  return _stamper.canvas;
}

void PaintableTexture::SetTextureColor(Texture& texture, Color color) {
  texture.SetImage(Image(texture.GetSize(), ToPaintColor(color)));
}

void PaintableTexture::SetMode(Mode mode) {
  _stamper.mode = mode;
  DropSource();
}

void PaintableTexture::SetColor(Color color) {
  // Checked first, because the canvas made below takes its dimensions from this size.
  if (_size.x == 0) return Utils::SystemLogError("Please use SetSize or SetTexture first.", this);
  UpdateColor(color);
  CreateProperTextureIfNeeded();
  DropSource();
}

void PaintableTexture::SetTexture(const Shared<Texture>& texture) {
  // Giving the same texture again changes nothing, so cover data in progress survives.
  if (!CheckGiven(texture, this) || texture == _sourceTexture) return;
  SetSource(LTexture::CreateArrayOnly(texture));
  // Has to follow SetSource, which clears this field through DropSource. The size comparison below
  // also comes after it, since SetSource may adopt the source's size.
  _sourceTexture = texture;
  _stamper.isSourceOfAnotherSize = texture->GetSize() != _size;
}

void PaintableTexture::SetTexture(const Shared<LTexture>& buffer) {
  if (CheckGiven(buffer, this) && buffer != _stamper.source) SetSource(buffer);
}

void PaintableTexture::SetPaintSingleAndPosition(bool isSingle, Vector2 position) {
  const std::optional<Transformation> transformation = isSingle ? FindTransformation() : std::nullopt;
  if (!transformation) return _stamper.sourceWindow.reset();
  const Vector2 pixel = GetUVPosition(*transformation, position);
  // Converts to an offset from the canvas's middle, which the other overload adds back. On a
  // canvas 200 wide, pixel 150 becomes offset 50; a source 40 wide then starts at 50 + 100 - 20 =
  // 130.
  SetPaintSingleAndPosition(true, TruncateToInt(pixel.x) - _size.x / 2, TruncateToInt(pixel.y) - _size.y / 2);
}

void PaintableTexture::SetPaintSingleAndPosition(bool isSingle, int xPixelOffset, int yPixelOffset) {
  _stamper.sourceWindow.reset();
  if (!isSingle) return;
  // Without a source this falls back to the canvas size, which the next check refuses, so the
  // source must be set first.
  const Vector2Int sourceSize = _stamper.source ? _stamper.source->GetSize() : _size;
  if (sourceSize.x >= _size.x || sourceSize.y >= _size.y) {
    return Utils::SystemLogError(
        "The texture you are painting from must be smaller than the texture you are painting on!", this);
  }
  const Vector2Int corner = Vector2Int(xPixelOffset, yPixelOffset) + _size / 2 - sourceSize / 2;
  _stamper.sourceWindow = PixelRect{corner.x, corner.y, sourceSize.x, sourceSize.y};
}

void PaintableTexture::SetBrush(const Shared<Texture>& texture, float scale, float degrees) {
  if (!CheckGiven(texture, this)) return;
  // Keeps at least one pixel each way: a 10 by 4 brush at scale 0.1 would be 1 by 0.4, and becomes
  // 1 by 1.
  const Vector2Int size(Max(Vector2(texture->GetSize()) * scale, {1, 1}));
  SetBrush(LTexture::CreateArrayOnly(scale == 1 ? texture : TextureUtils::ScaleTexture(*texture, size)));
  if (degrees != 0) TextureUtils::RotateLTexture(*_stamper.brush, degrees);
}

void PaintableTexture::SetBrushStrength(float strength) {
  if (strength > 1) Log::Warning("strengh can't be more than 1.");
  _stamper.strength = std::min(strength, 1.0f);
}

void PaintableTexture::SetMinPaintDistanceFactor(float factor) {
  if (factor < 1) return Utils::SystemLogError("minPaintDistanceFactor can't be less than 1", this);
  _minPaintDistanceFactor = factor;
}

void PaintableTexture::SetMaskFromTexture(const Shared<Texture>& texture) { SetMask(LMask::Create(texture)); }

void PaintableTexture::SetMaskFromTexture(const Shared<Texture>& texture, const Rect& rect) {
  SetMask(LMask::Create(texture, rect));
}

// The position counts only after APIPaintingStart; otherwise GetPaintPosition follows the pointer.
void PaintableTexture::APIPaintingPaint(Vector2 position) {
  _paintPosition = position;
  PaintOrBeginStroke();
}

void PaintableTexture::APIPaintingStop() {
  StopPainting();
  _isAPIPainting = false;
}

// The result flags outlive the stroke, so a caller can ask afterwards whether the dab touched or
// changed anything.
void PaintableTexture::PaintStrokeNow() {
  BeginStroke();
  StopPainting();
}

void PaintableTexture::StopPainting() {
  _mouseButtonIsDown = false;
  _stroke.reset();
  StopLoopSoundIfPlaying();
}

void PaintableTexture::PlayLoopSoundIfNotPlaying() {
  // The flag is set before the event fires, so repeated stamps start the loop just once.
  if (std::exchange(_isPlayingLoopSound, true)) return;
  _stamper.mode == Mode::Erase ? StartEraseSoundLoopAction() : StartPaintSoundLoopAction();
}

void PaintableTexture::StopLoopSoundIfPlaying() {
  if (std::exchange(_isPlayingLoopSound, false)) StopSoundLoopAction();
}

void PaintableTexture::OnFrame() {
  if (Input::PrimaryWentDown()) {
    _mouseButtonIsDown = true;
    BeginStroke();
  }
  // Also begins a stroke when the button was already held before this component got its first
  // frame.
  if (Input::PrimaryIsHeld()) {
    _mouseButtonIsDown = true;
    PaintOrBeginStroke();
  } else if (_mouseButtonIsDown) {
    StopPainting();
  }
}

bool PaintableTexture::IsInUi() const {
  return _environmentType == EnvironmentType::UI || _environmentType == EnvironmentType::UICamera;
}

void PaintableTexture::SetCanvas(const Shared<Texture>& texture) {
  SetSize(texture->GetWidth(), texture->GetHeight());
  _stamper.canvas = LTexture::Create(texture);
  if (IsInUi()) {
    GetComponent<RawImage>()->SetTexture(texture);
  } else if (_environmentType == EnvironmentType::Sprite) {
    GetComponent<SpriteRenderer>()->SetSprite(Sprite::Create(texture, _spritePivot, _pixelsPerUnit));
  } else if (_environmentType != EnvironmentType::Spine) {
    Utils::LogNoCaseFound("EnvironmentType", _environmentType, this);
  }
}

void PaintableTexture::CreateProperTextureIfNeeded() {
  if (_stamper.canvas) return;
  // The clear colour is read here, once; changing it later does not refill the canvas.
  const auto texture = MakeShared<Texture>(Image(_size, _stamper.clearColor));
  texture->SetName("MivoPaint.PaintableTexture_Name_" + GetName());
  SetCanvas(texture);
}

// The old source and its cover data go first. An unset size is then taken from the new source
// before the canvas is made, and BeginCover runs last, when source and canvas are both in place.
void PaintableTexture::SetSource(Shared<LTexture> source) {
  DropSource();
  if (_size.x == 0) SetSize(source->GetSize().x, source->GetSize().y);
  _stamper.source = std::move(source);
  CreateProperTextureIfNeeded();
  if (_stamper.mode == Mode::PaintCover) _stamper.BeginCover();
}

void PaintableTexture::DropSource() {
  _stamper.source = nullptr;
  _sourceTexture = nullptr;
  _stamper.EndCover();
}

std::optional<PaintableTexture::Transformation> PaintableTexture::FindTransformation() const {
  if (_environmentType == EnvironmentType::Spine) {
    if (_spinePartTransformationGetter) return _spinePartTransformationGetter();
    Utils::SystemLogError(
        "Please assign _spinePartTransformationGetter for Spine Environment by using the "
        "SpinePartTransformationGetter method!",
        GetObject());
    return {};
  }
  const SceneObject& object = GetObject();
  // The sprite's middle relative to its pivot: with pivot 0, 200 pixels and 100 pixels per unit,
  // it lies 1 unit away.
  const Vector2 middle = IsInUi() ? GetComponent<RectTransform>()->GetRect().GetCenter()
                                  : (0.5f - _spritePivot) * Vector2(_size) / _pixelsPerUnit;
  return Transformation{object.TransformPoint(middle), -object.GetRotation(), object.GetWorldScale()};
}

// Undoes the object's placement: move, turn back, then unscale. For an unrotated sprite at scale 1
// with 100 pixels per unit and a canvas 200 wide, a point 0.5 units right of the middle gives 50 +
// 100 = 150.
Vector2 PaintableTexture::GetUVPosition(const Transformation& transformation, Vector2 position) const {
  const Vector2 local = Rotated(position - transformation.position, transformation.rotation) / transformation.scale;
  return local * (IsInUi() ? 1 : _pixelsPerUnit) + Vector2(_size) / 2.0f;
}

Vector2 PaintableTexture::GetPaintPosition() const {
  // Positions from code are used as given, without camera conversion or pointer offset.
  if (_isAPIPainting) return _paintPosition;
  const Vector2 screen = Input::PrimaryPosition();
  const bool isOverlay = _environmentType == EnvironmentType::UI;
  return (isOverlay ? screen : Camera::GetMain()->ScreenToWorld(screen)) + _paintPositionOffset;
}

void PaintableTexture::PaintOrBeginStroke() {
  if (!_stroke) return BeginStroke();
  Paint(false);
}

void PaintableTexture::BeginStroke() {
  // Cleared before the checks, so a stroke that fails to begin reports nothing touched.
  _lastStroke = {};
  if (!_stamper.brush) return Utils::SystemLogError("Please use SetBrush first.", this);
  // Kept for the whole stroke: if the object moves meanwhile, stamps still land by its starting
  // placement.
  _stroke = FindTransformation();
  if (!_stroke) return;

  // The brush's width in the units of paint positions. A mirrored object has a negative scale,
  // hence the absolute value. A brush 192 wide in an unscaled UI gives a gap of 20 at factor 1.
  const float brushWidth = _stamper.brush->GetSize().x * std::abs(_stroke->scale.x) / (IsInUi() ? 1 : _pixelsPerUnit);
  _minPaintDistance = _minPaintDistanceFactor * kStampSpacing * brushWidth;
  if (Paint(true)) _stamper.mode == Mode::Erase ? PlayBeginEraseSoundAction() : PlayBeginPaintSoundAction();
}

bool PaintableTexture::Paint(bool isStarting) {
  const Vector2 from = _lastPaintPosition;
  const Vector2 to = GetPaintPosition();
  const float distance = Distance(from, to);
  // A starting stroke must not be joined to the previous one's last position, and a zero gap must
  // not reach the division below.
  const bool fillsGap = !isStarting && _minPaintDistance > 0 && distance > _minPaintDistance;
  const int stamps = fillsGap ? CeilToInt(distance / _minPaintDistance) : 0;
  if (stamps > kMaxStampsPerStep) {
    Utils::SystemLogError("Something went wrong!", this);
    return false;
  }

  bool touched = false;
  const Vector2 stride = Normalized(to - from) * _minPaintDistance;
  // With a gap of 20 and a move from 0 to 50, the count is 3: stamps at 20, 40 and 60, then one at
  // 50 below.
  for (int i = 1; i <= stamps; ++i) touched |= StampAt(from + stride * static_cast<float>(i));
  touched |= StampAt(to);
  _lastPaintPosition = to;
  // A listener may have ended the stroke during the stamps; the loop sound must not start again
  // after that.
  if (touched && _stroke) {
    PlayLoopSoundIfNotPlaying();
  } else {
    StopLoopSoundIfPlaying();
  }
  return touched;
}

bool PaintableTexture::StampAt(Vector2 position) {
  // A listener of an earlier stamp may have ended the stroke, or changed what is painted.
  if (!_stroke || !_stamper.IsReady()) return false;
  const Stamper::Result result = _stamper.Stamp(GetUVPosition(*_stroke, position));
  if (!result.touched) return false;
  // Stored before listeners are called, so they see this stamp's result. One changed pixel keeps
  // the flag set for the rest of the stroke.
  _lastStroke = {true, _lastStroke.changedPixels || result.changedPixels};
  OnPaintPositionAction(position);
  return true;
}

}  // namespace game
