/*
 * Dresses and undresses a mannequin and checks what it wears, what lies loose and what survives a
 * revisit. Clothes are dropped over the body or the head, and the skins manager on the figure
 * tells which skins are worn. A worn piece stops being a loose item and becomes one again when
 * replaced or pulled off, so the tests look at both sides.
 */
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/content/mannequin/level_mannequin.h"
#include "game/world/map/world_reset.h"
#include "support/level_test.h"

namespace game {
namespace {

// The mannequin stands at y = -3.5, so these points lie 0.6 and 2.1 above its origin, one for each
// part that takes clothes.
constexpr Vector2 kOverBody{0, -2.9f};
constexpr Vector2 kOverHead{0, -1.4f};

class MannequinTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Mannequin", "from": "Fashion/Mannequin", "position": [0, -3.5],
               "components": {"LevelMannequin": {"_characterId": 300001}}},
      {"name": "Tee", "from": "Level/ClothesPrefabs/Clothing_Shirt", "position": [-3, -4.6],
       "components": {"LevelHangableClothingItem": {"_skinName": "Shirt_Casual/4"}}},
      {"name": "Sweater", "from": "Level/ClothesPrefabs/Clothing_Shirt", "position": [3, -4.6],
       "components": {"LevelHangableClothingItem": {"_skinName": "Shirt_Casual/3_Color", "_startColor": [1, 0, 0, 1]}}},
      {"name": "Cap", "from": "Level/ClothesPrefabs/Clothing_Hat", "position": [5, -4.8],
       "components": {"LevelHangableClothingItem": {"_skinName": "Hat_A/2"}}})");
  }

  static AvatarSpineSkinsManager& Figure() { return *Find<AvatarSpineSkinsManager>("Mannequin/Figure"); }
  static std::vector<std::string> Worn() {
    std::vector<std::string> names;
    for (const auto& [category, name] : Figure().GetSkinNameByCategoryType()) names.push_back(name);
    return names;
  }
  static bool Wears(std::string_view skin) { return Contains(Worn(), std::string(skin)); }
  // Inactive items count too, so a piece that was merely hidden when put on would still be found.
  static int CountLoose(std::string_view skin) {
    int count = 0;
    for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
      const auto piece = item.As<LevelClothingItem>();
      if (piece && piece->GetSkinName() == skin) ++count;
    }
    return count;
  }
};

TEST_F(MannequinTest, ItStartsBareWearsWhatIsDroppedOnItAndKeepsItAfterARelaunch) {
  // Bare still means one skin, the mannequin's own body, so the list is never expected to be
  // empty.
  EXPECT_THAT(Worn(), testing::ElementsAre("Mannequin/Mannequin"));
  Drop("Tee", kOverBody);
  EXPECT_TRUE(Wears("Shirt_Casual/4"));
  EXPECT_EQ(CountLoose("Shirt_Casual/4"), 0);
  Revisit();
  EXPECT_TRUE(Wears("Shirt_Casual/4"));
  EXPECT_TRUE(Wears("Mannequin/Mannequin"));

  // The next shirt throws the first one off, as a loose piece, and keeps its own colour.
  Drop("Sweater", kOverBody);
  EXPECT_TRUE(Wears("Shirt_Casual/3_Color"));
  EXPECT_FALSE(Wears("Shirt_Casual/4"));
  EXPECT_EQ(CountLoose("Shirt_Casual/4"), 1);
  EXPECT_EQ(Figure().TryGetSkinColor(CategoryType::Shirt_Casual)->a, Color(1, 0, 0));
}

TEST_F(MannequinTest, EachPartTakesAndGivesOnlyItsOwnKinds) {
  Drop("Tee", kOverBody);
  Drop("Cap", kOverHead);
  // The sweater is a valid piece in the wrong place: the head must refuse it and leave the cap and
  // shirt as they are.
  Drop("Sweater", kOverHead);
  EXPECT_FALSE(Wears("Shirt_Casual/3_Color"));
  ASSERT_TRUE(Wears("Hat_A/2"));
  ASSERT_TRUE(Wears("Shirt_Casual/4"));

  // Dragging from the head pulls off the hat alone, and the shirt on the body stays.
  Drag("Mannequin/Head", Target::InWorld({4, -3.5f}));
  Settle();
  EXPECT_FALSE(Wears("Hat_A/2"));
  EXPECT_TRUE(Wears("Shirt_Casual/4"));
  EXPECT_EQ(CountLoose("Hat_A/2"), 1);
  Revisit();
  EXPECT_FALSE(Wears("Hat_A/2"));
}

TEST_F(MannequinTest, ALevelWithoutItsSaveFindsItBareAgain) {
  Drop("Tee", kOverBody);
  // The world is reset from the empty scene, between leaving the level and entering it again, so
  // the second entry finds no saved clothes.
  GoTo(kEmptyScene);
  WorldResetManager::ResetWorldData();
  GoTo(kLevel);
  EXPECT_FALSE(Wears("Shirt_Casual/4"));
  EXPECT_THAT(Worn(), testing::ElementsAre("Mannequin/Mannequin"));
}

}  // namespace
}  // namespace game
