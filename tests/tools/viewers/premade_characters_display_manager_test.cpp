/*
 * Steps through the shipped characters with the viewer's buttons and checks the counter, the label
 * and the skins worn against the premade list. The first test uses the shipped data and goes
 * around both ends; the second swaps in an empty list and relaunches, so that the scene loads
 * without characters.
 */
#include "tools/viewers/premade_characters_display_manager.h"

#include "engine/ui/text.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "support/app_test.h"

namespace tools {
namespace {

class PremadeCharactersDisplayTest : public AppTest {
 protected:
  static PremadeCharactersDisplayManager& Display() { return *PremadeCharactersDisplayManager::Instance; }
  static std::string ShownID() { return Find<Text>("Canvas/ID/Label")->GetText(); }
};

TEST_F(PremadeCharactersDisplayTest, StepsThroughTheShippedCharactersAroundTheEnds) {
  LoadScene("PremadeCharactersDisplay");
  const std::vector<AvatarSpineData>& shipped =
      AvatarSpineDataManager::TryLoadPremadeListFromResources()->AvatarSpineDatas;
  // Two characters are the least with which the last differs from the first and index 1 exists.
  ASSERT_GE(shipped.size(), 2u);
  const int last = Count(shipped) - 1;
  // This value is the highest index and not the count, so an empty list gives -1.
  EXPECT_EQ(Display().GetMaxNumberOfPremadeCharacters(), last);
  EXPECT_EQ(ShownID(), fmt::format("ID: {}", shipped[0].ID));

  Display().PreviousButton();
  EXPECT_EQ(Display().GetCharacterCounter(), last);
  EXPECT_EQ(ShownID(), fmt::format("ID: {}", shipped[last].ID));
  const auto& avatar = *Find<AvatarSpineSkinsManager>("Avatar");
  for (const SkinData& skin : shipped[last].SkinsData) {
    EXPECT_TRUE(avatar.IsSkinActive(skin.CategoryType, skin.SkinName)) << skin.SkinName;
  }
  Display().NextButton();
  EXPECT_EQ(Display().GetCharacterCounter(), 0);
  Display().NextButton();
  EXPECT_EQ(ShownID(), fmt::format("ID: {}", shipped[1].ID));

  // The counter is at 1 by now, and editing hands that character's ID to the avatar maker.
  Display().EditPremadeCharacter();
  EXPECT_EQ(*AvatarMakerManager::CurrentCharacterID, shipped[1].ID);
}

TEST_F(PremadeCharactersDisplayTest, WithoutCharactersItShowsNothingAndStaysAtTheFirst) {
  AddFile("text/PremadeData/PremadeCharactersJson.json", R"({ "AvatarSpineDatas": [] })");
  Relaunch();
  LoadScene("PremadeCharactersDisplay");
  ExpectError("No premade characters found");
  EXPECT_EQ(Display().GetMaxNumberOfPremadeCharacters(), -1);
  Step();
  // A search without Include::Inactive skips inactive objects, so hiding them is enough.
  for (const std::string_view object : {"Avatar", "Canvas/ID", "Canvas/Previous", "Canvas/Next"}) {
    EXPECT_FALSE(Scenes::FindObject(object)) << object;
  }
  Display().NextButton();
  EXPECT_EQ(Display().GetCharacterCounter(), 0);
  Display().PreviousButton();
  EXPECT_EQ(Display().GetCharacterCounter(), 0);
  // One error for each button press; the one from loading was claimed above.
  EXPECT_EQ(ExpectError("No premade characters found"), 2);
}

}  // namespace
}  // namespace tools
