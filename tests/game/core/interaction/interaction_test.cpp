/*
 * Checks dragging, controls, event triggers and links in the playground scene. A press picks a
 * shape and locks events to it, moves pull the item after the pointer, and a release or a resume
 * ends the drag and clears the lock. The lock is a static list and the camera pans with the same
 * fingers, so many tests end by checking that nothing is still held and the view has not moved.
 * NotingItem records the order of the hooks, which is how missing or doubled calls show up.
 */
#include "engine/input/event_system.h"
#include "game/core/interaction/drag_drop_item_base.h"
#include "game/core/interaction/game_input_event_trigger.h"
#include "game/core/interaction/game_ui_element.h"
#include "game/core/interaction/scene_object_link.h"
#include "game/core/playground_test.h"
#include "support/pointer_probe.h"

namespace game {
namespace {

/// Notes its hooks, with whether it counted as dragging in them.
class NotingItem : public DragDropItemBase, public ISceneObjectLinkListener {
  // Together with REGISTER_COMPONENT below, this lets scene JSON create the component by name and
  // a search for its base class find it.
  ENGINE_TYPE(NotingItem);

 public:
  std::string notes;

  void PerformLinkAction(int parameter) override { Note(std::to_string(parameter)); }

 private:
  void OnBeginDragInternal(const PointerEvent&) override { Note("begin"); }
  void OnEndDragInternal(const PointerEvent&) override { Note("end"); }
  void OnPointerClickInternal(const PointerEvent&) override { Note("click"); }
  // The mark tells whether the item counted as dragging when the hook ran. A fresh drag notes
  // "begin " and its end "end ", both unmarked; "begin! " means that a drag began while another
  // was going on.
  void Note(const std::string& what) { notes += what + (IsDragging() ? "! " : " "); }
};
REGISTER_COMPONENT(NotingItem, DragDropItemBase);

class InteractionTest : public PlaygroundTest {
 protected:
  /// A disc of radius 1 at the origin.
  NotingItem& SpawnItem(std::string_view settings = "") {
    // The settings go inside the component's own braces, so callers pass bare "key": value pairs,
    // and an empty string gives an empty object.
    const std::string json = fmt::format(
        R"({{"name": "Item", "shape": {{"circle": 1}}, "components": {{"NotingItem": {{{}}}}}}})", settings);
    return *Spawn(json).GetComponent<NotingItem>();
  }
};

TEST_F(InteractionTest, ADraggedThingClosesAQuarterOfItsGapInEachFrame) {
  SceneObject& item = SpawnItem().GetObject();
  Press(At(0.5f, 0));
  Move(At(4.5f, 0));
  // The pointer moved by 4, so the item is due at x = 4: 4 / 4 = 1, then 1 + 3 / 4 = 1.75, then
  // 1.75 + 2.25 / 4 = 2.3125.
  for (const float x : {1.0f, 1.75f, 2.3125f}) {
    EXPECT_THAT(item.GetPosition(), IsNear({x, 0}));
    Step();
  }
  EXPECT_EQ(ViewX(), 0) << "the pointer is off the item, but stays with it";
  Release();
  EXPECT_TRUE(CShape::LockEventsToTheseShapes.empty());
}

TEST_F(InteractionTest, SettingsShapeTheDrag) {
  // The pointer goes from (0.5, 0.5) to (3.5, 4.5), a distance of 5, and the item normally keeps
  // its grip and ends at (3, 4). Without the grip it goes to the pointer plus the fixed offset,
  // 4.5 - 1 = 3.5. A clamp of 2.5 halves the way to (1.5, 2), and 0 means no clamp.
  const std::pair<const char*, Vector2> cases[] = {
      {R"("_clampPositionDistance": 0)", {3, 4}},
      {R"("_useDragPositionOffset": false, "_fixedOffset": [0, -1])", {3.5f, 3.5f}},
      {R"("IgnoreYDragOffset": true)", {3, 4.5f}},
      {R"("_clampPositionDistance": 2.5)", {1.5f, 2}},
      {R"("_freezeX": true)", {0, 4}},
      {R"("_freezeY": true)", {3, 0}},
      {R"("allowChangePosition": false)", {0, 0}},
  };
  for (const auto& [settings, end] : cases) {
    SceneObject& item = SpawnItem(fmt::format(R"("_useSmoothOffset": false, {})", settings)).GetObject();
    Drag(At(0.5f, 0.5f), At(3.5f, 4.5f));
    EXPECT_THAT(item.GetPosition(), IsNear(end)) << settings;
    // Takes this item out of the way, so that the next round presses its own.
    item.SetActive(false);
  }
}

TEST_F(InteractionTest, AnOverrideHoldsTheItemWhileTheStepsAreStillReported) {
  NotingItem& item = SpawnItem();
  Vector2 reported;
  // Returning true tells the item that its position is taken care of.
  item.OverrideSyncPositionAction.Add(item, [] { return true; });
  item.OnSyncPositionAction.Add(item, [&](Vector2 pointer) { reported = pointer; });
  Drag("Item", At(3, 3));
  EXPECT_THAT(item.GetObject().GetPosition(), IsNear({0, 0}));
  EXPECT_THAT(reported, IsNear({3, 3}));
}

TEST_F(InteractionTest, ADragIsNoClickAndEndsOnResume) {
  NotingItem& item = SpawnItem();
  Tap("Item");
  Drag("Item", At(3, 3));
  EXPECT_EQ(std::exchange(item.notes, ""), "click begin end ");

  Press("Item");
  Move(At(0, 0));
  Pause();
  Resume();
  const Vector2 left = item.GetObject().GetPosition();
  Step(5);
  EXPECT_EQ(item.notes, "begin end ");
  // Compared exactly: after the resume the item must not go on closing the gap to the pointer.
  EXPECT_EQ(item.GetObject().GetPosition(), left);
}

TEST_F(InteractionTest, ADragHandedToANewItemGoesOnUnlessItsFirstStepEndsIt) {
  Press("Ball");
  NotingItem& item = SpawnItem();
  // The finger is already down on the ball, so the item never sees a press. The pointer id alone
  // has to tie it to that finger.
  item.OnBeginDrag({.pointerId = 0});
  Step(2);
  EXPECT_TRUE(item.IsDragging());

  int steps = 0;
  item.OnSyncPositionAction.Add(item, [&] {
    ++steps;
    // Ends the drag from inside its own first step. The item has to notice this afterwards, or a
    // second step would be counted.
    item.OnEndDrag({});
  });
  item.OnBeginDrag({.pointerId = 0});
  Step(2);
  EXPECT_EQ(steps, 1);
}

TEST_F(InteractionTest, TwoFingersDragTwoThings) {
  Press("Ball", 0);
  Press("Skittles", 1);
  Move(At(-5, 3), 0);
  Move(At(5, 3), 1);
  Advance(1s);
  EXPECT_THAT(Find("Ball")->GetPosition(), IsNear({-5, 2.4f}, 0.1f));
  EXPECT_THAT(Find("Skittles")->GetPosition(), IsNear({5, 2.4f}, 1));
  Find("Ball")->Destroy();
  Step();
  // The ball's shape left the lock when it was destroyed, and the skittles stay locked because the
  // second finger still holds them.
  EXPECT_EQ(CShape::LockEventsToTheseShapes.size(), 1u);
}

TEST_F(InteractionTest, ASecondFingerTakesAThingOverAndOnlyItsReleaseDropsIt) {
  for (const int firstUp : {0, 1}) {
    SCOPED_TRACE(firstUp);
    NotingItem& item = SpawnItem(R"("_useSmoothOffset": false)");
    Press("Item", 0);
    Move(At(3, 0), 0);
    Press("Item", 1);
    Move(At(-3, 0), 1);
    Step();
    // Finger 0 is still down at x = 3, so a position below -2 shows that the item now follows
    // finger 1.
    EXPECT_LT(item.GetObject().GetPosition().x, -2);

    Release(firstUp);
    EXPECT_EQ(item.IsDragging(), firstUp == 0) << "the finger that it was taken from lets go of nothing";
    Release(1 - firstUp);
    // One end for two begins: taking over does not end the first drag, and the release of the
    // other finger adds nothing, in either order.
    Step();
    // A second drop would send it back to where it was taken from, whatever has it by then.
    EXPECT_EQ(item.notes, "begin begin! end ");
    item.GetObject().Destroy();
    Step();
  }
}

TEST_F(InteractionTest, ATouchOfAnotherFingerLeavesADraggedThingWithTheFirst) {
  NotingItem& item = SpawnItem(R"("_useSmoothOffset": false)");
  Press("Item", 0);
  Move(At(3, 0), 0);
  // Finger 1 touches but does not move, and only a drag takes a thing over. The touch is not noted
  // as a click either.
  Tap("Item", 1);
  Move(At(4, 1), 0);
  Step();
  EXPECT_THAT(item.GetObject().GetPosition(), IsNear({4, 1}, 0.6f));
  Release(0);
  EXPECT_FALSE(item.IsDragging());
  EXPECT_EQ(item.notes, "begin end ");
}

TEST_F(InteractionTest, AHeldControlKeepsTheWorldStillUntilItIsReleasedOrHidden) {
  Spawn(R"({"canvas": {}, "children": [
    {"name": "Control", "rect": [200, 200], "image": "#fff", "components": {"GameUIElement": {}}}]})");
  Step();
  Press("Control");
  // The control stamps the frame in which it is held, and this is still the current one.
  EXPECT_EQ(*GameUIElement::FrameCount, Time::GetFrame());
  // A second finger tries the ball and the first slides off the control over the sky; neither may
  // move anything while the control is held.
  Drag("Ball", kSky, 1);
  Move(kSky + Vector2(300, 0), 0, 5);
  Release();
  EXPECT_EQ(ViewX(), 0);
  EXPECT_THAT(Find("Ball")->GetPosition(), IsNear({-2.7f, -2.3f}));
  EXPECT_TRUE(View().isDraggable);

  Press("Control");
  // Hiding brings no release, so the control has to give the camera back when it is switched off.
  Find("Control")->SetActive(false);
  EXPECT_TRUE(View().isDraggable);
}

TEST_F(InteractionTest, ATriggerForwardsWhatItsFiltersLetThrough) {
  Spawn(R"({"name": "Handle", "shape": {"circle": 1}, "components": {"GameInputEventTrigger": {"_receiver": "Door"}},
            "children": [{"name": "Door", "components": {"PointerProbe": {}}}]})");
  // The filter sees the event before the receiver does, and false drops it.
  Find<GameInputEventTrigger>("Handle")->SetPreCall(
      PointerEventKind::PointerClick, TheRun(),
      [](Ref<SceneObject>, const PointerEvent& event) { return !event.dragging; });
  Tap("Handle");
  EXPECT_EQ(PointerProbe::Take(), "Door:down Door:up Door:click");
  // The release at 0.5 is still inside the disc of radius 1, so it counts as a click of the same
  // object; the filter drops it because the pointer was dragging.
  Drag("Handle", At(0.5f, 0));
  EXPECT_EQ(PointerProbe::Take(), "Door:down Door:begin Door:up Door:end");
}

TEST_F(InteractionTest, ALinkReachesTheEnabledLinksOfItsId) {
  std::vector<Ref<NotingItem>> items;
  for (const int id : {1, 1, 1, 2}) {
    items.push_back(Spawn(fmt::format(R"({{"components": {{"NotingItem": {{"_hasNoCShape": true}},
                                                           "SceneObjectLink": {{"_linkId": {}}}}}}})",
                                      id))
                        .GetComponent<NotingItem>());
  }
  items[2]->GetObject().SetActive(false);
  // Called on a link, this reaches the enabled links with the same id, the caller included, so
  // items 0 and 1 both note 7. The static form takes the id first, and with no link of id 3 it
  // does nothing.
  items[0]->GetComponent<SceneObjectLink>()->PerformLinkAction(7);
  SceneObjectLink::PerformLinkAction(3, 8);
  EXPECT_EQ(items[0]->notes + items[1]->notes, "7 7 ");
  EXPECT_EQ(items[2]->notes + items[3]->notes, "");
}

TEST_F(InteractionTest, TheDragThresholdGrowsWithTheScreensDensity) {
  for (const auto& [dpi, pixels] : {std::pair(480.0f, 30), {120.0f, 10}, {0.0f, 10}}) {
    _facts.dpi = dpi;
    // The threshold is worked out at launch, so a new density needs a relaunch. 120 dpi and an
    // unknown density of 0 both give the minimum of 10 pixels.
    Relaunch();
    EXPECT_EQ(EventSystem::Current()->GetDragThreshold(), pixels);
  }
}

TEST_F(InteractionTest, TheMonkeyMovesThingsAndLeavesNothingHeld) {
  Play("monkey 30");
  // Rules out a run that passes only because the monkey touched nothing: the ball must have left
  // its starting place.
  EXPECT_NE(Find("Ball")->GetPosition(), Vector2(-2.7f, -2.3f));
  EXPECT_TRUE(CShape::LockEventsToTheseShapes.empty());
  EXPECT_FALSE(View().IsDragging());
  for (const auto& item : Scenes::FindAll<DragDropItemBase>()) EXPECT_FALSE(item->IsDragging());
}

}  // namespace
}  // namespace game
