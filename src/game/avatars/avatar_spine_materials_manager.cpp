/*
 * Merges skins into one composite skin, and tints and masks them through override materials kept
 * in the skeleton's override map. AddSkinImplement makes or reuses the overrides, and the colour
 * and mask calls look them up there, so a skin has to be added before it can be coloured. Two
 * kinds of state outlast a garment: the remembered colours, which sister categories share, and the
 * level mask flags, which are applied to new overrides as they are made.
 */
#include "game/avatars/avatar_spine_materials_manager.h"

#include "engine/core/strings.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_utils.h"

namespace game {
namespace {

struct GradientShape {
  float middle;
  float smoothness;
  float angleSin;
};
constexpr GradientShape kUprightGradient{-0.075f, 4, 0};
constexpr GradientShape kTiltedGradient{-0.1f, 2.5f, -0.31f};

/// Keeps the phone's stencil values clear of those that levels use.
constexpr int kFirstPhoneStencil = 129;

/// Hair that was never coloured is stored as white, which laid over its greys would be snow. It is shown brown.
SkinColors ShownColors(CategoryType category, SkinColors colors) {
  // Alpha is left out of the test, so hair that was hidden still counts as uncoloured: white at
  // alpha 0 comes back as brown at alpha 0. One tinted end is enough to keep both colours as
  // given.
  const bool isWhite = SkinColors{colors.a.WithAlpha(1), colors.b.WithAlpha(1)} == SkinColors{};
  if (!isWhite || GetParentCategory(category) != CategoryType::Hair) return colors;
  return {{0.541f, 0.353f, 0.235f, colors.a.a}, {0.627f, 0.424f, 0.275f, colors.b.a}};
}

// GetSkinColorInternal reads these same properties back and splits on the same isGradient flag, so
// the names and the branch have to change in both places together.
void SetColors(Material& material, const MaterialConfig& config, SkinColors colors) {
  const GradientShape& shape = config.useRotation ? kTiltedGradient : kUprightGradient;
  material.SetKeyword("USE_ROTATION", config.useRotation);
  material.SetFloat("_Middle", shape.middle);
  material.SetFloat("_Smoothness", shape.smoothness);
  material.SetFloat("_AngleSin", shape.angleSin);
  if (config.isGradient) {
    material.SetColor("_TopColor", colors.a);
    material.SetColor("_BottomColor", colors.b);
  } else {
    material.SetColor("_SingleColor", colors.a);
  }
}

}  // namespace

REGISTER_COMPONENT(AvatarSpineMaterialsManager, Component);

bool AvatarSpineMaterialsManager::IsColorable(std::string_view skinName) { return ContainsText(skinName, "_Color"); }

SkeletonRenderer& AvatarSpineMaterialsManager::GetSkeletonAnimation() const {
  return *GetComponent<SkeletonRenderer>();
}

Shared<const Skin> AvatarSpineMaterialsManager::TryGetSkin(std::string_view skinName) const {
  return GetSkeletonAnimation().FindSkin(skinName);
}

void AvatarSpineMaterialsManager::AddSkinImplement(const Skin& skin, bool isGradient, VrelSpriteColorType colorType) {
  EnsureSpine().Add(skin);
  RefreshSkeletonAnimation();

  SkeletonRenderer& skeleton = GetSkeletonAnimation();
  const Shader shader = isGradient ? Shader::SkeletonGradient : Shader::SkeletonSingleColor;
  for (const Shared<Material>& source : skin.GetMaterials()) {
    // A source that already has an override keeps it, so wearing a skin again adds no second one.
    // The loop below sets the shader and keyword on new and old overrides alike, so when two skins
    // share a source, the one added last decides.
    if (skeleton.GetMaterialOverrides().Contains(source)) continue;
    ApplyLevelMask(*AvatarSpineUtils::AddCustomMaterial(skeleton, source, shader));
  }
  // One that is spawned in a lit level already has plain materials, which the light made.
  for (const Shared<Material>& custom : GetCustomMaterialsOf(skin)) {
    custom->SetShader(shader);
    WenzoUtils::WenzoSpriteColorEnableProperKeyword(*custom, colorType);
  }
}

void AvatarSpineMaterialsManager::RemoveSkinImplement(const Skin& skin, bool refreshSkeletonAnimation) {
  EnsureSpine().Remove(skin);
  if (refreshSkeletonAnimation) RefreshSkeletonAnimation();
  AvatarSpineUtils::SetMaterialsUnused(GetSkeletonAnimation(), true, skin.GetMaterials());
}

void AvatarSpineMaterialsManager::RefreshSkeletonAnimation() { GetSkeletonAnimation().Refresh(); }

std::optional<SkinColors> AvatarSpineMaterialsManager::TryGetCategoryTypeColor(CategoryType category) const {
  const SkinColors* colors = _skinColorsByCategoryType.Find(GetParentColorCategory(category));
  return colors ? std::optional(*colors) : std::nullopt;
}

void AvatarSpineMaterialsManager::SetMaskedInLevel(bool value, bool isVisibleInsideMask) {
  // Both flags are set before the loop because ApplyLevelMask reads them, and AddSkinImplement
  // relies on them later for new overrides.
  _isMaskedInLevel = value;
  _isVisibleInsideMaskInLevel = isVisibleInsideMask;
  for (const auto& material : AvatarSpineUtils::GetCustomMaterials(GetSkeletonAnimation())) ApplyLevelMask(*material);
}

int AvatarSpineMaterialsManager::GetPhoneStencil(int stencilRefBuffer) const {
  // With a stencilRefBuffer of 10, the parent's third place among its siblings (index 2) gives 129
  // + 10 + 2 = 141. The object needs a parent, and moving that parent among its siblings changes
  // the result, so materials masked earlier keep the old number until SetMaskedInPhone runs again.
  return kFirstPhoneStencil + stencilRefBuffer + GetObject().GetParent()->GetSiblingIndex();
}

void AvatarSpineMaterialsManager::SetMaskedInPhone(int stencilRefBuffer) {
  const int reference = GetPhoneStencil(stencilRefBuffer);
  for (const auto& material : AvatarSpineUtils::GetCustomMaterials(GetSkeletonAnimation())) {
    AvatarSpineUtils::SetStencil(*material, reference, Stencil::Compare::Equal);
  }
}

void AvatarSpineMaterialsManager::ColorSkinInternal(CategoryType category, const Skin& skin, SkinColors colors) {
  for (const Shared<Material>& material : GetCustomMaterialsOf(skin)) {
    SetColors(*material, GetMaterialConfig(category), ShownColors(category, colors));
  }
  // The colours are remembered as given, not as shown: white hair is drawn brown but stays white
  // here, and so in the saved record. A skin that is not colourable leaves the entry alone, so a
  // sister's colour survives it.
  if (IsColorable(skin.GetName())) _skinColorsByCategoryType[GetParentColorCategory(category)] = colors;
}

// One material is enough, since ColorSkinInternal gives all of a skin's overrides the same
// colours. The answer is what is drawn, so uncoloured hair reads as brown; without a gradient, B
// repeats A, and a skin with no overrides reads as white.
SkinColors AvatarSpineMaterialsManager::GetSkinColorInternal(CategoryType category, const Skin& skin) const {
  const std::vector<Shared<Material>> materials = GetCustomMaterialsOf(skin);
  if (materials.empty()) return {};
  const Material& last = *materials.back();
  if (GetMaterialConfig(category).isGradient) return {last.GetColor("_TopColor"), last.GetColor("_BottomColor")};
  return {last.GetColor("_SingleColor"), last.GetColor("_SingleColor")};
}

void AvatarSpineMaterialsManager::OnTeardown() {
  const Ref<SkeletonRenderer> skeleton = GetComponent<SkeletonRenderer>();
  if (skeleton) AvatarSpineUtils::SetMaterialsUnused(*skeleton, false, AvatarSpineUtils::GetCustomMaterials(*skeleton));
}

Skin& AvatarSpineMaterialsManager::EnsureSpine() {
  if (!_skin) {
    _skin = MakeShared<Skin>("DefaultSkin");
    GetSkeletonAnimation().SetSkin(_skin);
  }
  return *_skin;
}

// Follows the order of the skin's own list and leaves out sources without an override, so the
// result can be shorter than that list, or empty.
std::vector<Shared<Material>> AvatarSpineMaterialsManager::GetCustomMaterialsOf(const Skin& skin) const {
  const Skeleton::MaterialMap& overrides = GetSkeletonAnimation().GetMaterialOverrides();
  std::vector<Shared<Material>> materials;
  for (const Shared<Material>& source : skin.GetMaterials()) {
    if (const Shared<Material>* custom = overrides.Find(source)) materials.push_back(*custom);
  }
  return materials;
}

void AvatarSpineMaterialsManager::ApplyLevelMask(Material& material) const {
  using enum Stencil::Compare;
  // The test is reset outright rather than skipped, because the material may still carry the
  // stencil of an earlier mask.
  if (!_isMaskedInLevel) return AvatarSpineUtils::SetStencil(material, 0, Always);
  AvatarSpineUtils::SetStencil(material, Stencil::kSpriteMask, _isVisibleInsideMaskInLevel ? Equal : NotEqual);
}

}  // namespace game
