/*
 * Turns a paint into the state and per-vertex data of a shape. Shade takes the stencil from the
 * list's scope, lets the material recolour the shape and apply its effects, and writes the vertex
 * colours last, when the tint is complete. The shape's source vertices keep the coordinates and
 * colours it was given, and its own vertices, matched by index, receive the results. Effects share
 * the four numbers of a vertex's effect field, which limits what can be combined.
 */
#include "engine/render/shading.h"

#include "engine/render/draw_list.h"

namespace engine {

namespace {

using Value = MaterialValue;
using Keyword = MaterialKeyword;

/// Room around a circle mask for the tail that it trails.
constexpr float kCircleMaskMargin = 1.5f;

Keyword GetColorMode(const Material& material, Keyword fallback) {
  Keyword mode = fallback;
  for (const Keyword keyword : material.GetKeywords()) {
    // Relies on the colour modes standing first in the enum, with VRELCOLOR_LERP as the last of
    // them. Other keywords are passed over, and a later mode replaces an earlier one.
    if (keyword <= Keyword::VRELCOLOR_LERP) mode = keyword;
  }
  return mode;
}

void SetRecolor(Shape& shape, Keyword mode, Color top, Color bottom, float strength) {
  // At most one weight is not zero, and VRELCOLOR_NONE leaves all three at zero.
  const auto weight = [&](Keyword wanted) { return mode == wanted ? strength : 0; };
  const Color weights(weight(Keyword::VRELCOLOR_MULTIPLY), weight(Keyword::VRELCOLOR_OVERLAY),
                      weight(Keyword::VRELCOLOR_LERP));
  shape.state.features |= kRecolor;
  for (GpuVertex& vertex : shape.vertices) {
    vertex.top = Color32::From(top);
    vertex.bottom = Color32::From(bottom);
    vertex.recolorWeights = Color32::From(weights);
  }
}

/// Gives the tint that does the job where a tint can.
Color RecolorEvenly(Shape& shape, Keyword mode, Color color, float strength) {
  // Multiplying by one colour needs no recolouring per vertex. At strength 0.5 a channel of 0.2
  // becomes a tint of 0.6, halfway from white.
  if (mode == Keyword::VRELCOLOR_MULTIPLY) return Lerp(Color::White(), color, strength).WithAlpha(color.a);
  if (mode != Keyword::VRELCOLOR_NONE) SetRecolor(shape, mode, color, color, strength);
  // Without a mode only the fading remains. In the other modes the vertices already carry the
  // colour with its alpha, so the tint stays opaque.
  return Color::White().WithAlpha(mode == Keyword::VRELCOLOR_NONE ? color.a : 1);
}

void RecolorWithGradient(Shape& shape, const Material& material) {
  SetRecolor(shape, GetColorMode(material, Keyword::VRELCOLOR_MULTIPLY), material.GetColor(Value::TopColor),
             material.GetColor(Value::BottomColor), 1);
  // The value is the sine of the gradient's angle. Clamping it keeps the root below real and makes
  // the direction one unit long.
  const float tilt = material.Has(Keyword::USE_ROTATION) ? Clamp(material.Get(Value::AngleSin).x, -1.0f, 1.0f) : 0;
  const Vector2 up(tilt, std::sqrt(1 - tilt * tilt));
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    const float height = Dot(shape.source[i].uv - 0.5f, up) - material.Get(Value::Middle).x;
    // Half means the middle of the gradient. Upright, with Middle 0 and Smoothness 1, the bottom
    // edge gives 0.5 - 0.5 = 0 and the top edge 1. A larger Smoothness makes the change steeper.
    shape.vertices[i].effect.x = 0.5f + height * material.Get(Value::Smoothness).x;
  }
}

/// Gives what is left to do by tint.
Color Recolor(Shape& shape, const Material& material) {
  switch (material.GetShader()) {
    case Shader::VrelSprite: {
      const Color color = material.GetColor(Value::VrelColor);
      // The alpha of this colour is the strength of the effect, not opacity, so it is passed apart
      // and the colour itself goes in opaque.
      return RecolorEvenly(shape, GetColorMode(material, Keyword::VRELCOLOR_NONE), color.WithAlpha(1), color.a);
    }
    case Shader::SkeletonSingleColor:
      return RecolorEvenly(shape, GetColorMode(material, Keyword::VRELCOLOR_MULTIPLY),
                           material.GetColor(Value::SingleColor), 1);
    case Shader::SkeletonGradient: RecolorWithGradient(shape, material); return Color::White();
    default: return Color::White();
  }
}

/// A part that keeps its colours still fades with the rest.
float GetRecolorAlpha(const Material& material) {
  if (material.GetShader() == Shader::SkeletonSingleColor) return material.GetColor(Value::SingleColor).a;
  return material.GetShader() == Shader::SkeletonGradient ? material.GetColor(Value::TopColor).a : 1;
}

void Submerge(Shape& shape, const Material& material, float centerX) {
  shape.state.features |= kWater;
  // The clamp keeps the root real. A multiplier of 0.25 gives 0.5, so a vertex 4 units right of
  // the centre gets 2.
  const float curve = std::sqrt(Clamp01(material.Get(Value::WaterCurveMultiplier).x));
  for (GpuVertex& vertex : shape.vertices) {
    vertex.water = Color32::From(material.GetColor(Value::WaterColor));
    // Positive below the water line and negative above it. Only y and z are written, which leaves
    // x to the gradient or the bond pattern.
    vertex.effect.y = material.Get(Value::WaterYPosition).x - vertex.position.y;
    vertex.effect.z = (vertex.position.x - centerX) * curve;
  }
}

void Wobble(Shape& shape, const Material& material) {
  for (GpuVertex& vertex : shape.vertices) {
    // A sideways shear: what lies at the height of WorldPosition stays in place. With an amount of
    // 0.1, a vertex 2 units above moves by 0.2.
    vertex.position.x +=
        (vertex.position.y - material.Get(Value::WorldPosition).y) * material.Get(Value::WobbleAmount).x;
  }
}

void LayPlane(Shape& shape, const Material& material) {
  const float slant = material.Has(Keyword::USE_HEIGHT_X_OFFSET) ? material.Get(Value::HeightXOffset).x : 0;
  if (material.Has(Keyword::USE_BOND_PATTERN_OFFSET)) shape.state.features |= kBondPattern;
  for (GpuVertex& vertex : shape.vertices) {
    // Shifts the texture sideways in proportion to v, so the row at v = 0 does not move.
    vertex.uv.x += vertex.uv.y * slant;
    vertex.effect.x = material.Get(Value::BondPatternOffset).x;
  }
}

/// An overlay measures the hole's position from the middle of the shape, a camera from its corner.
void CutSpotlight(Shape& shape, const Material& material, bool isOverlay) {
  shape.state.features |= kSpotlight;
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    const Vector2 at = (shape.source[i].uv - (isOverlay ? 0.5f : 0)) * Vector2(material.Get(Value::SpotlightUVFactors));
    shape.vertices[i].effect = {at - Vector2(material.Get(Value::SpotlightPosition)),
                                material.Get(Value::SpotlightRadius).x, material.Get(Value::SpotlightSoftness).x};
  }
}

void CutCircle(Shape& shape, const Material& material) {
  shape.state.features |= kCircleMask;
  Vector2 center;
  for (const GpuVertex& vertex : shape.vertices) center += vertex.position / static_cast<float>(shape.vertices.size());
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    GpuVertex& vertex = shape.vertices[i];
    // Position and coordinates grow by the same factor, so the circle keeps its size and only the
    // room around it grows. The old edge still reads 1, and the new one 1.5.
    vertex.position = center + (vertex.position - center) * kCircleMaskMargin;
    vertex.effect = {(shape.source[i].uv * 2.0f - 1.0f) * kCircleMaskMargin,
                     Vector2(material.Get(Value::DeformVector))};
  }
}

void ApplyMaterial(Shape& shape, const Material& material, const DrawList& list) {
  // A material that does not use the stencil must not undo the mask test that came from the scope.
  if (const Stencil stencil = material.GetStencil(); stencil.IsUsed()) shape.state.stencil = stencil;
  // Must come before the switch, since the spotlight and the circle mask overwrite effect.w, which
  // scales the offset here.
  if (material.GetTextureScale() != Vector2(1) || material.GetTextureOffset() != Vector2()) {
    for (GpuVertex& vertex : shape.vertices) {
      vertex.uv = vertex.uv * material.GetTextureScale() + material.GetTextureOffset() * vertex.effect.w;
    }
  }
  switch (material.GetShader()) {
    // These two need all of a vertex's effect, so they cannot also be in water.
    case Shader::Spotlight: return CutSpotlight(shape, material, list.IsOverlay());
    case Shader::CircleMask: return CutCircle(shape, material);
    case Shader::Plane: LayPlane(shape, material); break;
    case Shader::Wobble: Wobble(shape, material); break;
    case Shader::Grey: shape.state.features |= kGrey; break;
    default: break;
  }
  // Follows the switch so that the water is measured from positions that Wobble has already moved.
  if (material.Has(Keyword::IS_IN_WATER)) Submerge(shape, material, list.GetScope().origin.x);
}

void SetVertexColors(Shape& shape, Color tint, const Material* material) {
  const Shader shader = material ? material->GetShader() : Shader::Sprite;
  for (size_t i = 0; i < shape.vertices.size(); ++i) {
    // A vertex with the same source colour as the one before takes its result. The sky cannot do
    // so, as its colour also depends on v.
    if (i > 0 && shader != Shader::Sky && shape.source[i].color == shape.source[i - 1].color) {
      shape.vertices[i].color = shape.vertices[i - 1].color;
      continue;
    }
    Color color = shape.source[i].color * tint;
    // The material is not null here, because a missing one counts as a Sprite.
    if (shader == Shader::Sky) {
      color = color *
              Lerp(material->GetColor(Value::BottomColor), material->GetColor(Value::TopColor), shape.source[i].uv.y);
    }
    // Premultiplied light that covers nothing adds to what is behind it.
    const float alpha = Clamp01(color.a);
    shape.vertices[i].color = Color32::From((color * alpha).WithAlpha(shader == Shader::Additive ? 0 : alpha));
  }
}

}  // namespace

void Shade(Shape& shape, const Paint& paint, const DrawList& list) {
  shape.state.stencil = list.GetScope().stencil;
  Color tint = paint.color;
  tint.a *= list.GetScope().alpha;
  if (const Material* material = paint.material) {
    // Recolor may change the shape as well as give a tint. Where the paint forbids recolouring,
    // only the alpha is taken from the material.
    tint = tint * material->GetColor(Value::Color) * material->GetColor(Value::LightColor) *
           (paint.recolor ? Recolor(shape, *material) : Color::White().WithAlpha(GetRecolorAlpha(*material)));
    ApplyMaterial(shape, *material, list);
  }
  // Must follow ApplyMaterial, which can set both the stencil operation and the circle mask that
  // are tested here.
  if (shape.state.stencil.operation != Stencil::Operation::Keep && !(shape.state.features & kCircleMask)) {
    shape.state.features |= kCutout;
  }
  SetVertexColors(shape, tint, paint.material);
}

}  // namespace engine
