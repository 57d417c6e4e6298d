/*
 * Dresses Kim in known skins, then adds or pulls off pieces and compares what she still wears with
 * what lies loose in the level. The two sides come from different places: Wears looks in the saved
 * avatar data, LooseClothes in the list of level items, so a piece that comes off must leave the
 * one and normally turn up in the other. The drag tests depend on where a finger lands: near y =
 * -0.1 it takes the hat, near y = -2.3 the wearer herself. A last test checks the table from
 * categories to clothing slots without a level.
 */
#include "character_test.h"
#include "engine/core/strings.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/utils/skin_names.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"
#include "game/level/scene_data/level_scene_maps.h"

namespace {

using namespace game;
using testing::UnorderedElementsAreArray;
using Skins = std::vector<std::string>;

class LevelCharacterClothingTest : public CharacterTest {
 protected:
  // The category is derived from the skin name, and value() does not let a name without a category
  // through, so a mistyped skin stops the test here.
  static Garment MakeGarment(const std::string& skin) {
    return {WenzoUtils::TryGetCategoryTypeFromSkinName(skin).value(), skin};
  }

  // The pieces go on in the given order and can push each other off. For {shirt, dress} the dress
  // has already displaced the shirt, and because of the false no loose shirt is left behind, which
  // is why the table below expects only the dress to be thrown.
  static void DressOnlyIn(const Skins& skins) {
    Kim().GetMyAvatarSpineSkinsManager().RemoveAllSkins();
    for (const std::string& skin : skins) Kim().GetClothingHandler().PutClothing(MakeGarment(skin), false);
  }

  static bool Wears(const std::string& skin) {
    const auto& saved = AvatarSpineDataManager::TryLoadAvatarSpineData(kKim)->SkinsData;
    return std::ranges::find(saved, skin, &SkinData::SkinName) != saved.end();
  }

  // Filters a copy, so the game's own list keeps its other items, and callers can destroy items
  // while they loop over the result.
  static std::vector<Ref<LevelItem>> LooseClothes() {
    std::vector<Ref<LevelItem>> items = LevelItem::LevelItemListIncludeInactive;
    std::erase_if(items, [](const auto& item) { return !item.template Is<LevelClothingItem>(); });
    return items;
  }
};

TEST_F(LevelCharacterClothingTest, ANewPieceThrowsWhatIsInItsWay) {
  const std::string shirt = "Shirt_Casual/4", pants = "Bottom_Casual/2_Color", jacket = "Jacket_Casual/2_Color",
                    dress = "Onepiece_Casual/1_Color";
  // A new shirt throws the old shirt and the jacket but spares the pants, and a dress throws all
  // three. Pants put on over a dress and jacket throw the dress alone, and a hat throws nothing.
  const struct {
    Skins worn;
    std::string put;
    Skins thrown;
  } cases[] = {
      {{shirt, pants, jacket}, "Shirt_Casual/5", {shirt, jacket}},
      {{shirt, pants, jacket}, dress, {shirt, pants, jacket}},
      {{dress, jacket}, shirt, {dress, jacket}},
      {{dress, jacket}, pants, {dress}},
      {{shirt, dress}, "Shirt_Casual/5", {dress}},
      {{shirt, jacket}, "Hat_A/2", {}},
  };
  EnterWithKim();
  for (const auto& [worn, put, thrown] : cases) {
    SCOPED_TRACE(put + " over " + Join(worn, ", "));
    DressOnlyIn(worn);
    Kim().GetClothingHandler().PutClothing(MakeGarment(put));
    Settle();

    Skins loose;
    // Loose pieces are destroyed as they are noted, since the level is shared by all cases and
    // leftovers would be counted in the next one.
    for (const Ref<LevelItem>& item : LooseClothes()) {
      loose.push_back(item.As<LevelClothingItem>()->GetSkinName());
      LevelUtils::DestroyLevelItem(item, false);
    }
    Step();
    EXPECT_THAT(loose, UnorderedElementsAreArray(thrown));
    EXPECT_TRUE(Wears(put));
    for (const std::string& skin : thrown) EXPECT_FALSE(Wears(skin)) << skin;
  }
}

TEST_F(LevelCharacterClothingTest, AHatGoesOnAtTheHeadAndIsPulledOffThere) {
  EnterWithKim();
  DressOnlyIn({});
  const Garment hat = MakeGarment("Hat_A/2");
  // Same item and same garment as in the second try: only the distance to the head differs, so the
  // position alone decides.
  EXPECT_FALSE(Hands().TryPutClothing(*Item("Block"), hat));
  Find("Block")->SetPosition({0, -0.5f});
  EXPECT_TRUE(Hands().TryPutClothing(*Item("Block"), hat));
  // The block sits at (0, -0.5), close to where the drag begins, and must be gone so that the
  // finger gets the hat.
  LevelUtils::DestroyLevelItem(Item("Block"), false);

  Play("drag @0,-0.1 @4,0");
  Settle();
  EXPECT_FALSE(Wears(hat.skinName));
  // Kim has not moved, so the drag took the hat and not her.
  EXPECT_THAT(Kim().GetObject().GetPosition(), IsNear({0, kFloorY}));
  ASSERT_EQ(Count(LooseClothes()), 1);
  EXPECT_NEAR(LooseClothes()[0]->GetObject().GetPosition().x, 4, 0.5f);
}

TEST_F(LevelCharacterClothingTest, ASecondFingerOnTheWearerDoesNotEndTheDragOfItsHat) {
  EnterWithKim();
  DressOnlyIn({"Hat_A/2"});
  Press(Target::InWorld({0, -0.1f}));
  Move(Target::InWorld({0.3f, -0.1f}));
  Move(Target::InWorld({4, 1}));
  // The trailing 1 is the second finger. It presses on the body, which would carry Kim off if she
  // could be dragged now.
  Play("drag @0,-2.3 @-2,-1 1");
  ASSERT_EQ(Count(LooseClothes()), 1);
  EXPECT_TRUE(LooseClothes()[0]->IsDragging());
  EXPECT_FALSE(Kim().IsDragging());
  Release();
  Settle();
}

TEST_F(LevelCharacterClothingTest, ASecondFingerOnACarriedWearerTakesItOverAndOnlyItsReleaseDropsIt) {
  EnterWithKim();
  DressOnlyIn({"Hat_A/2"});
  Press(Target::InWorld({0, -2.3f}), 0);
  Move(Target::InWorld({0.3f, -2.3f}), 0);
  ASSERT_TRUE(Kim().IsDragging());
  // Kim has followed the first finger by 0.3, so the second one aims at x = 0.3 to hit her.
  Press(Target::InWorld({0.3f, -2}), 1);
  Move(Target::InWorld({0.6f, -2}), 1);
  Move(Target::InWorld({4, -1}), 1);
  Step(5);
  EXPECT_GT(Kim().GetObject().GetPosition().x, 2) << "the wearer goes with the finger that took it last";

  // The first finger no longer holds her, so lifting it must change nothing; only the second one's
  // release ends the drag.
  Release(0);
  EXPECT_TRUE(Kim().IsDragging());
  Release(1);
  EXPECT_FALSE(Kim().IsDragging());
  Settle();
  EXPECT_GT(Kim().GetObject().GetPosition().x, 2);
  EXPECT_EQ(Count(LooseClothes()), 0);
  EXPECT_TRUE(Wears(MakeGarment("Hat_A/2").skinName));
}

TEST_F(LevelCharacterClothingTest, ASecondFingerPullsTheHatOffACarriedWearerAndEachLetsGoOfItsOwn) {
  EnterWithKim();
  DressOnlyIn({"Hat_A/2"});
  Press(Target::InWorld({0, -2.3f}), 0);
  Move(Target::InWorld({0.3f, -2.3f}), 0);
  // At head height, and shifted by the 0.3 that the wearer has already moved with the first
  // finger.
  Press(Target::InWorld({0.3f, -0.1f}), 1);
  Move(Target::InWorld({0.6f, -0.1f}), 1);
  Move(Target::InWorld({4, 1}), 1);
  Step(5);
  ASSERT_EQ(Count(LooseClothes()), 1);
  EXPECT_GT(LooseClothes()[0]->GetObject().GetPosition().x, 2);
  EXPECT_LT(Kim().GetObject().GetPosition().x, 1) << "the wearer stays with its own finger";

  Release(0);
  EXPECT_FALSE(Kim().IsDragging());
  EXPECT_TRUE(LooseClothes()[0]->IsDragging());
  Release(1);
  Settle();
  EXPECT_FALSE(LooseClothes()[0]->IsDragging());
  EXPECT_FALSE(Wears(MakeGarment("Hat_A/2").skinName));
}

TEST_F(LevelCharacterClothingTest, ALostPieceThatTheMakerLacksComesBackOnceToItsShop) {
  const std::string room = "Level_Fashionshop_L2";
  AddFile("text/PremadeData/MakerIncludedSkinsJson.json", "[]");
  Relaunch();
  GoTo(room);
  // Counted before the piece is put on the restore list, as the room may have loose clothes of its
  // own.
  const int before = Count(LooseClothes());
  AvatarSpineDataManager::AddSkinToMakerExcludedRestoreListIfNeeded(
      LevelSceneClothingMap::GetClothings(room).begin()->first);

  // The first visit brings the piece back; the second must show the same count, before + 1, and
  // not a further copy.
  for (int visit = 0; visit < 2; ++visit) {
    Revisit();
    Settle();
    EXPECT_EQ(Count(LooseClothes()), before + 1);
  }
}

TEST_F(LevelCharacterClothingTest, AHatThatHasNoItemComesOffWithNothingToCarry) {
  EnterWithKim();
  DressOnlyIn({"Hat_A/2"});
  // Cleared only after dressing, so the hat is worn as usual and the lookup fails when it is
  // pulled off. The hat must still leave the saved data, with an error naming the skin and no
  // loose item.
  LevelClothingUtils::GetClothingMap().items.clear();
  Play("drag @0,-0.1 @4,0");
  Settle();
  ExpectError("skinName[Hat_A/2]");
  EXPECT_FALSE(Wears("Hat_A/2"));
  EXPECT_THAT(LooseClothes(), testing::IsEmpty());
  EXPECT_THAT(Kim().GetObject().GetPosition(), IsNear({0, kFloorY}));
}

TEST(ClothingTypeTest, CategoriesFillTheirSlots) {
  using enum CategoryType;
  // Similar names do not imply the same slot: Legs_Socks fills one while Legs does not, and a
  // jacket has none even though other pieces can throw it.
  const std::pair<CategoryType, ClothingType> cases[] = {
      {Hat_D, ClothingType::Hat},   {Bottom_Jobs, ClothingType::Pants},         {Jacket_Jobs, ClothingType::None},
      {Legs, ClothingType::None},   {Legs_Socks, ClothingType::Socks},          {Hair_Back, ClothingType::None},
      {Shirt, ClothingType::Shirt}, {Accessories_Body_Feet, ClothingType::None}};
  for (const auto& [category, slot] : cases)
    EXPECT_EQ(GetLevelClothingType(category), slot) << fmt::format("{}", category);
}

}  // namespace
