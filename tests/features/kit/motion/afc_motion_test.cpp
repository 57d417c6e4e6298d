/*
 * Drives the kit's tweens, movers and picture strips by spawning a template and moving time
 * forward, then compares position, scale, rotation or alpha with what the settings give at that
 * moment. Values read in the middle of a move get a tolerance. The end of a move shows as a word
 * in KitProbe::Hits, so an empty list means that the move has not reported an end.
 */
#include "engine/ui/canvas_group.h"
#include "features/kit/kit_probe.h"
#include "features/kit/motion/afc_itween_move_to_position_by_drawing_graphics.h"
#include "features/kit/motion/afc_scroll_rect_position.h"
#include "features/kit/motion/afc_spine_skeleton_players.h"
#include "features/kit/motion/afc_stop_itween.h"
#include "features/kit/motion/afc_tweens.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class KitMotionTest : public AppTest {
 protected:
  /// A square with a tween that starts before its first frame and reports its end.
  SceneObject& SpawnTween(std::string_view type, std::string_view settings) {
    // `settings` is pasted in as bare JSON members, without braces around them or a comma in
    // front. The doubled braces are how fmt writes a single one. The square stands at [3, 4], so a
    // start from `_from` can be told from a start where it stood.
    return Spawn(fmt::format(R"({{"name": "Square", "position": [3, 4], "components": {{"KitProbe": {{}}, "{}": {{
        "_target": ".", "_callType": 3, "_duration": 1, "_onComplete": [{{"target": "/", "call": "KitProbe.Hit",
        "with": "done"}}], {}}}}}}})",
                             type, settings));
  }
};

TEST_F(KitMotionTest, APositionTweenStartsFromItsFromValueAndTellsItsEnd) {
  SceneObject& square = SpawnTween("AFCTweenPosition", R"("_from": [0, 0], "_to": [10, 0], "_easeType": 21)");
  Step();
  EXPECT_NEAR(square.GetLocalPosition().x, 0, 0.2f) << "reset from where it stood";
  Advance(0.5s);
  EXPECT_NEAR(square.GetLocalPosition().x, 5, 0.2f) << "21 is linear";
  EXPECT_TRUE(KitProbe::Hits.empty());
  // 0.5 + 0.6 seconds pass the duration of 1, so the end value is compared exactly.
  Advance(0.6s);
  EXPECT_FLOAT_EQ(square.GetLocalPosition().x, 10);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("done"));
}

TEST_F(KitMotionTest, LoopNumbersOfTheTemplateAreTheTweensLoops) {
  SceneObject& pingPong =
      SpawnTween("AFCTweenScale", R"("_from": [1, 1], "_to": [3, 3], "_easeType": 21, "_loopType": 2)");
  Step();
  // One leg takes a second. After 1.5 seconds the second leg is halfway from 3 back to 1, and
  // after 2.5 the third is halfway from 1 to 3, so both checks expect 2.
  Advance(1.5s);
  EXPECT_NEAR(pingPong.GetLocalScale().x, 2, 0.1f) << "on its way back";
  Advance(1s);
  EXPECT_NEAR(pingPong.GetLocalScale().x, 2, 0.1f) << "and out again";
  EXPECT_TRUE(KitProbe::Hits.empty()) << "an endless loop never ends";
}

TEST_F(KitMotionTest, AFadeSetsItsStartAtOnceAndNeedsSomethingToFade) {
  SceneObject& group = SpawnTween("AFCTweenFade", R"("_from": 0.2, "_to": 1)");
  // Added after the spawn and still in time, because the tween looks for something to fade when it
  // starts, in the step below. The second square gets no group and logs the error there.
  group.AddComponent<CanvasGroup>();
  Step();
  EXPECT_NEAR(group.GetComponent<CanvasGroup>()->GetAlpha(), 0.2f, 0.05f);
  Advance(1.1s);
  EXPECT_FLOAT_EQ(group.GetComponent<CanvasGroup>()->GetAlpha(), 1);

  SpawnTween("AFCTweenFade", R"("_from": 0, "_to": 1)");
  Step();
  EXPECT_EQ(ExpectError("No component found!"), 1);
}

TEST_F(KitMotionTest, AStopperEndsEveryTweenOfAnObject) {
  SceneObject& square = SpawnTween("AFCTweenRotation", R"("_from": 0, "_to": 90)");
  Advance(0.5s);
  Spawn(R"({"name": "Stopper", "components": {"AFCStopItween": {}}})")
      .GetComponent<AFCStopItween>()
      ->ForceStopIfRunning(square);
  // Read after the stop; a further second must not change it. The empty list below shows that a
  // stopped tween does not report its end.
  const float angle = square.GetLocalRotation();
  Advance(1s);
  EXPECT_FLOAT_EQ(square.GetLocalRotation(), angle);
  EXPECT_TRUE(KitProbe::Hits.empty());
}

TEST_F(KitMotionTest, ADrawerTurnedBackHalfwayGoesToTheOtherHeight) {
  // The three screen shapes share the same heights, so the result does not depend on the current
  // screen. Going up is set by time, 1 second, and going down by speed, 2 units a second.
  SceneObject& drawer =
      Spawn(R"({"name": "Drawer", "components": {"KitProbe": {},"AFCItweenMoveToPositionByDrawingGraphics": {
      "_tabletIsGreater": 4, "_longIsGreater": 4, "_veryLongIsGreater": 4,
      "_tabletIsLower": -2, "_longIsLower": -2, "_veryLongIsLower": -2,
      "_isGreaterDurationType": 1, "_isGreaterTime": 1, "_isLowerDurationType": 0, "_isLowerSpeed": 2,
      "_onTargetReach": [{"target": "/", "call": "KitProbe.Hit", "with": "reached"}]}}})");
  Step();
  auto& mover = *drawer.GetComponent<AFCItweenMoveToPositionByDrawingGraphics>();
  mover.IsGreater(true);
  Advance(0.5s);
  EXPECT_NEAR(drawer.GetLocalPosition().y, 2, 0.1f);
  // Turned back at height 2, the drawer has 4 units to go to -2, which takes 2 seconds: it is at 0
  // after one and has arrived after 2.1.
  mover.IsGreater(false);
  Advance(1s);
  EXPECT_NEAR(drawer.GetLocalPosition().y, 0, 0.1f) << "two units a second, down from 2";
  Advance(1.1s);
  EXPECT_FLOAT_EQ(drawer.GetLocalPosition().y, -2);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("reached")) << "the stopped move never arrived";
}

TEST_F(KitMotionTest, AWandererStaysAroundWhereItStarted) {
  // The first entry of `_onTargetReach` starts the next leg, so the bee keeps moving by itself.
  // The ranges count from the starting point [5, 5]; counted from the last target, the legs could
  // drift out of the limits checked below.
  SceneObject& bee =
      Spawn(R"({"name": "Bee", "position": [5, 5], "components": {"KitProbe": {},"AFCItweenMoveToRandomPosition": {
      "_durationType": 1, "_time": 0.2, "_rangeOnX": 1, "_rangeOnY": 0.5,
      "_onTargetReach": [{"call": "AFCItweenMoveToRandomPosition.MoveTo"},
                         {"target": "/", "call": "KitProbe.Hit", "with": "reached"}]}}})");
  for (int leg = 0; leg < 20; ++leg) {
    Advance(0.1s);
    EXPECT_NEAR(bee.GetLocalPosition().x, 5, 1.01f);
    EXPECT_NEAR(bee.GetLocalPosition().y, 5, 0.51f);
  }
  // The loop covers 2 seconds, room for ten legs of 0.2; asking for eight leaves some slack.
  EXPECT_GE(KitProbe::Hits.size(), 8u);
}

TEST_F(KitMotionTest, AStripOfPicturesWrapsAround) {
  Spawn(R"({"name": "Strip", "components": {"AFCImageCarousel": {"_direction": 0, "_movementSpeed": 6,
      "_destination": 100, "_objects": ["A", "B", "C"]}},
      "children": [{"name": "A", "position": [-100, 0]}, {"name": "B", "position": [0, 0]},
                   {"name": "C", "position": [100, 0]}]})");
  Step();
  // A already stands at the leaving end, so one step puts it behind C: -100 + 3 x 100 = 200. B
  // moves by one frame's share of the speed, which the tolerance covers.
  EXPECT_NEAR(Find("Strip/A")->GetLocalPosition().x, 200, 0.2f);
  EXPECT_NEAR(Find("Strip/B")->GetLocalPosition().x, 0, 0.2f);

  Spawn(R"({"name": "Column", "components": {"AFCImageCarousel": {"_direction": 2, "_movementSpeed": 6,
      "_destination": 100, "_objects": ["A", "B"]}},
      "children": [{"name": "A", "position": [0, 100]}, {"name": "B", "position": [0, 0]}]})");
  Step();
  // With two pictures the jump is 2 x 100 on y, from 100 to -100, which is one place behind B.
  EXPECT_NEAR(Find("Column/A")->GetLocalPosition().y, -100, 0.2f);
}

TEST_F(KitMotionTest, APieceWhoseTemplateNamesNothingToMoveOnlyLogs) {
  SceneObject& object = Spawn(R"({"name": "Empty", "components": {"AFCScrollRectPosition": {},
      "AFCSpineSkeletonAnimationPlayer": {"_idleAniamtion": "idle"}}})");
  // Neither component has been given its target. Each call logs one error and returns.
  object.GetComponent<AFCScrollRectPosition>()->GoToVerticalPosition();
  object.GetComponent<AFCSpineSkeletonAnimationPlayer>()->PlayAnimation("jump");
  EXPECT_EQ(ExpectError("_scrollRect is null!"), 1);
  EXPECT_EQ(ExpectError("skeleton is null!"), 1);
}

}  // namespace
}  // namespace mivo
