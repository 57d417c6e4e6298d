/*
 * Dresses one figure in an item by borrowing the rig's template skins. AddSkin loads the item's
 * textures, finds the template named after each, puts the texture on the figure's own copy of the
 * template's material and adds the template to the figure's own skin. The rig's skins and source
 * materials are only read; what changes is the copies that the skeleton holds. The refresh comes
 * last, once all the textures are in place.
 */
#include "tools/viewers/sut_utils.h"

#include <map>

#include "engine/core/strings.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skin.h"
#include "framework/utils/logging.h"

namespace tools::SUTUtils {
namespace {

// Paths already built, by skeleton key and item key, so that each pair is split up only once.
PerRun<std::map<std::pair<std::string, std::string>, std::string, std::less<>>> resourcePaths;

std::string MakeResourcesPath(std::string_view spineKey, std::string_view itemKey) {
  std::vector<std::string> parts = Split(itemKey, '_');
  // The colour mark names no folder. "Hat_1_Color" is left with "Hat" and "1", and as the loop
  // below stops short of the last part, the path ends in "Hat/Hat_1_Color".
  if (IsColoredSkin(itemKey)) parts.pop_back();
  // Each level is named by the parts so far: A, then A_B.
  std::string folders;
  std::string level;
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    level += (i == 0 ? "" : "_") + parts[i];
    folders += level + '/';
  }
  return fmt::format("{}{}/{}{}", kRootFolder, spineKey, folders, itemKey);
}

/// The material of the template's picture, or null when the template has none that can take a texture.
Shared<Material> FindTemplateMaterial(const Skin& skin) {
  const std::vector<Shared<const Attachment>>& attachments = skin.GetAttachments();
  // The first attachment speaks for the whole template; further ones are not looked at.
  const Shared<Sprite> sprite = attachments.empty() ? nullptr : attachments.front()->GetSprite();
  if (!sprite) {
    Utils::SystemLogError(fmt::format("attachment has no RendererObject! skin[{}]", skin.GetName()));
    return nullptr;
  }
  // Only a picture of a baked sheet has a material of its own to override.
  if (sprite->GetPath().empty()) {
    Utils::SystemLogError(fmt::format("rendererObject is not AtlasRegion! skin[{}]", skin.GetName()));
    return nullptr;
  }
  return attachments.front()->GetMaterial();
}

/// The figure's own copy of the material, made once.
Shared<Material> OverrideMaterial(Skeleton& skeletonAnimation, const Shared<Material>& source,
                                  const std::function<void(Material&)>& initMaterial) {
  // This is a reference into the figure's table, so filling it in below also stores the copy
  // there. A later item whose template has the same source material gets that copy back, and
  // `initMaterial` is not run on it again.
  Shared<Material>& copy = skeletonAnimation.GetMaterialOverrides()[source];
  if (!copy) {
    copy = source->Clone();
    if (initMaterial) initMaterial(*copy);
  }
  return copy;
}

}  // namespace

void AddSkin(std::string_view spineKey, std::string_view itemKey, Skeleton& skeletonAnimation,
             const std::function<void(Material&)>& initMaterial, std::vector<Shared<const Skin>>* addedSkins,
             std::vector<Shared<Material>>* addedMaterials, bool refresh) {
  if (spineKey.empty()) return Utils::SystemLogError("spineKey is null or empty!");
  if (itemKey.empty()) return Utils::SystemLogError("itemKey is null or empty!");
  // The lists are emptied before the textures are looked for, so an item without textures leaves
  // them empty rather than with the skins of an earlier call.
  if (addedSkins) addedSkins->clear();
  if (addedMaterials) addedMaterials->clear();

  const std::string path = GetResourcesPath(spineKey, itemKey);
  const std::vector<Shared<Texture>> textures = Resources::LoadAll<Texture>(path);
  if (textures.empty()) return Utils::SystemLogError(fmt::format("No textures found for path[{}]!", path));

  // Asked for only now, so that an item without textures does not give the figure a new skin.
  Skin& worn = GetOwnSkin(skeletonAnimation);
  for (const Shared<Texture>& texture : textures) {
    // A texture named "Sleeve" needs the template skin "Templates/Sleeve". If that is missing,
    // only this texture is left out.
    const std::string skinName = fmt::format("{}{}", kTemplatePrefix, texture->GetName());
    const Shared<const Skin> skinToAdd = skeletonAnimation.FindSkin(skinName);
    if (!skinToAdd) {
      Utils::SystemLogError(fmt::format("skinToAdd is null skin[{}]", skinName));
      continue;
    }
    const Shared<Material> source = FindTemplateMaterial(*skinToAdd);
    if (!source) continue;
    const Shared<Material> material = OverrideMaterial(skeletonAnimation, source, initMaterial);
    // Set on every call, since an override made for an earlier item still holds that item's
    // texture.
    material->SetTexture(texture);
    worn.Add(*skinToAdd);
    // The caller needs the template skin itself to remove it again later. When both lists are
    // given, equal indices belong to the same texture.
    if (addedSkins) addedSkins->push_back(skinToAdd);
    if (addedMaterials) addedMaterials->push_back(material);
  }
  if (refresh) RefreshSkeletonAnimation(skeletonAnimation);
}

std::string GetResourcesPath(std::string_view spineKey, std::string_view itemKey) {
  const auto key = std::pair(std::string(spineKey), std::string(itemKey));
  auto found = resourcePaths.find(key);
  if (found == resourcePaths.end()) found = resourcePaths.emplace(key, MakeResourcesPath(spineKey, itemKey)).first;
  return found->second;
}

bool IsColoredSkin(std::string_view name) { return name.find(kColorMark) != std::string_view::npos; }

void RefreshSkeletonAnimation(Skeleton& skeletonAnimation) { skeletonAnimation.Refresh(); }

Skin& GetOwnSkin(Skeleton& skeletonAnimation) {
  const Shared<const Skin>& worn = skeletonAnimation.GetSkin();
  // The name alone does not tell, since a copy keeps the name of the skin it came from. Only a
  // skin that the rig returns as the very same object is common; a copy made below fails that
  // test, so the next call returns it instead of copying again.
  if (worn && skeletonAnimation.FindSkin(worn->GetName()) != worn) {
    // Composed at run time, by whoever set it, to be changed.
    return const_cast<Skin&>(*worn);
  }
  auto own = MakeShared<Skin>(std::string(worn ? worn->GetName() : kTestSkinName));
  if (worn) own->Add(*worn);
  // The skeleton has to hold the new skin, because the local pointer ends with this function and
  // the caller gets only a reference.
  skeletonAnimation.SetSkin(own);
  return *own;
}

}  // namespace tools::SUTUtils
