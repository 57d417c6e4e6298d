/*
 * Runs the two movement controllers on their own, without a carousel: callbacks stand for the
 * distance of the nearest box to the middle and for the list's state. SetMovement starts or feeds
 * a movement, each GetDistance moves the time on by one frame and gives that frame's signed
 * distance, and RunOut collects these until the end, so their sum is the way travelled.
 */
#include "features/carousel/free_movement_ctrl.h"
#include "features/carousel/unit_movement_ctrl.h"
#include "support/app_test.h"

namespace {

using mivo::DeltaTimeCurve;
using mivo::FreeMovementCtrl;
using mivo::ListPositionCtrl;
using mivo::UnitMovementCtrl;
using State = ListPositionCtrl::PositionState;

constexpr float kFrame = 1.0f / 60;
constexpr float kThreshold = 75;
const Curve kReleaseCurve{{{0, 1, 0, -2.5f}, {1, 0, 0, 0}}};

float Sum(const std::vector<float>& distances) { return std::accumulate(distances.begin(), distances.end(), 0.0f); }

/// The distance of each frame until the movement ends.
template <class Ctrl>
std::vector<float> RunOut(Ctrl& ctrl) {
  // The cap of 600 frames, ten seconds, lets a movement that never ends fail a check rather than
  // hang the run.
  std::vector<float> distances;
  while (!ctrl.IsMovementEnded() && distances.size() < 600) distances.push_back(ctrl.GetDistance(kFrame));
  return distances;
}

TEST(CarouselMovementTest, ANewCurveCountsAsRunOutUntilItIsReset) {
  DeltaTimeCurve curve(Curve::Linear(0, 0, 0.5f, 1));
  EXPECT_TRUE(curve.IsTimeOut());
  curve.Reset();
  EXPECT_FALSE(curve.IsTimeOut());
  // 0.25 s of 0.5 s is half the way to 1. The next 0.3 s is added to it and passes the end.
  EXPECT_EQ(curve.Evaluate(0.25f), 0.5f);
  curve.Evaluate(0.3f);
  EXPECT_TRUE(curve.IsTimeOut());
}

TEST(CarouselMovementTest, AGlideSlowsDownAndThenTheNearestBoxEasesIntoTheMiddle) {
  FreeMovementCtrl aligning(kReleaseCurve, true, kThreshold, [] { return 100.0f; }, [] { return State::Middle; });
  aligning.SetMovement(2000, false);
  const std::vector<float> distances = RunOut(aligning);
  const auto slow = std::ranges::find_if(distances, [](float distance) { return distance / kFrame < 425; });
  ASSERT_NE(slow, distances.end());
  EXPECT_GT(slow - distances.begin(), 10);
  EXPECT_LE(distances.end() - slow, 16) << "within 0.25 s";
  // From the frame where aligning takes over, the distances have to add up to just the 100 to the
  // middle.
  EXPECT_NEAR(std::accumulate(slow, distances.end(), 0.0f), 100, 0.01f);

  // Without aligning, it glides until the curve runs out.
  FreeMovementCtrl free(kReleaseCurve, false, kThreshold, [] { return 100.0f; }, [] { return State::Middle; });
  free.SetMovement(2000, false);
  EXPECT_NEAR(static_cast<float>(RunOut(free).size()), 61, 1);
}

TEST(CarouselMovementTest, AtAnEndADragStepGoesNoFurtherThanTheThresholdPastTheMiddle) {
  float toCenter = -40;
  FreeMovementCtrl ctrl(kReleaseCurve, true, kThreshold, [&] { return toCenter; }, [] { return State::Top; });
  // While dragging, the first argument is a distance, not a speed: -300 is cut to -40 - 75 = -115.
  ctrl.SetMovement(-300, true);
  EXPECT_FALSE(ctrl.IsMovementEnded());
  EXPECT_FLOAT_EQ(ctrl.GetDistance(kFrame), -40 - kThreshold);
  ctrl.SetMovement(-20, true);
  EXPECT_FLOAT_EQ(ctrl.GetDistance(kFrame), -20);

  // The release at an end brings the nearest box back to the middle.
  toCenter = 60;
  ctrl.SetMovement(-5000, false);
  EXPECT_NEAR(Sum(RunOut(ctrl)), 60, 0.01f);
}

TEST(CarouselMovementTest, UnitRequestsAddUpAndAnEndOnlyBouncesBack) {
  UnitMovementCtrl ctrl(
      Curve::Linear(0, 0, 0.3f, 0.25f), kThreshold, [] { return 0.0f; }, [] { return State::Middle; });
  // The curve ends at 0.25, so 1000 is one spacing of 250; the second request is added to the
  // first.
  ctrl.SetMovement(1000, false);
  ctrl.SetMovement(1000, false);
  EXPECT_NEAR(Sum(RunOut(ctrl)), 500, 0.01f);
  ctrl.SetMovement(1000, false);
  EXPECT_NEAR(Sum(RunOut(ctrl)), 250, 0.01f) << "a finished move leaves nothing over";

  UnitMovementCtrl atTop(Curve::Linear(0, 0, 0.3f, 0.25f), kThreshold, [] { return 0.0f; }, [] { return State::Top; });
  atTop.SetMovement(-1000, false);
  // At the top the second request changes nothing: out by 75 and back to 0.
  atTop.SetMovement(-1000, false);
  const std::vector<float> bounce = RunOut(atTop);
  float lowest = 0;
  float travelled = 0;
  for (const float distance : bounce) lowest = std::min(lowest, travelled += distance);
  EXPECT_NEAR(lowest, -kThreshold, 1);
  EXPECT_NEAR(travelled, 0, 0.01f);
  EXPECT_LE(bounce.size(), 16u);
}

}  // namespace
