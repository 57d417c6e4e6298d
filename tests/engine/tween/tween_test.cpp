/*
 * Runs tweens frame by frame in a launched app and compares positions, scales, colours and
 * callback counts with values worked out by hand. The two EaseTest cases check the bare curves;
 * the TweenTest cases share a ball at the origin and a counter raised through Count(). Making a
 * tween completes nothing yet: it moves on while Step or Advance run frames, and reports through
 * callbacks bound to an owner. Later cases cover what ends a tween early, such as cancelling or
 * the death of its object, and callbacks that throw.
 */
#include "engine/tween/tween.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "support/app_test.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;

class TweenTest : public AppTest {
 protected:
  void OnLaunched() override { _ball = SceneObject::Create("Ball"); }

  float X() const { return _ball->GetPosition().x; }
  // The callback belongs to TheRun() and not to the ball, so a count that stays at 0 after the
  // ball has died means that the tween itself ended, not just that its callback lost its owner.
  Callback<> Count() {
    return {TheRun(), [this] { ++_count; }};
  }

  Ref<SceneObject> _ball;
  int _count = 0;
};

TEST(EaseTest, EveryEaseRunsFromItsStartToItsEndWithoutAJump) {
  for (const Ease ease : EnumValues<Ease>()) {
    // A step is 1/4000 of the time, so the limit of 0.03 allows a slope of up to 120: steep curves
    // pass, but a break between two neighbouring samples fails.
    constexpr int kSteps = 4000;
    float largestStep = 0;
    for (int i = 0; i < kSteps; ++i) {
      const float step = Evaluate(ease, float(i + 1) / kSteps) - Evaluate(ease, float(i) / kSteps);
      // std::max keeps its first argument when the second is NaN, so without this check a NaN
      // would slip past the limit below.
      ASSERT_TRUE(std::isfinite(step)) << ToString(ease);
      largestStep = std::max(largestStep, std::abs(step));
    }
    EXPECT_LT(largestStep, 0.03f) << ToString(ease);
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  // OutCubic at 0.5 is 1 - 0.5^3 = 0.875, and InOutQuart at 0.75 is 1 - 0.5^4 / 2 = 0.96875. The
  // two Back points lie outside 0 to 1 and mirror each other: 1 - 1.1 = -0.1 at 1 - 0.58 = 0.42.
  const std::tuple<Ease, float, float> points[] = {{Ease(21), 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
                                                   {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InOutQuart, 0.75f, 0.969f},
                                                   {Ease::OutBack, 0.58f, 1.1f},    {Ease::InBack, 0.42f, -0.1f},
                                                   {Ease::OutBounce, 1 / 2.75f, 1}, {Ease::Shake, 0.125f, 1},
                                                   {Ease::Punch, 0.1f, 1}};
  for (const auto& [ease, time, progress] : points)
    EXPECT_NEAR(Evaluate(ease, time), progress, 1e-3f) << ToString(ease);
}

TEST_F(TweenTest, LandsExactlyAndCompletesOnTheFrameThatItsTimeIsUp) {
  _ball->SetPosition({1000, 0});
  // An inactive object is still moved.
  _ball->SetActive(false);
  const Tween tween = Tween::Move(_ball, {0.1f, 0.3f}, 0.1f).OnComplete(Count());
  Step(5);
  EXPECT_TRUE(tween.IsRunning());
  Step();
  // Compared exactly: the last frame must set the target itself, since a sum of float steps could
  // miss it by a little.
  EXPECT_EQ(_ball->GetPosition(), Vector2(0.1f, 0.3f));
  EXPECT_FALSE(tween.IsRunning());
  Step();
  EXPECT_EQ(_count, 1);
}

TEST_F(TweenTest, ReadsItsStartAndMeasuresItsWayWhenTheDelayEnds) {
  Tween::MoveX(_ball, 10, Speed(4)).Delay(0.5f).OnStart(Count());
  Advance(0.4s);
  EXPECT_EQ(_count, 0);
  // Moved during the delay, so the way is 10 - 6 = 4 and takes 1 s at speed 4. After 1 s in all,
  // half of it has run: 6 + 2 = 8. A start read at creation would make the way 10 long.
  _ball->SetPosition({6, 3});
  Advance(0.6s);
  EXPECT_THAT(_ball->GetPosition(), IsNear({8, 3}));
  EXPECT_EQ(_count, 1);
}

TEST_F(TweenTest, NoTimeOrNoWayArrivesInTheNextFrameAndNeverHangs) {
  Tween::MoveX(_ball, 2, 0).OnComplete(Count());
  Tween::MoveY(_ball, 0, Speed(1)).OnComplete(Count());
  // At speed 0 the way would take for ever; the target is set in the next frame instead.
  Tween::Scale(_ball, 3, Speed(0)).OnComplete(Count());
  // A loop whose rounds take no time could be repeated without end inside one frame.
  Tween::RotateBy(_ball, 10, 0).Loop();
  EXPECT_EQ(_count, 0);
  Step();
  EXPECT_EQ(_count, 3);
  EXPECT_EQ(_ball->GetPosition(), Vector2(2, 0));
  EXPECT_EQ(_ball->GetLocalScale(), Vector2(3, 3));
}

TEST_F(TweenTest, AxesRunSideBySideInTheirOwnSpaces) {
  SceneObject& parent = Spawn(R"({"name": "Flipped", "position": [10, 10], "scale": [-2, 2]})");
  _ball->SetParent(parent, false);
  Tween::MoveLocalX(_ball, 1, 0.5f);
  // World 14 under a parent at 10 with scale 2 is local (14 - 10) / 2 = 2. The two tweens end at
  // different times, and neither may overwrite the other's axis.
  Tween::MoveY(_ball, 14, 1);
  Advance(1s);
  EXPECT_THAT(_ball->GetLocalPosition(), IsNear({1, 2}));
}

TEST_F(TweenTest, APathArchesAndIsMeasuredAlongItself) {
  // About 4 long, where the straight way is 2.
  const Tween hop = Tween::MoveAlong(_ball, {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, Speed(4));
  Advance(0.5s);
  // The points act as a cubic Bézier curve, whose middle is x = (3 * 2 + 2) / 8 = 1 and y = (3 * 2
  // + 3 * 2) / 8 = 1.5. Measured straight, the hop would take 2 / 4 = 0.5 s and be over by now.
  EXPECT_THAT(_ball->GetPosition(), IsNear({1, 1.5f}, 0.02f));
  AdvanceUntil([&] { return !hop.IsRunning(); });
  EXPECT_EQ(_ball->GetPosition(), Vector2(2, 0));
}

TEST_F(TweenTest, RotationGoesTheShortWayUnlessItIsRelative) {
  // The short way from 0 to 330 is -30, so half of it gives -15, which reads as 345.
  Tween::RotateLocal(_ball, 330, 1);
  Advance(0.5s);
  EXPECT_NEAR(_ball->GetLocalRotation(), 345, 0.01f);
  Advance(0.5s);
  // 4.1 s are ten rounds of 0.4 s and a quarter of another: 330 - 90 = 240. Taken the short way, a
  // turn of -360 would be no turn.
  Tween::RotateBy(_ball, -360, 0.4f).Loop();
  Advance(4.1s);
  EXPECT_NEAR(_ball->GetLocalRotation(), 240, 0.01f);
}

TEST_F(TweenTest, ShakeAndPunchSwingBothWaysAndEndWhereTheyBegan) {
  _ball->SetPosition({5, 0});
  std::vector<float> xs;
  Tween::Shake(_ball, {1, 0}, 0.4f).OnUpdate(TheRun(), [&] { xs.push_back(X()); });
  Tween::PunchRotation(_ball, -10, 0.3f);
  Advance(0.5s);
  EXPECT_NEAR(std::ranges::max(xs), 6, 0.01f);
  EXPECT_LT(std::ranges::min(xs), 4.5f);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(_ball->GetLocalRotation(), 0);
}

TEST_F(TweenTest, PingPongCountsRoundTripsEvenWhenAFrameSpansSeveral) {
  // Two round trips are four legs of 0.1 s. At 0.35 s the fourth leg, from 1 back to 0, is half
  // done; at 0.4 s the tween completes.
  Tween::MoveX(_ball, 1, 0.1f).PingPong(2).OnComplete(Count());
  Advance(0.35s);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);
  EXPECT_EQ(_count, 0);
  Advance(0.05s);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(_count, 1);

  // One frame now spans more than the 0.6 s of three round trips, and may still complete the tween
  // just once.
  Time::SetScale(100);
  Tween::MoveX(_ball, 1, 0.1f).PingPong(3).OnComplete(Count());
  Step();
  EXPECT_EQ(_count, 2);
}

TEST_F(TweenTest, ALoopCanRestAtAnEndFromItsOwnCompletion) {
  std::vector<float> ends;
  const Tween beat = Tween::MoveX(_ball, 1, 0.1f).PingPong().CompleteEachLeg();
  beat.OnComplete(TheRun(), [&] {
    ends.push_back(X());
    if (ends.size() != 2) return;
    // The second leg ends at 0.2 s and the rest lasts until 0.7 s, so the third end comes at 0.8
    // s. The callback uses the handle, which is why it is added after beat has been initialised.
    beat.Pause();
    Tween::Wait(_ball, 0.5f).OnComplete(TheRun(), [&] { beat.Resume(); });
  });
  Advance(0.7s);
  EXPECT_THAT(ends, ElementsAre(1, 0));
  Advance(0.1s);
  EXPECT_THAT(ends, ElementsAre(1, 0, 1));
}

TEST_F(TweenTest, CancellingInsideItsOwnLastUpdateCompletesOnce) {
  // With 10 s the cancel comes early; with 0 s it comes in the update after which the tween would
  // complete by itself.
  for (const float seconds : {10.0f, 0.0f}) {
    _count = 0;
    Tween carrier = Tween::Wait(_ball, seconds).OnComplete(Count());
    // The tween still counts as running inside its own update, so Cancel returns true. A second
    // update would get false and fail here.
    carrier.OnUpdate(TheRun(), [&] { EXPECT_TRUE(carrier.Cancel(Completion::Run)); });
    Step(3);
    EXPECT_EQ(_count, 1);
    EXPECT_FALSE(carrier.Cancel(Completion::Run));
  }
}

TEST_F(TweenTest, ACompletionMayRefillTheHandleThatIsBeingCancelled) {
  Tween tween;
  // Cancel runs this callback while it works on the same variable, so it must not clear the handle
  // afterwards: the new tween would be lost.
  tween = Tween::Wait(_ball, 1).OnComplete(TheRun(), [&] { tween = Tween::MoveX(_ball, 1, 1); });
  tween.Cancel(Completion::Run);
  EXPECT_TRUE(tween.IsRunning());
}

TEST_F(TweenTest, CancelAllTakesThatObjectsTweensAndCallsOnly) {
  SceneObject& child = SceneObject::Create("Child", _ball);
  Tween::MoveX(_ball, 2, 1).OnComplete(Count());
  Tween::Wait(_ball, 1).OnComplete(Count());
  Tween::Scale(child, 2, 1);
  Advance(0.5s);
  Tween::CancelAll(_ball);
  EXPECT_FALSE(Tween::IsAnyRunning(_ball));
  Advance(1s);
  EXPECT_NEAR(X(), 1, 1e-3f);
  EXPECT_EQ(_count, 0);
  // The child's tween belongs to the child and runs on, though its parent's were cancelled.
  EXPECT_EQ(child.GetLocalScale(), Vector2(2, 2));
}

TEST_F(TweenTest, DiesWithItsObjectOrComponentAndDropsTheCallbacksOfDeadOwners) {
  SceneObject& other = Spawn(R"({"name": "Other", "components": {"SpriteRenderer": {}}})");
  const auto sprite = other.GetComponent<SpriteRenderer>();
  Tween::MoveX(_ball, 1, 0.2f).OnComplete(Count());
  Tween::Fade(sprite, 0, 0.2f).OnComplete(Count());
  // This tween outlives the ball and reaches its target, but its callback is owned by the ball and
  // is dropped.
  Tween::MoveX(other, 1, 0.2f).OnComplete(_ball, [this] { ++_count; });
  const Tween unbound = Tween::Wait(1);
  _ball->Destroy();
  sprite->Destroy();
  Advance(0.5s);
  EXPECT_EQ(_count, 0);
  EXPECT_EQ(other.GetPosition().x, 1);
  EXPECT_TRUE(unbound.IsRunning());

  Relaunch();
  // New tweens must not make a handle from before the relaunch look alive again.
  for (int i = 0; i < 8; ++i) Tween::Wait(1);
  EXPECT_FALSE(unbound.IsRunning());
}

TEST_F(TweenTest, AThrowingCallbackCostsOnlyItself) {
  // Both callbacks stay on the tween, and the second must run although the first throws.
  Tween::Wait(_ball, 0).OnComplete(_ball, [] { throw std::runtime_error("oops"); }).OnComplete(Count());
  Step(2);
  EXPECT_EQ(ExpectError("oops"), 1);
  EXPECT_EQ(_count, 1);
}

TEST_F(TweenTest, ChangesColoursRectsAndValues) {
  auto* sprite = &_ball->AddComponent<SpriteRenderer>();
  SceneObject& panel = SceneObject::Create("Panel");
  auto* rect = &panel.AddComponent<RectTransform>();
  auto* group = &panel.AddComponent<CanvasGroup>();
  rect->SetSizeDelta({0, 10});
  float value = 0;

  Tween::Tint(sprite, {0, 1, 0}, 1);
  // Tint and Fade share one colour, so Tint has to leave the alpha to Fade.
  Tween::Fade(sprite, 0, 1);
  Tween::Fade(group, 0.5f, 1);
  Tween::MoveAnchored(rect, {100, 0}, 1);
  Tween::Resize(rect, {40, 10}, 1);
  // InQuad at half time is 0.25, so the value is 10 + 10 * 0.25 = 12.5; the other tweens here run
  // evenly and are half way.
  Tween::Value(rect, 10, 20, 1).With(Ease::InQuad).OnUpdate(TheRun(), [&](float v) { value = v; });
  Advance(0.5s);

  const Color color = sprite->GetColor();
  EXPECT_THAT((std::array{color.r, color.g, color.a, group->GetAlpha(), value}),
              testing::Pointwise(FloatNear(1e-3f), {0.5f, 1.0f, 0.5f, 0.75f, 12.5f}));
  EXPECT_THAT(rect->GetAnchoredPosition(), IsNear({50, 0}));
  EXPECT_THAT(rect->GetSizeDelta(), IsNear({20, 10}));
}

}  // namespace
