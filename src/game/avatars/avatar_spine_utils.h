#pragma once

#include "engine/render/material.h"
#include "game/game.h"

namespace engine {
class Skeleton;
}

/// Custom materials: the copies of its rig's materials that one avatar draws with, so that its colours are its own.
namespace game::AvatarSpineUtils {

/// Makes the skeleton's unmasked copy of a source material, with its full texture.
Shared<Material> AddCustomMaterial(Skeleton& skeleton, const Shared<Material>& source, Shader shader);
std::vector<Shared<Material>> GetCustomMaterials(const Skeleton& skeleton);
/// Releases custom materials, given by their source materials or by themselves. Unknown ones are passed over.
void SetMaterialsUnused(Skeleton& skeleton, bool isOriginalMaterials, std::span<const Shared<Material>> materials);

/// Swaps in the finer texture of the same name under AvatarSpine/OriginalTextures, if there is one.
void SetOriginalTextureToCustomMaterial(Material& customMaterial);
void SetStencil(Material& material, int reference, Stencil::Compare compare);

}  // namespace game::AvatarSpineUtils
