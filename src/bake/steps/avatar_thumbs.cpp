#include "bake/art/generated_sprites.h"
#include "bake/baker.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_color.h"
#include "game/core/utils/skin_names.h"

namespace bake {
namespace {

using namespace game;
using Outfit = AvatarSpineSkinsManager::SkinNames;

constexpr std::string_view kFolder = "AvatarMaker/Thumbs/";
constexpr Vector2Int kBigThumb{240, 240};
constexpr Vector2Int kSmallThumb{164, 164};
/// A collage can only multiply. On the mid grey of hair this gives the brown of a new avatar.
constexpr Color kHairTint{1, 0.72f, 0.5f};
/// So that small things are not blown up until they blur, in pixels to the world unit.
constexpr float kMostZoom = 220;

/// What a thumbnail shows around its skin, so that a child can tell what it is.
struct Setting {
  std::vector<CategoryType> company;
  /// Only this bone and those below it are drawn.
  std::string_view bone = "root";
};

Setting SettingOf(CategoryType category) {
  using enum CategoryType;
  const std::vector<CategoryType> face{CategoryType::Skin, Body_Shadow, Ear_Shadow, Eyes, Mouth, Hair_Front};
  switch (category) {
    case Eyebrows: return {{Eyes}};
    case Accessories_Body_Bracelets:
    case Accessories_Body_Gloves: return {{CategoryType::Skin}, "Arm_L_2"};
    case Accessories_Body_Feet: return {{CategoryType::Skin}, "Leg_L2"};
    case Accessories_Face_General:
    case Accessories_Face_Glasses:
    case Accessories_Face_Piercing:
    case Face_Cheeks:
    case Face_Complexion: return {face, "Head"};
    default: break;
  }
  const CategoryType parent = GetParentCategory(category);
  return parent == Hair || parent == Hat ? Setting{face, "Head"} : Setting{};
}

std::string_view PaletteOf(CategoryType category) {
  if (category == CategoryType::Eyebrows) return "Eyebrows";
  const std::array madeUp{CategoryType::Mouth, CategoryType::Face_Cheeks, CategoryType::Face_Complexion};
  return Contains(madeUp, category) ? "Makeup" : "Clothes";
}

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
  return swatches.at(pick % (swatches.size() * 3 / 4)).FirstColor;
}

std::vector<Collage::Layer> Pose(const Shared<Rig>& rig, const Outfit& outfit, std::string_view boneName) {
  std::vector<std::string> skins;
  std::map<const Attachment*, Color> tints;
  const auto wear = [&](CategoryType category, const std::string& name) {
    const Shared<const Skin> skin = rig->FindSkin(name);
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

  const int top = rig->FindBone(boneName).value();
  std::vector<int> bones = rig->GetBonesBelow(top);
  bones.push_back(top);
  std::vector<Collage::Layer> layers;
  for (const auto& [attachment, matrix, color] : Figure::ListPosedSprites(rig, skins)) {
    if (!Contains(bones, rig->GetSlots().at(attachment->slot).bone)) continue;
    layers.push_back({attachment->spriteName, matrix, color * tints.at(attachment.get())});
  }
  return layers;
}

Bounds ViewOf(const std::vector<Collage::Layer>& layers, Vector2Int thumbSize) {
  std::optional<Bounds> all;
  for (const Collage::Layer& layer : layers) {
    const Bounds bounds = Resources::LoadOrThrow<Sprite>(layer.sprite)->GetBounds().Transformed(layer.pose);
    if (!all) all = bounds;
    all->Encapsulate(bounds);
  }
  return Bounds::FromSize(all.value().center, Max(all->GetSize(), Vector2(thumbSize) / kMostZoom));
}

Collage SkinThumb(const Shared<Rig>& rig, CategoryType category, const std::string& skin) {
  const Setting setting = SettingOf(category);
  Outfit outfit;
  for (const CategoryType other : setting.company) {
    outfit[other] = AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType().At(other);
  }
  outfit[category] = skin;

  Collage thumb;
  thumb.id = skin.substr(skin.find('/') + 1) + "_thumb";
  thumb.layers = Pose(rig, outfit, setting.bone);
  const bool isSmall = category == CategoryType::Mouth || GetParentCategory(category) == CategoryType::Accessories;
  thumb.size = isSmall ? kSmallThumb : kBigThumb;
  thumb.view = ViewOf(thumb.layers, thumb.size);
  return thumb;
}

/// A new avatar at each size, standing on one line. The numbers in their names keep them in order.
std::vector<Collage> SizeThumbs(const Shared<Rig>& rig) {
  const auto layers = Pose(rig, AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType(), "root");
  const Bounds figure = ViewOf(layers, kBigThumb);
  std::vector<Collage> thumbs;
  for (const CharacterSizeType size : EnumValues<CharacterSizeType>()) {
    if (size == CharacterSizeType::None) continue;
    const float scale = GetScaleFactor(size);
    thumbs.push_back({.id = fmt::format("{}_{}_thumb", static_cast<int>(size), size),
                      .layers = layers,
                      .size = kBigThumb,
                      .view = Bounds{figure.center / scale, figure.extents / scale}});
  }
  return thumbs;
}

/// The avatar maker's pictures: a sheet for each category, drawn from the skins' own art.
void DrawAvatarThumbs(Baker& baker) {
  if (baker.ListSources("rigs/Avatar/").empty()) return;
  const Shared<Rig> rig = Resources::LoadOrThrow<Rig>("Avatar");
  OrderedMap<CategoryType, std::vector<Collage>> sheets{{CategoryType::Size, SizeThumbs(rig)}};
  for (const auto& [name, skin] : rig->GetSkins()) {
    const std::optional<CategoryType> category = WenzoUtils::TryGetCategoryTypeFromSkinName(name, false);
    if (!category || !IsChangeable(*category) || name.ends_with(AvatarSpineSkinsManager::kPupilSuffix)) continue;
    sheets[*category].push_back(SkinThumb(rig, *category, name));
  }
  for (auto& [category, thumbs] : sheets) {
    AddCollageSheet(baker, fmt::format("{}{}", kFolder, category), std::move(thumbs));
  }
}

const Step kStep("avatar thumbnails", Stage::Draw, &DrawAvatarThumbs);

}  // namespace
}  // namespace bake
