/*
 * Loads the skin tester's scene and checks how it finds its items, shows them in turn on a figure
 * and gives way to the mouse wheel. The tester and the skeleton renderer sit on the same
 * "Character" object, so a test drives the first and reads the result from the second, by its
 * slots and material overrides.
 */
#include "tools/viewers/sut_system_tester.h"

#include "engine/input/input.h"
#include "engine/input/input_state.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "engine/ui/text.h"
#include "support/app_test.h"

namespace tools {
namespace {

using ::testing::ElementsAre;

class SUTSystemTesterTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    LoadScene("SkinSwapTester");
  }

  static SUTSystemTester& Tester() { return *Find<SUTSystemTester>("Character"); }
  static SkeletonRenderer& Figure() { return *Find<SkeletonRenderer>("Character"); }

  // A missing item is reported and returned as a negative index, so it must not be used to read
  // the list.
  static int ItemIndex(std::string_view item) {
    const int index = IndexOf(Tester().GetItems(), std::string(item));
    EXPECT_GE(index, 0) << item << " is not among the items";
    return index;
  }

  /// Whether the figure wears a picture in the slot.
  static bool Wears(std::string_view slot) {
    // A slot that the rig does not have counts as bare, just like one without a "main" attachment.
    const std::optional<int> index = Figure().GetRig()->FindSlot(slot);
    return index && Figure().GetSkin()->Find(*index, "main");
  }

  /// The texture that the figure shows in place of the template's picture.
  static std::string ShownTexture(std::string_view templateName) {
    // Overrides are keyed by the template's own material, taken here from its first attachment.
    // Without an override the result is an empty string.
    const Shared<Material> source = Figure().FindSkin(templateName)->GetAttachments().front()->GetMaterial();
    const Shared<Material>* shown = Figure().GetMaterialOverrides().Find(source);
    return shown ? (*shown)->GetTexture()->GetName() : "";
  }

  static std::string ShownKey() { return Find<Text>("Canvas/ItemKey/Label")->GetText(); }

  void TurnWheel(float notches) {
    Input::Feed().TurnWheel({0, notches});
    Step(2);
  }
};

TEST(SUTSystemTesterItems, AreTheFoldersWithADigitByTheLastNameOfTheirPathWhateverItsSeparator) {
  const std::vector<std::string> folders = {
      "Shirt",      "Shirt/Shirt_Casual", "Shirt/Shirt_Casual/Shirt_Casual_2_Color", "Shirt\\Shirt_Jobs\\Shirt_Jobs_1",
      "Hat\\Hat_1", "Hat/Hat_1"};
  // Six folders give three keys: "Shirt" and "Shirt_Casual" have no digit, and the two spellings
  // of Hat_1 become one. The keys come out sorted.
  EXPECT_THAT(SUTSystemTester::FindItemKeys(folders), ElementsAre("Hat_1", "Shirt_Casual_2_Color", "Shirt_Jobs_1"));
}

TEST_F(SUTSystemTesterTest, ShowsEachShippedItemInTurnOnTheBareFigure) {
  EXPECT_TRUE(Wears("Torso"));
  EXPECT_FALSE(Wears("Shirt"));
  // Called only for the check inside it, that the item is there.
  for (const std::string_view item : {"Shirt_Casual_1", "Shirt_Casual_2_Color", "Shirt_Special_3"}) ItemIndex(item);

  // Items change once a second, and the extra 0.1 s keeps the checks clear of the moment of
  // change.
  Advance(1.1s);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), 0);
  EXPECT_EQ(ShownKey(), Tester().GetItems()[0]);
  EXPECT_TRUE(Wears("Shirt"));
  EXPECT_TRUE(WasLogged(Tester().GetItems()[0]));
  Advance(1s);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), 1);
}

TEST_F(SUTSystemTesterTest, TheWheelStepsThroughTheItemsAroundTheEndsAndStopsTheTurns) {
  Advance(1.1s);
  const int last = Count(Tester().GetItems()) - 1;
  TurnWheel(-1);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), last);
  EXPECT_EQ(ShownKey(), Tester().GetItems()[last]);
  TurnWheel(1);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), 0);
  // Two notches in one turn still move by one item, from 0 to 1.
  TurnWheel(2);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), 1);
  // Long enough for three turns, had the timer gone on.
  Advance(3s);
  EXPECT_EQ(Tester().GetCurrentItemIndex(), 1) << "the wheel has taken over";
}

TEST_F(SUTSystemTesterTest, ANewItemTakesOffAllThatTheOneBeforePutOn) {
  Tester().SetClothing(ItemIndex("Shirt_Formal_1"));
  EXPECT_TRUE(Wears("Cuff_L"));
  EXPECT_TRUE(Wears("Sleeve_R"));
  EXPECT_EQ(ShownTexture("Templates/Sleeve_R"), "Sleeve_R");

  // This item has a shirt but no cuffs or sleeves, so any still worn would be left over from the
  // formal one.
  Tester().SetClothing(ItemIndex("Shirt_Special_3"));
  EXPECT_TRUE(Wears("Shirt"));
  for (const std::string_view slot : {"Cuff_L", "Cuff_R", "Sleeve_L", "Sleeve_R"}) EXPECT_FALSE(Wears(slot)) << slot;
  EXPECT_TRUE(Wears("Torso")) << "the figure keeps its body";

  Tester().SetClothing(ItemIndex("Shirt_Casual_2_Color"));
  EXPECT_TRUE(Wears("Sleeve_L"));
  EXPECT_FALSE(Wears("Cuff_L"));
}

}  // namespace
}  // namespace tools
