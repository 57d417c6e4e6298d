/*
 * Checks when dragged tools enter and leave their targets, using small test components that write
 * "+name" and "-name" into a shared journal. EnterWith() sets up two overlapping targets, A and B,
 * and a tool whose components vary by test. A test moves the tool and calls Take(), which returns
 * the entries since the last call and empties the journal, so the order of entries is checked as
 * well. The last two tests do the same kind of drag with a card reader and with pencils on paper.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/behaviours/drag_actions/level_drag_action_by_tag_item_handler.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/behaviours/drag_actions/level_simple_drag_action_point_item_base.h"
#include "game/behaviours/drag_actions/tools/level_bleep_on_enter_element.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/areas/level_consumer_area_base.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

PerRun<std::vector<std::string>> journal;

// An exit can arrive after its target was destroyed, so the name is read through a reference that
// may be empty and is then given as "gone".
template <class T>
std::string NameOf(const Ref<T>& target) {
  return target ? target->GetName() : "gone";
}

// Plays two parts: a typed target, for which the tool writes the journal, and a tag target, which
// writes its own entries when a tagged tool calls it.
class TestSpot : public LevelConsumerAreaBase, public ILevelDragActionTagTarget {
  ENGINE_TYPE(TestSpot);

  void OnEnter(LevelDragActionByTagItemHandler&) override { journal.push_back("+" + GetName()); }
  void OnExit(LevelDragActionByTagItemHandler&) override { journal.push_back("-" + GetName()); }
};
REGISTER_COMPONENT(TestSpot, LevelConsumerAreaBase);

// The three switches are public so that a test can change the handler's answers in the middle of a
// drag and see when each is asked again.
class TestAddOn : public LevelDragActionItemHandlerBase<TestSpot> {
  ENGINE_TYPE(TestAddOn);

 public:
  bool isStrict = true;
  // Asked about any consumer, before its type is known. A refusal holds for the rest of the drag.
  bool acceptsCandidates = true;
  // Asked about targets of the right type while the drag runs, so turning it off makes a target
  // leave that was already entered.
  bool acceptsTargets = true;

 private:
  bool IsStrictInteractionTest() const override { return isStrict; }
  bool FilterTarget(ILevelConsumer&) override { return acceptsCandidates; }
  bool IsValidTarget(TestSpot&) override { return acceptsTargets; }
  void OnTargetEnter(TestSpot& spot) override { journal.push_back("+" + spot.GetName()); }
  void OnTargetExit(Ref<TestSpot> spot, ExitReasonType reason) override {
    journal.push_back(fmt::format("-{} {}", NameOf(spot), reason));
  }
};
REGISTER_COMPONENT(TestAddOn, LevelDragActionItemHandlerCore);

class TestOtherSpot : public LevelConsumerAreaBase {
  ENGINE_TYPE(TestOtherSpot);
};
REGISTER_COMPONENT(TestOtherSpot, LevelConsumerAreaBase);

/// Shares the tool's engine with `TestAddOn`, and so hands it targets of another type.
class TestOtherAddOn : public LevelDragActionItemHandlerBase<TestOtherSpot> {
  ENGINE_TYPE(TestOtherAddOn);

  void OnTargetEnter(TestOtherSpot& spot) override { journal.push_back("+" + spot.GetName()); }
  void OnTargetExit(Ref<TestOtherSpot> spot, ExitReasonType) override { journal.push_back("-" + NameOf(spot)); }
};
REGISTER_COMPONENT(TestOtherAddOn, LevelDragActionItemHandlerCore);

// Adds the journal to whichever base it is given, so the mop and the pencil differ only in how
// their bases choose targets. Exits carry no reason here, unlike in TestAddOn.
template <class Base>
class Noting : public Base {
  void OnTargetEnter(TestSpot& spot) override { journal.push_back("+" + spot.GetName()); }
  void OnTargetExit(Ref<TestSpot> spot) override { journal.push_back("-" + NameOf(spot)); }
};
class TestMop : public Noting<LevelSimpleDragActionItemBase<TestSpot>> {
  ENGINE_TYPE(TestMop);
};
REGISTER_COMPONENT(TestMop, LevelSimpleDragActionItemCore);
class TestPencil : public Noting<LevelSimpleDragActionPointItemBase<TestSpot>> {
  ENGINE_TYPE(TestPencil);
};
REGISTER_COMPONENT(TestPencil, LevelSimpleDragActionPointItemCore);

class DragActionTest : public LevelTest {
 protected:
  /// A reaches from x -1 to 1, and B from 0 to 2.
  void EnterWith(std::string_view toolComponents, std::string_view more = {}) {
    // The tool's components are pasted between braces, so they are passed as bare key and value
    // pairs, while the extra objects must start with a comma. A and B carry different tags, which
    // only the tagged tool looks at.
    Enter(fmt::format(R"(
      {{"name": "A", "shape": {{"box": [2, 2]}}, "components": {{"TestSpot": {{}}, "LevelTagHandler": {{"_tags": ["Food"]}}}}}},
      {{"name": "B", "position": [1, 0], "shape": {{"box": [2, 2]}},
        "components": {{"TestSpot": {{}}, "LevelTagHandler": {{"_tags": ["Toy"]}}}}}},
      {{"name": "Tool", "from": "Toys/StarBlock", "position": [-4, -3.5], "components": {{{}}},
        "children": [{{"from": "Items/ActionShape"}}]}}{})",
                      toolComponents, more));
  }
  void EnterWithAddOn(std::string_view more = {}) { EnterWith(R"("TestAddOn": {})", more); }
  static TestAddOn& AddOn() { return *Find<TestAddOn>("Tool"); }
  // Swaps in an empty list, so each expectation sees just what happened since the one before.
  static std::vector<std::string> Take() { return std::exchange(*journal, {}); }
};

TEST_F(DragActionTest, OverlappingTargetsAreEnteredAndLeftOneByOne) {
  EnterWithAddOn();
  Carry("Tool", {-0.5f, 0});
  EXPECT_THAT(Take(), ElementsAre("+A"));
  CarryOn("Tool", {0.5f, 0});
  EXPECT_THAT(Take(), ElementsAre("+B"));
  // At -0.5 the tool is over A alone and at 0.5 over both. At 1.7 it is past A's edge at 1 but
  // still over B, which is left only on release, with another reason.
  CarryOn("Tool", {1.7f, 0});
  Release();
  EXPECT_THAT(Take(), ElementsAre("-A WhileDrag", "-B EndDrag"));
}

TEST_F(DragActionTest, ADestroyedTargetGetsItsExitAndASpawnedOneJoinsTheDrag) {
  AddTemplate("C", R"({"shape": {"circle": 1}, "components": {"PDSceneObject": {}, "PDPrefab": {}, "TestSpot": {}}})");
  EnterWithAddOn();
  Carry("Tool", {-0.5f, 0});
  // A is destroyed under the held tool. The exit must still come, without a target to name, and a
  // target spawned at the same place must then be entered without moving the tool.
  Find("A")->Destroy();
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("+A", "-gone WhileDrag"));
  PDPrefabReference::FromPath("C").Spawn(Vector2(-0.5f, 0));
  Step(2);
  EXPECT_THAT(Take(), ElementsAre(::testing::StartsWith("+C")));
}

TEST_F(DragActionTest, TheFilterHoldsForADragAndValidityForAFrame) {
  EnterWithAddOn();
  // Refused when the drag begins and allowed halfway, the target must still not be entered. The
  // next drag asks afresh and enters A.
  AddOn().acceptsCandidates = false;
  Carry("Tool", {-0.5f, 0});
  AddOn().acceptsCandidates = true;
  Step(2);
  Release();
  Settle();
  EXPECT_THAT(Take(), IsEmpty());

  Carry("Tool", {-0.5f, 0});
  AddOn().acceptsTargets = false;
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("+A", "-A WhileDrag"));
}

TEST_F(DragActionTest, ATargetOfAnotherToolsTypeIsLoggedAndLeftToThatTool) {
  EnterWith(R"("TestAddOn": {}, "TestOtherAddOn": {})",
            R"(, {"name": "O", "position": [-4, 0], "shape": {"box": [2, 2]}, "components": {"TestOtherSpot": {}}})");
  Carry("Tool", {-4, 0});
  // Both handlers are given O. The one made for its type enters it, while the other logs a type
  // error and leaves it alone.
  EXPECT_THAT(Take(), testing::Contains("+O"));
  Find("O")->Destroy();
  Step(2);
  Release();
  EXPECT_THAT(Take(), testing::Contains("-gone"));
  // The errors may repeat from frame to frame, so only their presence is checked, not their
  // number.
  EXPECT_GT(ExpectError("Tool: consumer is not of type[TestSpot]!"), 0);
  EXPECT_GT(ExpectError("Tool: consumer is null!"), 0);
}

TEST_F(DragActionTest, AHiddenTouchCountsOnlyWhenNotStrict) {
  // The box is 4 high and raised by 2 over furniture at -2, so it spans y from -2 to 2 and covers
  // both targets.
  EnterWithAddOn(R"(, {"from": "Furniture/Fixed", "position": [0, -2],
    "children": [{"from": "Level/Areas/Body", "shape": {"box": [6, 4], "offset": [0, 2]}}]})");
  Carry("Tool", {-0.5f, 0});
  EXPECT_THAT(Take(), IsEmpty());
  AddOn().isStrict = false;
  Step(2);
  EXPECT_THAT(Take(), ElementsAre("+A"));
}

TEST_F(DragActionTest, AOneShotEntersAllThenLeavesAllAndSparesARunningDrag) {
  EnterWithAddOn();
  // Placed by hand, without a drag, where A and B overlap. The one-shot must enter both before it
  // leaves either.
  Find("Tool")->SetPosition({0.4f, 0});
  AddOn().TryActionOnce();
  EXPECT_THAT(Take(), ElementsAre("+A", "+B", "-A OneTimeActionEnd", "-B OneTimeActionEnd"));

  Carry("Tool", {-3, 0});
  // A one-shot in the middle of a drag must not end it. Whatever it wrote is thrown away by
  // Take(), and moving on must still enter A.
  AddOn().TryActionOnce();
  Take();
  CarryOn("Tool", {-0.5f, 0});
  EXPECT_THAT(Take(), ElementsAre("+A"));
}

TEST_F(DragActionTest, AnItemThatIsTheToolHasManyTargetsAndAPointHasOne) {
  EnterWith(R"("TestMop": {"replaces": "LevelItem"})", R"(, {"name": "Pencil", "from": "Toys/StarBlock",
    "position": [-5.5, -3.5], "components": {"TestPencil": {"replaces": "LevelItem"}, "LevelDragActionPointHandler": {}}})");
  Carry("Tool", {-0.5f, 0});
  CarryOn("Tool", {0.5f, 0});
  Release();
  EXPECT_THAT(Take(), ElementsAre("+A", "+B", "-A", "-B"));

  Carry("Pencil", {-0.5f, 0});
  // At 0.5 both targets lie under the tool, yet the pencil keeps A. Only beyond A's edge does it
  // leave A and then enter B.
  CarryOn("Pencil", {0.5f, 0});
  EXPECT_THAT(Take(), ElementsAre("+A"));
  CarryOn("Pencil", {1.5f, 0});
  Release();
  EXPECT_THAT(Take(), ElementsAre("-A", "+B", "-B"));
}

TEST_F(DragActionTest, ATaggedToolTellsOnlyTargetsWithItsTag) {
  EnterWith(R"("LevelDragActionByTagItemHandler": {"_tags": ["Toy"]})",
            R"(, {"name": "Bare", "shape": {"box": [2, 2]}, "components": {"TestSpot": {}}})");
  // Three targets lie under this point. A has another tag and is passed over in silence, while
  // Bare has no tag handler and is logged once.
  Drop("Tool", {0.5f, 0});
  EXPECT_THAT(Take(), ElementsAre("+B", "-B"));
  EXPECT_EQ(ExpectError("No LevelTagHandler found for Bare!"), 1);
}

TEST_F(DragActionTest, ACardReaderBleepsOnlyOnceWhileItIsLit) {
  Enter(
      R"({"from": "Travel/CardReader", "position": [0, -3]}, {"from": "Items/Errands/CreditCard", "position": [3, -4]})");
  const auto reader = Find<LevelBleepOnEnterElement>("CardReader/Screen");
  const auto screen = reader->GetComponent<SpriteRenderer>();
  const Shared<Sprite> waiting = screen->GetSprite();
  int bleeps = 0;
  reader->OnBleepAction.Add(reader, [&bleeps] { ++bleeps; });

  Carry("CreditCard", {0, -1.3f});
  EXPECT_EQ(bleeps, 1);
  // The first bleep lights the screen, and the card can bleep again only once the waiting sprite
  // is back.
  ASSERT_TRUE(AdvanceUntil([&] { return screen->GetSprite() == waiting; }));
  // Two touches in a row: the first lights the screen and the second falls while it is lit, so the
  // count goes from 1 to 2, not 3.
  for (int touch = 0; touch < 2; ++touch) Find<LevelDragActionByTagItemHandler>("CreditCard")->TryActionOnce();
  Step();
  EXPECT_EQ(bleeps, 2);
  EXPECT_NE(screen->GetSprite(), waiting);
}

TEST_F(DragActionTest, APencilDrawsOnEachBlankSheetAndAnotherOnlyRecolours) {
  Enter(
      R"({"name": "A", "from": "Hobbies/Paper", "position": [0, -3.5]}, {"name": "B", "from": "Hobbies/Paper", "position": [2, -3.5]},
           {"from": "Hobbies/RedPencil", "position": [-3, -3]}, {"from": "Hobbies/GreenPencil", "position": [-5, -3]})");
  const auto drawing = [](const std::string& sheet) { return Find<SpriteRenderer>(sheet + "/Drawing"); };
  Carry("RedPencil", {0, -3});
  // One drag crosses both sheets, and each must get its own drawing.
  CarryOn("RedPencil", {2, -3});
  CarryOn("RedPencil", {4, -3});
  Release();
  ASSERT_TRUE(drawing("A")->GetSprite() && drawing("B")->GetSprite());
  const std::string first = drawing("A")->GetSprite()->GetName();
  EXPECT_NE(drawing("B")->GetSprite()->GetName(), first);

  Drop("GreenPencil", {0, -3});
  Revisit();
  ASSERT_TRUE(drawing("A")->GetSprite());
  // The second pencil keeps the drawing and changes only its colour, so A turns greener than red
  // while B, untouched, stays red.
  EXPECT_EQ(drawing("A")->GetSprite()->GetName(), first);
  EXPECT_GT(drawing("A")->GetColor().g, drawing("A")->GetColor().r);
  EXPECT_GT(drawing("B")->GetColor().r, drawing("B")->GetColor().g);
}

}  // namespace
}  // namespace game
