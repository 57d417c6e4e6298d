#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum.h"
#include "engine/core/shared.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"

namespace engine {

/// What a material does besides tint, light, water, stencil and tiling, which all of them have.
/// docs/engine/render.md lists the values that each one reads.
ENGINE_ENUM(Shader, Sprite, VrelSprite, SkeletonSingleColor, SkeletonGradient, Additive, Plane, Sky, Wobble, Grey,
            Spotlight, CircleMask);

/// How a draw tests and changes the 8-bit stencil. The numbers are those of a material's values.
struct Stencil {
  enum class Compare : uint8_t { Equal = 3, NotEqual = 6, Always = 8 };
  enum class Operation : uint8_t { Keep = 0, Replace = 2 };

  /// What sprite masks write.
  static constexpr uint8_t kSpriteMask = 1;

  uint8_t reference = 0;
  Compare compare = Compare::Always;
  Operation operation = Operation::Keep;

  bool IsUsed() const { return compare != Compare::Always || operation != Operation::Keep; }
  bool operator==(const Stencil&) const = default;
};

/// A material's values. Each is named like its entry after an underscore, such as "_TopColor"; the last two begin
/// with a small letter.
ENGINE_ENUM(MaterialValue, Color, LightColor, VrelColor, SingleColor, TopColor, BottomColor, Middle, Smoothness,
            AngleSin, WaterColor, WaterYPosition, WaterCurveMultiplier, StencilRef, StencilCompare, StencilOperation,
            BondPatternOffset, HeightXOffset, RectSize, SpotlightUVFactors, SpotlightPosition, SpotlightRadius,
            SpotlightSoftness, DeformVector, WorldPosition, WobbleAmount);

ENGINE_ENUM(MaterialKeyword, VRELCOLOR_NONE, VRELCOLOR_MULTIPLY, VRELCOLOR_OVERLAY, VRELCOLOR_LERP, USE_ROTATION,
            IS_IN_WATER, USE_BOND_PATTERN_OFFSET, USE_HEIGHT_X_OFFSET);

/// How something is drawn: a shader, named values and keywords. Materials cost no draw calls of their own, so every
/// object may have one. A name that no shader knows is logged and ignored.
///
/// As a setting it is the path of a data asset, or its settings in place:
///
///     "_material": { "_shader": "Sky", "_values": { "_TopColor": "#6fb7e9" }, "_keywords": [] }
class Material : public DataAsset {
  ENGINE_TYPE(Material);

 public:
  Material() = default;
  explicit Material(Shader shader) : _shader(shader) {}

  Shared<Material> Clone() const;

  Shader GetShader() const { return _shader; }
  /// Values and keywords stay. By name, "Custom/" may stand in front.
  void SetShader(Shader shader) { _shader = shader; }
  void SetShader(std::string_view name);

  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value, 0, 0, 0)); }
  Color GetColor(std::string_view name = "_Color") const;
  void SetColor(std::string_view name, Color color) { SetVector(name, Vector4(color.r, color.g, color.b, color.a)); }
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  void SetVector(std::string_view name, Vector2 value) { SetVector(name, Vector4(value, 0, 0)); }

  /// Of several colour modes, the one enabled last counts.
  void EnableKeyword(std::string_view name) { SetKeyword(name, true); }
  void DisableKeyword(std::string_view name) { SetKeyword(name, false); }
  void SetKeyword(std::string_view name, bool isEnabled);
  bool IsKeywordEnabled(std::string_view name) const;

  /// "_MainTex": what a mesh is drawn with. A sprite brings its own.
  const Shared<Texture>& GetTexture() const { return _texture; }
  void SetTexture(Shared<Texture> texture) { _texture = std::move(texture); }
  Vector2 GetTextureOffset() const { return _textureOffset; }
  void SetTextureOffset(Vector2 offset) { _textureOffset = offset; }
  Vector2 GetTextureScale() const { return _textureScale; }
  void SetTextureScale(Vector2 scale) { _textureScale = scale; }

  // For drawing, without the search by name.

  const Vector4& Get(MaterialValue value) const { return _values.byIndex[static_cast<size_t>(value)]; }
  Color GetColor(MaterialValue value) const;
  bool Has(MaterialKeyword keyword) const;
  /// In the order in which they were enabled.
  const std::vector<MaterialKeyword>& GetKeywords() const { return _keywords; }
  Stencil GetStencil() const;

 private:
  struct Values {
    Values();
    std::array<Vector4, static_cast<size_t>(MaterialValue::WobbleAmount) + 1> byIndex;
  };
  friend struct Codec<Values>;

  // What every shape reads comes first, and the values that few shaders use last.
  Shader _shader = Shader::Sprite;
  std::vector<MaterialKeyword> _keywords;
  Shared<Texture> _texture;
  Vector2 _textureOffset;
  Vector2 _textureScale{1, 1};
  Values _values;
};

template <>
struct Codec<Shared<Material>> {
  static void Read(const DataReader& data, Shared<Material>& material);
};

/// The setting of something that draws with a material: shared until it asks for one of its own.
class MaterialSlot {
 public:
  /// Null for the plain look.
  const Material* Find() const { return _material.get(); }
  /// Whatever it draws with now. Changes reach all who share it.
  const Shared<Material>& GetShared() { return _material ? _material : GetOwn(); }
  /// Copies the shared one at the first call.
  const Shared<Material>& GetOwn();
  void Set(Shared<Material> material);

 private:
  friend struct Codec<MaterialSlot>;

  Shared<Material> _material;
  bool _isOwn = false;
};

template <>
struct Codec<MaterialSlot> {
  static void Read(const DataReader& data, MaterialSlot& slot) { slot.Set(data.As<Shared<Material>>()); }
  static void Remap(MaterialSlot& slot, const CloneMap&) {
    if (slot._isOwn) slot._material = slot._material->Clone();
  }
};

}  // namespace engine
