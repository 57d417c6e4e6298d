/*
 * Gives a skeleton copies of its materials and writes the light into their `_LightColor`. The
 * copies live in the renderer's override map under their source material, so the sources are not
 * tinted.
 */
#include "game/core/light/lit_spine.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "framework/utils/logging.h"

namespace game {

REGISTER_COMPONENT(LitSpine, LitBase);

void LitSpine::InitMaterial(Material& material) {
  // With a test that always passes and an operation that keeps the buffer, the skeleton neither
  // heeds nor changes the stencil.
  material.SetShader(Shader::SkeletonSingleColor);
  material.SetFloat("_StencilRef", 0);
  material.SetFloat("_StencilCompare", static_cast<float>(Stencil::Compare::Always));
  material.SetFloat("_StencilOperation", static_cast<float>(Stencil::Operation::Keep));
}

SkeletonRenderer& LitSpine::GetSkeleton() const { return dynamic_cast<SkeletonRenderer&>(GetRenderer()); }

void LitSpine::EnsureMateirals() {
  // The flag is set on the first call whatever is found, so later calls return at once. Overrides
  // that are already there are used as they are, and nothing is added to them.
  if (std::exchange(_didCheckForMaterialOverrides, true)) return;
  if (GetSkeleton().GetMaterialOverrides().empty()) AddMissingOverrides();
}

void LitSpine::EnsureMaterialsOverrideForSeparator() {
  if (GetSkeleton().GetParts().empty()) return Utils::SystemLogError("No SkeletonRenderSeparator found!", this);
  AddMissingOverrides();
}

void LitSpine::AddMissingOverrides() {
  SkeletonRenderer& skeleton = GetSkeleton();
  Skeleton::MaterialMap& overrides = skeleton.GetMaterialOverrides();
  const auto addAll = [&](const std::vector<Shared<Material>>& sources) {
    for (const Shared<Material>& source : sources) {
      // Skipping a source that has an entry gives a material shared by several skins a single
      // copy. It also lets a repeated call add only what is missing.
      if (!overrides.Contains(source)) InitMaterial(*(overrides[source] = source->Clone()));
    }
  };
  addAll(skeleton.GetSourceMaterials());
  // Every picture has a material of its own, and a skin that is put on later must be lit too.
  for (const auto& [name, skin] : skeleton.GetRig()->GetSkins()) addAll(skin->GetMaterials());
}

void LitSpine::ApplyIntensity() {
  // This has to come first: without overrides the loop in `SetLightColor` would have nothing to
  // write to.
  EnsureMateirals();
  SetLightColor(IlluminateCapped(Color::White()));
}

void LitSpine::SetLightColor(Color color) {
  for (const auto& [source, own] : GetSkeleton().GetMaterialOverrides()) own->SetColor("_LightColor", color);
}

}  // namespace game
