/*
 * Gives a skeleton its own clones of shared materials through its override map, which is keyed by
 * source material. Adding a clone counts a use of its full texture, and SetMaterialsUnused gives
 * that use back, so the two must be paired for the texture to be let go.
 */
#include "game/avatars/avatar_spine_utils.h"

#include "engine/skeleton/skeleton.h"
#include "game/avatars/avatar_spine_textures_manager.h"

namespace game::AvatarSpineUtils {

Shared<Material> AddCustomMaterial(Skeleton& skeleton, const Shared<Material>& source, Shader shader) {
  Shared<Material> custom = source->Clone();
  custom->SetShader(shader);
  SetStencil(*custom, 0, Stencil::Compare::Always);
  SetOriginalTextureToCustomMaterial(*custom);
  skeleton.GetMaterialOverrides()[source] = custom;
  return custom;
}

std::vector<Shared<Material>> GetCustomMaterials(const Skeleton& skeleton) {
  std::vector<Shared<Material>> materials;
  for (const auto& [source, custom] : skeleton.GetMaterialOverrides()) materials.push_back(custom);
  return materials;
}

void SetMaterialsUnused(Skeleton& skeleton, bool isOriginalMaterials, std::span<const Shared<Material>> materials) {
  skeleton.GetMaterialOverrides().RemoveIf([&](const auto& entry) {
    const auto& [source, custom] = entry;
    if (!Contains(materials, isOriginalMaterials ? source : custom)) return false;
    // If no finer texture was found, the clone still holds one that was not counted, and counting
    // that down changes nothing.
    AvatarSpineTexturesManager::UpdateCounter(false, custom->GetTexture());
    return true;
  });
}

void SetOriginalTextureToCustomMaterial(Material& customMaterial) {
  if (!customMaterial.GetTexture()) return;
  const std::string name = customMaterial.GetTexture()->GetName();
  // Asked first, so that a texture another custom material already draws with is shared and not
  // loaded again.
  Shared<Texture> full = AvatarSpineTexturesManager::IsTextureExist(name);
  // Not through `Resources`, which would keep it for the whole run.
  if (!full) full = Texture::LoadAsset("AvatarSpine/OriginalTextures/" + name);
  if (!full) return;
  // Must come before the move below, which leaves `full` null, and a null texture is not counted.
  AvatarSpineTexturesManager::UpdateCounter(true, full);
  customMaterial.SetTexture(std::move(full));
}

void SetStencil(Material& material, int reference, Stencil::Compare compare) {
  material.SetFloat("_StencilRef", static_cast<float>(reference));
  material.SetFloat("_StencilCompare", static_cast<float>(compare));
  material.SetFloat("_StencilOperation", static_cast<float>(Stencil::Operation::Keep));
}

}  // namespace game::AvatarSpineUtils
