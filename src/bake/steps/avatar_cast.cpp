/*
 * Reads each cast.json under avatars/ and writes the premade characters and the skins on offer as
 * two JSON texts. The source becomes a Cast, whose members Dress flattens into lists of coloured
 * skins by way of Wear. CategoryOf decides where a skin belongs, both for dressing and for the
 * maker's list. A wrong tone, an unknown skin or a bad id throws a DataError, and as the
 * characters are listed before the first write, neither file is then written for that cast.
 */
#include "bake/baker.h"
#include "engine/skeleton/rig.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/core/utils/skin_names.h"

namespace bake {
namespace {

using namespace game;

// The order is that of a member's tone: tone[0] colours Skin, tone[1] Body_Shadow and tone[2]
// Ear_Shadow. Reordering this array would recolour the casts already written.
constexpr CategoryType kTonedCategories[] = {CategoryType::Skin, CategoryType::Body_Shadow, CategoryType::Ear_Shadow};

/// A premade character as a designer writes it.
struct CastMember {
  int id = 0;
  CharacterSizeType size = CharacterSizeType::Big;
  bool inPhone = true;
  std::vector<Color> tone;
  /// Each with no colour, one, or the top and the bottom of a gradient.
  OrderedMap<std::string, std::vector<Color>> skins;

  ENGINE_RECORD(CastMember, id, size, inPhone, tone, skins);
};

struct Cast {
  std::vector<std::string> notInMaker;
  std::vector<CastMember> characters;

  ENGINE_RECORD(Cast, notInMaker, characters);
};

const AvatarSpineSkinsManager::SkinNames& DefaultSkins() {
  return AvatarSpineSkinsManager::GetDefaultSkinNamesByCategoryType();
}

std::optional<CategoryType> CategoryOf(const std::string& skin) {
  // An exact match with a default skin wins; only other names are sorted by what the name itself
  // tells. The result is empty when neither way finds a category.
  for (const auto& [category, name] : DefaultSkins()) {
    if (name == skin) return category;
  }
  return WenzoUtils::TryGetCategoryTypeFromSkinName(skin, false);
}

SkinData Wear(const Rig& rig, const std::string& skin, const std::vector<Color>& colors) {
  const std::optional<CategoryType> category = CategoryOf(skin);
  if (!category || !rig.FindSkin(skin)) throw DataError(fmt::format("an avatar cannot wear \"{}\"", skin));
  // White stands for no colour given. With one colour, front() and back() are the same element, so
  // top and bottom match; with two they make the gradient.
  if (colors.empty()) return {*category, skin, Color::White(), Color::White()};
  return {*category, skin, colors.front(), colors.back()};
}

AvatarSpineData Dress(const Rig& rig, const CastMember& member) {
  if (member.tone.size() != std::size(kTonedCategories)) {
    throw DataError(fmt::format("the tone of {} needs three colours", member.id));
  }
  AvatarSpineData data{member.id, {}, member.size, {member.inPhone}};
  for (size_t i = 0; i < member.tone.size(); ++i) {
    data.SkinsData.push_back(Wear(rig, DefaultSkins().At(kTonedCategories[i]), {member.tone[i]}));
  }
  // The default Misc skin is put on every character, uncoloured. The member's own skins are
  // appended after it and replace nothing that is already in the list.
  data.SkinsData.push_back(Wear(rig, DefaultSkins().At(CategoryType::Misc), {}));
  for (const auto& [skin, colors] : member.skins) data.SkinsData.push_back(Wear(rig, skin, colors));
  return data;
}

PremadeAvatarSpineDataList ListCharacters(const Rig& rig, const Cast& cast) {
  PremadeAvatarSpineDataList list;
  std::set<int> ids;
  for (const CastMember& member : cast.characters) {
    // The id joins the set only if it counts as premade. A second member with the same id makes
    // insert() report false, which ends the bake of this cast.
    if (!AvatarSpineDataManager::IsPremadeID(member.id) || !ids.insert(member.id).second) {
      throw DataError(fmt::format("{} is not a free id for a premade character", member.id));
    }
    list.AvatarSpineDatas.push_back(Dress(rig, member));
  }
  return list;
}

std::vector<std::string> ListMakerSkins(const Rig& rig, const Cast& cast) {
  std::vector<std::string> names;
  for (const auto& [name, skin] : rig.GetSkins()) {
    // A skin without a category is left out silently here, while Wear throws for one.
    if (CategoryOf(name) && !Contains(cast.notInMaker, name)) names.push_back(name);
  }
  return names;
}

/// Turns the cast into what the game reads: whole records, and the list of what the avatar maker offers.
void BakeCast(Baker& baker) {
  baker.ForEachSource("avatars/", "cast.json", [&](const std::string& path) {
    const Cast cast = DataDocument::FromFile(baker.ReadSource(path), path).GetRoot().As<Cast>();
    const Shared<Rig> rig = Resources::LoadOrThrow<Rig>("Avatar");
    baker.Write("text/PremadeData/PremadeCharactersJson.json", ToJson(ListCharacters(*rig, cast)));
    baker.Write("text/PremadeData/MakerIncludedSkinsJson.json", ToJson(ListMakerSkins(*rig, cast)));
  });
}

const Step kStep("avatar cast", Stage::Draw, &BakeCast);

}  // namespace
}  // namespace bake
