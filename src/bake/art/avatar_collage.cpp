/*
 * Turns an outfit into the layers of a collage: its skins are looked up in the rig, their
 * attachments are given tints, and the posed figure's sprites are filtered by bone and coloured
 * from those tints. Tints are keyed by attachment, the link between a skin and the sprites that
 * the figure lists.
 */
#include "bake/art/avatar_collage.h"

#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "game/avatars/maker/avatar_maker_color.h"

namespace bake {

using namespace game;

namespace {

/// A collage can only multiply. On the mid grey of hair this gives the brown of a new avatar.
constexpr Color kHairTint{1, 0.72f, 0.5f};

std::string_view PaletteOf(CategoryType category) {
  if (category == CategoryType::Eyebrows) return "Eyebrows";
  const std::array madeUp{CategoryType::Mouth, CategoryType::Face_Cheeks, CategoryType::Face_Complexion};
  return Contains(madeUp, category) ? "Makeup" : "Clothes";
}

// The order of the checks matters: hair is settled before any palette is read, eyes without the
// pupil suffix stay untinted, and pupils take their default colour rather than a swatch.
Color TintOf(CategoryType category, const std::string& skin) {
  if (GetParentCategory(category) == CategoryType::Hair) return kHairTint;
  if (category == CategoryType::Eyes && !skin.ends_with(AvatarSpineSkinsManager::kPupilSuffix)) return Color::White();
  if (category == CategoryType::Eyes || !AvatarSpineSkinsManager::IsColorable(skin)) {
    return AvatarSpineDefaultColors::GetDefaultColors(category).b;
  }
  const std::string path = fmt::format("AvatarMaker/Colors/{}", PaletteOf(category));
  const auto& swatches = Resources::LoadOrThrow<AvatarMakerColorsList>(path)->AvatarMakerColors;
  if (category == CategoryType::Eyebrows) return swatches.at(0).FirstColor;
  // Neighbours in the grid get different swatches, of the brighter ones that a list begins with.
  const size_t pick = std::accumulate(skin.begin(), skin.end(), size_t{0});
  // The name's character sum picks the swatch, so a skin keeps its colour from bake to bake. Of 20
  // swatches the first 15 are in play: a sum of 317 gives 317 % 15 = 2, the third.
  return swatches.at(pick % (swatches.size() * 3 / 4)).FirstColor;
}

}  // namespace

std::vector<Collage::Layer> PoseAvatar(const Shared<Rig>& rig, const Outfit& outfit, const AvatarPose& pose) {
  std::vector<std::string> skins;
  OrderedMap<const Attachment*, Color> tints;
  const auto wear = [&](CategoryType category, const std::string& name) {
    const Shared<const Skin> skin = rig->FindSkin(name);
    // Skins that the rig lacks are passed over, which lets the loop below try a pupil variant of
    // every name.
    if (!skin) return;
    skins.push_back(name);
    for (const Shared<const Attachment>& attachment : skin->GetAttachments()) {
      tints[attachment.get()] = attachment->isRecolored ? TintOf(category, name) : Color::White();
    }
  };
  for (const auto& [category, name] : outfit) {
    wear(category, name);
    wear(category, name + std::string(AvatarSpineSkinsManager::kPupilSuffix));
  }
  // Adds no tints, so attachments that only this skin has fall back to white below.
  if (!pose.propSkin.empty()) skins.push_back(pose.propSkin);

  const int top = rig->FindBone(pose.bone).value();
  std::vector<int> bones = rig->GetBonesBelow(top);
  bones.push_back(top);
  std::vector<Collage::Layer> layers;
  for (const auto& [attachment, matrix, color] : Figure::ListPosedSprites(rig, skins, pose.animation, pose.time)) {
    if (!Contains(bones, rig->GetSlots().at(attachment->slot).bone)) continue;
    layers.push_back({attachment->spriteName, matrix, color * tints.GetOr(attachment.get(), Color::White())});
  }
  return layers;
}

Bounds BoundsOf(const std::vector<Collage::Layer>& layers) {
  std::optional<Bounds> all;
  for (const Collage::Layer& layer : layers) {
    const Bounds bounds = Resources::LoadOrThrow<Sprite>(layer.sprite)->GetBounds().Transformed(layer.pose);
    // Seeded from the first layer, because a box that began at the origin would stretch to include
    // it.
    if (!all) all = bounds;
    all->Encapsulate(bounds);
  }
  return all.value();
}

}  // namespace bake
