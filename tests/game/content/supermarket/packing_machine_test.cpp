/*
 * Drives a packing machine that is fed by a conveyor belt and puts its finished goods on a table.
 * Goods let go over the belt join the machine's queue, are moved under its inner object while they
 * are worked, and end up in the table's drop area. The fixture builds that line in one scene, and
 * the tests then disturb it by removing, destroying or reloading goods before their turn. One test
 * gives the machine a rig without a working cycle.
 */
#include "game/content/machines/level_packing_machine.h"
#include "game/level/areas/special/level_conveyor_drop_area.h"
#include "game/level/level_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

class PackingMachineTest : public testing_support::LevelTest {
 protected:
  /// `before` holds things laid out ahead of the belt, which are set up before it.
  void EnterWithPacker(std::string_view rig = "TestPacker", std::string_view before = "") {
    // The text goes through fmt, so literal braces are doubled and the two single pairs take
    // `before` and `rig`. `before` is pasted directly ahead of the belt's entry, so when it isn't
    // empty it must end with a comma.
    Enter(fmt::format(R"({}{{"from": "Level/Areas/Conveyor", "position": [-2, -1.8]}},
        {{"name": "Packer", "position": [1.5, -1.8], "components": {{
          "SkeletonRenderer": {{"_rig": "{}"}},
          "LevelPackingMachine": {{"_conveyorDropArea": "/Conveyor/Top", "_skeletonAnimation": ".", "_itemParent": "Inside",
            "_targetDropArea": "/Table/Out"}}}},
         "children": [{{"name": "Inside", "position": [0, 0.6]}}]}},
        {{"name": "Table", "from": "Furniture/Fixed", "position": [5, -1.6], "children": [
          {{"name": "Out", "from": "Level/Areas/Surface", "shape": {{"box": [3, 0.2]}}}}]}},
        {{"name": "A", "from": "Supermarket/Goods/Jam", "position": [-7, -4]}},
        {{"name": "B", "from": "Supermarket/Goods/Soup", "position": [-8, -4]}},
        {{"name": "C", "from": "Supermarket/Goods/Milk", "position": [-9, -4]}})",
                      before, rig));
  }
  static Ref<LevelPackingMachine> Packer() { return Find<LevelPackingMachine>("Packer"); }
  // Being out is judged by the drop area that holds the item, not by its position, so an item in
  // flight to the table counts as soon as that area is its current one.
  static bool IsOut(std::string_view name) {
    return Item(name)->GetCurrentDropArea() == Find<LevelDropArea>("Table/Out");
  }
};

TEST_F(PackingMachineTest, ItemsFromTheBeltAreWorkedOneAfterAnotherInTheOrderTheyCame) {
  EnterWithPacker();
  for (const std::string_view name : {"A", "B", "C"}) LetGo(name, {-3.5f, -1.2f});
  ASSERT_TRUE(AdvanceUntil([] { return Packer()->IsInProgress(); }));
  // The item in work hangs under the machine's inner object, which is how it can be told from one
  // that still waits on the belt.
  EXPECT_EQ(Item("A")->GetObject().GetParent(), Find("Packer/Inside"));
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("A"); }));
  // Checked at the moment A arrives: had the machine worked two at once, B could be out as well.
  EXPECT_FALSE(IsOut("B"));
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("B"); }));
  EXPECT_FALSE(IsOut("C"));
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("C"); }));
  EXPECT_TRUE(Packer()->GetQueue().empty());
}

TEST_F(PackingMachineTest, OneTakenOffTheBeltWhileItWaitsIsNeverPulledIn) {
  EnterWithPacker();
  for (const std::string_view name : {"A", "B"}) LetGo(name, {-3.5f, -1.2f});
  ASSERT_TRUE(AdvanceUntil([] { return !Packer()->GetQueue().empty(); }));
  // With A in work, B is what the queue holds. Dropping B on the floor has to empty the queue at
  // once, as no time passes before the check.
  Drop("B", {-6, -4});
  EXPECT_TRUE(Packer()->GetQueue().empty());
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("A"); }));
  // The extra time would let B come out if the machine still remembered it.
  Advance(4s);
  EXPECT_FALSE(IsOut("B"));
  EXPECT_FALSE(Packer()->IsInProgress());
}

TEST_F(PackingMachineTest, OneDestroyedWhileItWaitsGivesItsTurnToTheNext) {
  EnterWithPacker();
  for (const std::string_view name : {"A", "B", "C"}) LetGo(name, {-3.5f, -1.2f});
  // Waiting for two in the queue makes sure B is destroyed while it is still due and has C behind
  // it.
  ASSERT_TRUE(AdvanceUntil([] { return Packer()->GetQueue().size() == 2; }));
  LevelUtils::DestroyLevelItem(Item("B"), false);
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("A"); }));
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("C"); }));
}

TEST_F(PackingMachineTest, OneStillFallingOntoTheBeltWhenTheGameQuitsIsWorkedOnceItLands) {
  EnterWithPacker("TestPacker", R"({"name": "Early", "from": "Supermarket/Goods/Jam", "position": [-6, -4]},)");
  LetGo("Early", {-3.5f, 2.5f});
  // The item becomes a child of the belt while it is still in the air. The next check that it is
  // moving proves the reload happens before it lands.
  ASSERT_TRUE(AdvanceUntil([] { return Find("Early")->IsChildOf(*Find("Conveyor/Top")); }));
  ASSERT_TRUE(Item("Early")->IsMoving());
  Revisit();
  ASSERT_TRUE(AdvanceUntil([] { return IsOut("Early"); }));
}

TEST_F(PackingMachineTest, WithoutItsWorkingCycleItTakesNothingIn) {
  EnterWithPacker("CakeMachine");
  LetGo("A", {-3.5f, -1.2f});
  Advance(6s);
  // The missing animation is reported exactly once, although six seconds pass with an item on the
  // belt.
  EXPECT_EQ(ExpectError("No [work_loop] animation on [Packer]"), 1);
  EXPECT_FALSE(Packer()->IsInProgress());
  EXPECT_NE(Item("A")->GetObject().GetParent(), Find("Packer/Inside"));
  EXPECT_EQ(Item("A")->GetCurrentDropArea(), Find<LevelDropArea>("Conveyor/Top"));
}

}  // namespace
}  // namespace game
