/*
 * Keeps a material's shader, values and keywords, and reads them from data. Names are looked up as
 * enum entries, and values then sit in an array indexed by that number, which drawing reads
 * directly. A slot holds either a material that others may share or a copy of its own, and
 * remembers which.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr std::string_view kShaderFolder = "Custom/";

// The two spellings with a small letter are mapped to their enum entries first. A name without the
// underscore is unknown, even if the rest matches an entry.
std::optional<size_t> FindValue(std::string_view name) {
  if (name == "_worldPosition") name = "_WorldPosition";
  if (name == "_wobbleAmount") name = "_WobbleAmount";
  if (!name.starts_with('_')) return std::nullopt;
  return EnumTable::Of<MaterialValue>().NumberOf(name.substr(1), false);
}

template <class T>
std::optional<T> Known(std::optional<T> found, std::string_view kind, std::string_view name) {
  if (!found) Log::ErrorOnce(fmt::format("There is no {} \"{}\"", kind, name));
  return found;
}

// A plain number fills x and a list of two fills x and y, with zeros after them. Anything else is
// read as a colour, so a list of two must be caught before that.
Vector4 ReadValue(const DataReader& data) {
  if (data.IsNumber()) return {data.As<float>(), 0, 0, 0};
  if (data.IsList() && data.GetSize() == 2) return {data.As<Vector2>(), 0, 0};
  const Color color = data.As<Color>();
  return {color.r, color.g, color.b, color.a};
}

}  // namespace

template <>
struct Codec<Material::Values> {
  static void Read(const DataReader& data, Material::Values& values) {
    data.ForEachMember([&](const std::string& name, const DataReader& value) {
      const std::optional<size_t> index = FindValue(name);
      // Stricter than SetVector, which logs an unknown name and carries on. Values that the data
      // does not name keep their defaults.
      if (!index) value.Fail("no shader has this value");
      values.byIndex[*index] = ReadValue(value);
    });
  }
};

REGISTER_TYPE(Material, DataAsset, _shader, _values, _keywords, _texture, _textureOffset, _textureScale);

Material::Values::Values() {
  using enum MaterialValue;
  const auto at = [this](MaterialValue value) -> Vector4& { return byIndex[static_cast<size_t>(value)]; };
  // Colours start white because they multiply the tint, where zero would blacken the shape and
  // hide it.
  for (const MaterialValue color : {Color, LightColor, VrelColor, SingleColor, TopColor, BottomColor}) {
    at(color) = Vector4(1);
  }
  at(Smoothness).x = 1;
  // Zero is not one of the comparisons, and would make the stencil of every plain material count
  // as used.
  at(StencilCompare).x = static_cast<float>(Stencil::Compare::Always);
  at(SpotlightUVFactors) = {1, 1, 0, 0};
  at(SpotlightSoftness).x = 0.05f;
}

Shared<Material> Material::Clone() const {
  auto copy = MakeShared<Material>();
  GetType().CopySettings(*this, *copy, {});
  return copy;
}

void Material::SetShader(std::string_view name) {
  const std::string_view plainName = name.substr(name.starts_with(kShaderFolder) ? kShaderFolder.size() : 0);
  // An unknown name keeps the present shader, and the log shows the name as it was given, prefix
  // included.
  _shader = Known(ParseEnum<Shader>(plainName), "shader", name).value_or(_shader);
}

Color Material::GetColor(std::string_view name) const {
  const Vector4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

Color Material::GetColor(MaterialValue name) const {
  const Vector4& value = Get(name);
  return {value.x, value.y, value.z, value.w};
}

Vector4 Material::GetVector(std::string_view name) const {
  const std::optional<size_t> index = Known(FindValue(name), "material value", name);
  return index ? _values.byIndex[*index] : Vector4();
}

void Material::SetVector(std::string_view name, Vector4 value) {
  if (const auto index = Known(FindValue(name), "material value", name)) _values.byIndex[*index] = value;
}

void Material::SetKeyword(std::string_view name, bool isEnabled) {
  const auto keyword = Known(ParseEnum<MaterialKeyword>(name), "material keyword", name);
  if (!keyword) return;
  // Erasing first keeps each keyword in the list at most once and moves one that is enabled again
  // to the end. With MULTIPLY then LERP in the list, enabling MULTIPLY again makes it the last,
  // and so the colour mode that counts.
  std::erase(_keywords, *keyword);
  if (isEnabled) _keywords.push_back(*keyword);
}

bool Material::IsKeywordEnabled(std::string_view name) const {
  // Asking for an unknown keyword is not logged, unlike setting one.
  const auto keyword = ParseEnum<MaterialKeyword>(name);
  return keyword && Has(*keyword);
}

bool Material::Has(MaterialKeyword keyword) const { return std::ranges::find(_keywords, keyword) != _keywords.end(); }

Stencil Material::GetStencil() const {
  const auto byte = [this](MaterialValue value) { return static_cast<uint8_t>(TruncateToInt(Get(value).x)); };
  return {byte(MaterialValue::StencilRef), static_cast<Stencil::Compare>(byte(MaterialValue::StencilCompare)),
          static_cast<Stencil::Operation>(byte(MaterialValue::StencilOperation))};
}

void Codec<Shared<Material>>::Read(const DataReader& data, Shared<Material>& material) {
  if (data.IsNull()) return material.reset();
  if (data.IsText()) {
    // A path gives the material that Resources loads, whereas settings in place make a new one
    // below, starting from the defaults.
    material = Resources::LoadOrThrow<Material>(data.AsText());
    if (!material) detail::FailMissingAsset(data, typeid(Material));
    return;
  }
  material = MakeShared<Material>();
  data.ForEachMember([&](const std::string& name, const DataReader& value) {
    Material::StaticType().ReadSetting(*material, name, value);
  });
}

const Shared<Material>& MaterialSlot::GetOwn() {
  // The flag is set by the first call, so later calls return the same material. An empty slot gets
  // a default one, as there is nothing to clone.
  if (!std::exchange(_isOwn, true)) _material = _material ? _material->Clone() : MakeShared<Material>();
  return _material;
}

void MaterialSlot::Set(Shared<Material> material) {
  // Setting the material that is already there keeps its ownership, so a slot with its own copy
  // does not clone it again. Another one counts as shared.
  if (material == _material) return;
  _material = std::move(material);
  _isOwn = false;
}

}  // namespace engine
