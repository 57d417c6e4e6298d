#pragma once

#include <functional>

#include "tools/tools.h"

namespace engine {
class Material;
class Skeleton;
class Skin;
}  // namespace engine

namespace tools {

/// Puts clothes on a figure from texture sets alone: each texture takes the place of the picture of the rig's template
/// skin of its name, on this one figure. The sets lie in "SUTSystem/Skins/", by skeleton and by item.
namespace SUTUtils {

inline constexpr std::string_view kRootFolder = "SUTSystem/Skins/";
inline constexpr std::string_view kTemplatePrefix = "Templates/";
inline constexpr std::string_view kColorMark = "_Color";
/// What a figure without a skin is given to wear.
inline constexpr std::string_view kTestSkinName = "Test";

/// Adds to the figure's skin the template skin of every texture of the item. A material override of the figure that a
/// template's picture already has is given the new texture; otherwise its material is copied, and `initMaterial` set up
/// the copy. The lists, when given, are emptied first and then hold what was added.
void AddSkin(std::string_view spineKey, std::string_view itemKey, Skeleton& skeletonAnimation,
             const std::function<void(Material&)>& initMaterial = {},
             std::vector<Shared<const Skin>>* addedSkins = nullptr,
             std::vector<Shared<Material>>* addedMaterials = nullptr, bool refresh = true);

/// Where the textures of an item lie: "Shirt_Casual_2" in "Shirt/Shirt_Casual/Shirt_Casual_2". A coloured item lies
/// beside its uncoloured one: "Shirt_Casual_2_Color" in "Shirt/Shirt_Casual/".
std::string GetResourcesPath(std::string_view spineKey, std::string_view itemKey);

/// Whether the item's textures are to be recoloured: its name holds "_Color".
bool IsColoredSkin(std::string_view name);

/// Poses the figure now, from its setup pose, so that a change of skin shows before the next frame.
void RefreshSkeletonAnimation(Skeleton& skeletonAnimation);

/// The skin that the figure wears, made its own to change. A skin of the rig is common to all its figures, so the
/// figure is given a copy of it first; with none, it is given an empty one, `kTestSkinName`.
Skin& GetOwnSkin(Skeleton& skeletonAnimation);

}  // namespace SUTUtils

}  // namespace tools
