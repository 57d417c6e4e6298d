#include "bake/art/avatar_collage.h"
#include "bake/baker.h"
#include "engine/skeleton/figure.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/utils/skin_names.h"

namespace bake {
namespace {

using namespace game;

constexpr std::string_view kFolder = "AvatarMaker/Thumbs/";
constexpr Vector2Int kBigThumb{240, 240};
constexpr Vector2Int kSmallThumb{164, 164};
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

Bounds ViewOf(const std::vector<Collage::Layer>& layers, Vector2Int thumbSize) {
  const Bounds all = BoundsOf(layers);
  return Bounds::FromSize(all.center, Max(all.GetSize(), Vector2(thumbSize) / kMostZoom));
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
  thumb.layers = PoseAvatar(rig, outfit, {.bone = setting.bone});
  const bool isSmall = category == CategoryType::Mouth || GetParentCategory(category) == CategoryType::Accessories;
  thumb.size = isSmall ? kSmallThumb : kBigThumb;
  thumb.view = ViewOf(thumb.layers, thumb.size);
  return thumb;
}

/// A new avatar at each size, standing on one line. The numbers in their names keep them in order.
std::vector<Collage> SizeThumbs(const Shared<Rig>& rig) {
  const auto layers = PoseAvatar(rig, AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType());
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
