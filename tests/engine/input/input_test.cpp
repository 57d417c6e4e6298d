/*
 * Queues raw pointer, wheel and key events and checks what the game reads from Input one frame at
 * a time. Queued events show up once a frame is stepped, so tests feed, step and then compare. The
 * primary pointer's state is boiled down to one string, in which a flag that is off leaves no
 * word.
 */
#include "engine/input/input.h"

#include "engine/input/input_state.h"
#include "support/app_test.h"

namespace {

class InputTest : public AppTest {
 protected:
  static std::string Primary() {
    return fmt::format("{}{}{}at {}", Input::PrimaryWentDown() ? "down " : "", Input::PrimaryIsHeld() ? "held " : "",
                       Input::PrimaryWentUp() ? "up " : "", Input::PrimaryPosition().x);
  }
  std::string NextFrame() {
    Step();
    return Primary();
  }

  InputState& _feed = Input::Feed();
};

// Five events spread over four frames. The press is read at 10, the move to 11 is swallowed by the
// release at 12, and the finger's tap waits for the two frames after. The fifth frame has no flags
// left.
TEST_F(InputTest, TapsShorterThanAFrameAreAllSeenWhereTheyHappened) {
  _feed.Press(kMousePointerId, {10, 0});
  _feed.Move(kMousePointerId, {11, 0});
  _feed.Release(kMousePointerId, {12, 0});
  _feed.Press(0, {50, 0});
  _feed.Release(0, {50, 0});
  for (const char* expected : {"down held at 10", "up at 12", "down held at 50", "up at 50", "at 50"}) {
    EXPECT_EQ(NextFrame(), expected);
  }
}

TEST_F(InputTest, TheMouseMovesThePrimaryPositionWithItsButtonUp) {
  _feed.Move(kMousePointerId, {30, 0});
  EXPECT_EQ(NextFrame(), "at 30");
  EXPECT_TRUE(Input::Pointers().empty());
}

TEST_F(InputTest, TheSecondFingerTakesOverOnlyAfterTheFirstOnesRelease) {
  Press({100, 0}, 0);
  Press({500, 0}, 1);
  EXPECT_EQ(Primary(), "held at 100");
  EXPECT_EQ(Input::PointerPosition(1).x, 500);
  // Pointer 7 is not down, so the primary pointer's position is given.
  EXPECT_EQ(Input::PointerPosition(7).x, 100);
  Release(0);
  EXPECT_EQ(Primary(), "up at 100");
  EXPECT_EQ(NextFrame(), "held at 500");
}

TEST_F(InputTest, WithMultiTouchOffASecondFingerIsIgnoredUntilItPressesAgain) {
  Input::SetMultiTouchEnabled(false);
  Press({100, 0}, 0);
  Press({500, 0}, 1);
  EXPECT_EQ(Input::Pointers().size(), 1u);
  Release(0);
  Move({510, 0}, 1);
  EXPECT_EQ(Primary(), "at 100");
  Release(1);
  Press({500, 0}, 1);
  EXPECT_EQ(Primary(), "down held at 500");
}

TEST_F(InputTest, TheWheelAndTheBackKeyLastOneFrame) {
  _feed.TurnWheel({0, 1});
  _feed.TurnWheel({0, 2});
  Back();
  EXPECT_TRUE(Input::BackWentDown());
  EXPECT_EQ(Input::Wheel(), Vector2(0, 3));
  Step();
  EXPECT_FALSE(Input::BackWentDown());
  EXPECT_EQ(Input::Wheel(), Vector2());
}

}  // namespace
