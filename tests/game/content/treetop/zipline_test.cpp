/*
 * Covers a zipline in two parts: the wire, which turns an x into a height along its curves, and
 * the seat that travels on it. The wire tests use a small hand-made layout whose heights can be
 * worked out on paper. The seat tests use the full prefab and move the seat by drag, tap, direct
 * call or a character sitting down. In each of these the seat's height is compared with what the
 * wire gives for its x.
 */
#include "engine/tween/tween.h"
#include "game/content/treetop/level_zipline_seat.h"
#include "game/content/treetop/level_zipline_seat_move_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::FloatNear;

constexpr float kNear = 0.001f;

// One arch from (0, 0) to (3, 0) that is 1.5 high in its middle, a gap, and a level stretch at 2 from 5 to 8.
class ZiplineWireTest : public LevelTest {
 protected:
  // Points are local to the wire at (4, 1), so A at (-4, -1) lies at (0, 0) in the world. The arch
  // has end heights 0 and handle heights 2, so its middle is (0 + 3*2 + 3*2 + 0) / 8 = 1.5.
  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Wire", "position": [4, 1], "rect": [8, 2],
      "components": {"LevelZiplineSeatMoveArea": {"_bezierGroups": ["Arch", "Level"]}}, "children": [
      {"name": "Arch", "components": {"LevelZiplineSeatBezierGroup": {
          "_point1": "A", "_handle1": "B", "_handle2": "C", "_point2": "D"}}, "children": [
        {"name": "A", "position": [-4, -1]}, {"name": "B", "position": [-3, 1]},
        {"name": "C", "position": [-2, 1]}, {"name": "D", "position": [-1, -1]}]},
      {"name": "Level", "components": {"LevelZiplineSeatBezierGroup": {
          "_point1": "A", "_handle1": "B", "_handle2": "C", "_point2": "D"}}, "children": [
        {"name": "A", "position": [1, 1]}, {"name": "B", "position": [2, 1]},
        {"name": "C", "position": [3, 1]}, {"name": "D", "position": [4, 1]}]}]})");
  }
};

TEST_F(ZiplineWireTest, CurvesGapsAndEndsEachGiveTheirHeight) {
  const Ref<LevelZiplineSeatMoveArea> wire = Find<LevelZiplineSeatMoveArea>("Wire");
  // Heights are asked for in world x. In the gap, x = 4 is halfway from 3 to 5, so the height is
  // halfway from 0 to 2, which is 1.
  const struct {
    float x;
    float y;
  } kCases[] = {
      {-1, 0},                          // before the first curve: its start
      {0, 0},                           // the curve's own ends count as on it
      {1.5f, 1.5f}, {3, 0},    {4, 1},  // halfway along the straight bridge from (3, 0) to (5, 2)
      {5, 2},       {6.5f, 2}, {9, 2},  // beyond the last: its end
  };
  for (const auto& [x, y] : kCases) EXPECT_THAT(wire->EvaluateYPosition(x), FloatNear(y, kNear)) << "at x = " << x;
  EXPECT_ANY_THROW(Find("Wire/Arch")) << "the layout is read once and removed";
}

// The scene's zipline: its wire runs from (-6, 2) down to (7.5, 0.5), sagging between.
class ZiplineSeatTest : public LevelTest {
 protected:
  static constexpr float kLeft = -6;
  static constexpr float kRight = 7.5f;

  void SetUp() override {
    LevelTest::SetUp();
    Enter(R"({"name": "Zipline", "from": "Treetop/Zipline", "position": [-6, 2]},
             {"name": "Kim", "from": "Level/LevelCharacter", "position": [3, -3.5],
              "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})");
    TakeSounds();
  }
  static SceneObject& Seat() { return *Find("Zipline/Seat"); }
  // Asks the wire itself for the height, so the seat tests need no copy of the curve's shape.
  static float WireAt(float x) { return Find<LevelZiplineSeatMoveArea>("Zipline/Wire")->EvaluateYPosition(x); }
  /// The seat is where the wire is.
  static void ExpectOnWire() { EXPECT_THAT(Seat().GetPosition().y, FloatNear(WireAt(Seat().GetPosition().x), kNear)); }
};

TEST_F(ZiplineSeatTest, ADragKeepsItOnTheWireAndWithinItsEnds) {
  Press("Zipline/Seat");
  // The finger goes far below the wire. The seat follows its x and takes the height from the wire.
  Move(Target::InWorld({0, -4}), 0, 20);
  Advance(0.5s);
  // The grab is taken where the drag begins, a little way along from the press.
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(0, 0.5f));
  ExpectOnWire();
  // x = 14 is past the end at 7.5, so the seat must stop there, at the wire's end height of 0.5.
  Move(Target::InWorld({14, 3}), 0, 20);
  Advance(1s);
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear));
  EXPECT_THAT(Seat().GetPosition().y, FloatNear(0.5f, kNear));
  Release();
  Step();
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear)) << "it stays where it is let go";
  EXPECT_THAT(TakeSounds(), Contains("Zipline_Wire_Z2B3L1"));
}

TEST_F(ZiplineSeatTest, ATapRidesItToTheFarEndAlongTheWireAndBack) {
  Tap("Zipline/Seat");
  // Half a second falls in the middle of the ride: the seat has left the end by more than one unit
  // and its component is disabled. At 1.1 s in all it has arrived and is enabled again.
  Advance(0.5s);
  EXPECT_GT(Seat().GetPosition().x, kLeft + 1);
  ExpectOnWire();
  EXPECT_FALSE(Find<LevelZiplineSeat>("Zipline/Seat")->IsEnabled()) << "nothing takes it on the way";
  Advance(0.6s);
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear));
  ExpectOnWire();
  EXPECT_TRUE(Find<LevelZiplineSeat>("Zipline/Seat")->IsEnabled());
  EXPECT_THAT(TakeSounds(), Contains("Zipline_Wire_Z2B3L1"));
  // Called at the right end, this sends the seat to the left one, so it doesn't count the end it
  // already stands at.
  Find<LevelZiplineSeat>("Zipline/Seat")->AnimateToClosestSide();
  Advance(1.1s);
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kLeft, kNear));
}

TEST_F(ZiplineSeatTest, FromTheVeryMiddleItGoesRight) {
  // The middle is (-6 + 7.5) / 2 = 0.75, equally far from both ends, and the tie goes to the
  // right. The seat is placed at the wire's height there, as setting its position directly doesn't
  // go through a drag.
  const float middle = (kLeft + kRight) / 2;
  Seat().SetPosition({middle, WireAt(middle)});
  Find<LevelZiplineSeat>("Zipline/Seat")->AnimateToClosestSide();
  Advance(1.1s);
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear));
}

TEST_F(ZiplineSeatTest, ACharacterWhoSitsDownIsCarriedAtTheWiresHeight) {
  // Sitting down is enough to start the ride; no tap follows. Kim becomes a child of the board and
  // so travels with it.
  Drop("Kim", Find("Zipline/Seat/Board")->GetPosition());
  Advance(0.5s);
  EXPECT_EQ(Find("Kim")->GetParent(), Find("Zipline/Seat/Board"));
  ExpectOnWire();
  Advance(1.5s);
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear));
  // The tolerance is wider than for the seat, as Kim need not be centred on it.
  EXPECT_THAT(Find("Kim")->GetPosition().x, FloatNear(kRight, 0.5f));
}

TEST_F(ZiplineSeatTest, ItComesBackWhereItWasLeft) {
  Tap("Zipline/Seat");
  Advance(1.5s);
  Revisit();
  EXPECT_THAT(Seat().GetPosition().x, FloatNear(kRight, kNear));
  EXPECT_THAT(Seat().GetPosition().y, FloatNear(0.5f, kNear));
}

}  // namespace
}  // namespace game
