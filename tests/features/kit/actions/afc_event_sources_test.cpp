/*
 * Checks components that turn something continuous, such as scrolling or dragging, into single
 * events. The culling tests move a masked row, the scroller test feeds positions straight to the
 * ScrollView, and the swipe tests play pointer drags. In all three the events end in
 * KitProbe::Hits, whose order and length show which changes counted and which were ignored.
 */
#include "engine/ui/controls/scroll_view.h"
#include "features/kit/actions/afc_graphic_culling_handler.h"
#include "features/kit/kit_probe.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Two tiles in a row that scrolls behind a mask, watched by a culling handler.
class KitCullingTest : public AppTest {
 protected:
  // The window reaches from -100 to 100. At rest tile A covers -80 to -20 and B covers 20 to 80,
  // so both are fully inside; with the row at 1000 both are far outside. At 150, A covers 70 to
  // 130 and straddles the edge while B is already out.
  void Add(bool canCallMultipleTimes) {
    // fmt::format writes the bool as true or false, which is valid JSON as it stands. The probe
    // sits on the canvas, so the watcher's events need ".." as their target.
    Spawn(fmt::format(R"({{"name": "Canvas", "canvas": {{}}, "components": {{"KitProbe": {{}}}}, "children": [
      {{"name": "Window", "rect": [200, 200], "mask": {{}}, "children": [
        {{"name": "Row", "rect": [200, 100], "children": [
          {{"name": "A", "position": [-50, 0], "rect": [60, 60], "image": "#fff"}},
          {{"name": "B", "position": [50, 0], "rect": [60, 60], "image": "#fff"}}]}}]}},
      {{"name": "Watch", "components": {{"AFCGraphicCullingHandler": {{"_graphics": ["../Window/Row/A", "../Window/Row/B"],
        "_canCallMultipleTimes": {},
        "_onFullyVisibleEvent": [{{"target": "..", "call": "KitProbe.Hit", "with": "visible"}}],
        "_onFullyHiddenEvent": [{{"target": "..", "call": "KitProbe.Hit", "with": "hidden"}}]}}}}}}]}})",
                      canCallMultipleTimes));
    Step(2);
  }
  // Takes one step after the move, so the new position is processed before a test moves the row
  // again.
  void MoveRow(float x) {
    Find("Canvas/Window/Row")->SetLocalPosition({x, 0});
    Step();
  }
};

// The tiles start out visible, yet the first hit is "hidden": the starting state raises no event.
// The second round trip adds nothing, because each of the two events has been used up.
TEST_F(KitCullingTest, EachEventComesOnceUnlessRepeatsAreAllowed) {
  Add(false);
  MoveRow(1000);
  MoveRow(0);
  MoveRow(1000);
  MoveRow(0);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("hidden", "visible"));
}

// Five moves give four hits. Going from 0 to 150 reports nothing, and the step from there to 1000
// completes the change and reports "hidden".
TEST_F(KitCullingTest, WithRepeatsEachChangeOfTheWholeCounts) {
  Add(true);
  MoveRow(1000);
  MoveRow(0);
  MoveRow(150);  // one tile out: neither fully shown nor fully hidden
  MoveRow(1000);
  MoveRow(0);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("hidden", "visible", "hidden", "visible"));
}

TEST_F(KitCullingTest, AHiddenWatcherIgnoresChanges) {
  Add(true);
  // Hides the watcher and not the tiles, so the tiles' visibility still changes.
  Find("Canvas/Watch")->SetActive(false);
  MoveRow(1000);
  EXPECT_THAT(*KitProbe::Hits, IsEmpty());
}

class KitScrollerTest : public AppTest {};

// The long-screen limits of 0.2 and 0.6 apply, and both ends count as inside. Of the seven values
// 0.1 is outside; the other six form the pairs 0.2 and 0.3, 0.4 and 0.5, 0.6 and 0.5, with a hit
// on the second of each. Leaving out either end would give two hits instead of three.
TEST_F(KitScrollerTest, TheRangeIsEnteredOnEverySecondChangeInsideIt) {
  // 1280 x 720 is a long screen.
  Spawn(R"({"name": "List", "canvas": {}, "components": {"KitProbe": {}}, "children": [
    {"name": "View", "rect": [200, 200], "mask": {}, "scroll": {"content": "Content"},
     "children": [{"name": "Content", "rect": [200, 1000]}]},
    {"name": "Reach", "components": {"AFCActionPerScrollerPositionPerScreen": {"_scrollerRect": "../View",
      "_longMinScrollerPosition": 0.2, "_longMaxScrollerPosition": 0.6, "_tabletMaxScrollerPosition": 1,
      "_canCallMultipleTimes": true, "_event": [{"target": "..", "call": "KitProbe.Hit", "with": "reached"}]}}}]})");
  const Ref<ScrollView> view = Find<ScrollView>("List/View");
  for (float y : {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.5f}) view->OnValueChanged({0, y});
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("reached", "reached", "reached")) << "at 0.3, 0.5 and 0.5 again";
}

/// A swipe anywhere on a screen that is twice as sharp as an ordinary one.
class KitSwipeTest : public AppTest {
 protected:
  // The threshold grows with the density: 50 becomes 50 * 320 / 160 = 100 pixels. The value is set
  // in the constructor so that it is in place before OnLaunched spawns the receiver.
  KitSwipeTest() { _facts.dpi = 320; }

  void OnLaunched() override {
    // "_downSwipeActions" is filled in although swiping down is not enabled, so a wrongly raised
    // "down" would show among the hits.
    Spawn(R"({"name": "Swipes", "components": {"KitProbe": {}, "AFCScreenSwipeReceiver": {"_dragThreshold": 50,
      "_canSwipeLeft": true, "_canSwipeRight": true, "_canSwipeUp": true,
      "_leftSwipeActions": [{"call": "KitProbe.Hit", "with": "left"}],
      "_rightSwipeActions": [{"call": "KitProbe.Hit", "with": "right"}],
      "_upSwipeActions": [{"call": "KitProbe.Hit", "with": "up"}],
      "_downSwipeActions": [{"call": "KitProbe.Hit", "with": "down"}]}}})");
    Step();
  }
};

// Sideways, the name is the opposite of the pointer's travel: 101 to the left raises "right".
// Vertically, a drag towards positive y raises "up". The drift of 10 pixels across the main
// direction does no harm.
TEST_F(KitSwipeTest, ASwipeLongerThanTheThresholdRaisesItsDirection) {
  const Vector2 middle{640, 360};
  Drag(middle, middle + Vector2(-101, 10));
  Drag(middle, middle + Vector2(101, -10));
  Drag(middle, middle + Vector2(0, 150));
  Drag(middle, middle + Vector2(0, -150));
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("right", "left", "up")) << "down is not allowed";
}

// Exactly 100 is not enough, since the distance must exceed the threshold. A drag of 80 would pass
// an unscaled 50, so it shows that the density is applied. The diagonal is long enough on both
// axes, but neither one leads.
TEST_F(KitSwipeTest, TheThresholdItselfAndDiagonalsRaiseNothing) {
  const Vector2 middle{640, 360};
  Drag(middle, middle + Vector2(-100, 0));
  Drag(middle, middle + Vector2(80, 0));
  Drag(middle, middle + Vector2(150, 150));
  EXPECT_THAT(*KitProbe::Hits, IsEmpty());
}

TEST_F(KitSwipeTest, APressFromBeforeTheScreenIsNoSwipe) {
  const Vector2 middle{640, 360};
  Press(middle);
  Spawn(R"({"name": "Late", "components": {"KitProbe": {}, "AFCScreenSwipeReceiver": {"_dragThreshold": 50,
    "_canSwipeLeft": true, "_canSwipeRight": true,
    "_leftSwipeActions": [{"call": "KitProbe.Hit", "with": "late left"}],
    "_rightSwipeActions": [{"call": "KitProbe.Hit", "with": "late right"}]}}})");
  // Lets the new receiver get going while the pointer is still down, so it is present for the move
  // and the release and lacks just the press.
  Step();
  Move(middle + Vector2(-150, 0));
  Release();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("right")) << "only the receiver that saw the press";
}

}  // namespace
}  // namespace mivo
