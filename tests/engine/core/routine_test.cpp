/*
 * Runs coroutines on a component and checks in which frame each one goes on. Mark notes the
 * current frame, and the tests compare the list of notes with numbers that rest on sixty frames a
 * second. A routine runs its first step at once when started, so a note can carry frame 0. Shared
 * pointers handed to some routines show by their use count when the locals were freed.
 */
#include "support/app_test.h"

namespace {

using testing::ElementsAre;

class RoutineTest : public AppTest {
 protected:
  void OnLaunched() override { _runner = SceneObject::Create("Runner").AddComponent<Component>(); }

  void Mark() { _frames.push_back(Time::GetFrame()); }

  Routine EveryKindOfWait() {
    Mark();
    co_await NextFrame();
    Mark();
    co_await Seconds(0);
    Mark();
    // Six frames after frame 2, and the wait for the end of the frame stays within frame 8.
    co_await Seconds(0.1f);
    co_await EndOfFrame();
    Mark();
    co_await Until([] { return true; });
    co_await Until([] { return Time::GetFrame() == 20; });
    // Half a second is thirty frames, so from frame 20 the last note falls on 50.
    co_await MarkAfter(0.5f);
  }

  // The pointer is unused; it lives as long as the routine's locals do and so makes their release
  // visible.
  Routine MarkAfter(float seconds, [[maybe_unused]] std::shared_ptr<int> local = {}) {
    co_await Seconds(seconds);
    Mark();
  }

  Routine StopItself(std::shared_ptr<int> local) {
    co_await NextFrame();
    // Stopping does not cut the routine off here: the increment still runs, but the next wait does
    // not come back, and the routine awaited there leaves no note.
    _runner->StopAllRoutines();
    ++*local;
    co_await MarkAfter(0);
    Mark();
  }

  static Routine Throw() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine AwaitThenMark(Routine inner) {
    co_await inner;
    Mark();
  }

  Routine HandOver(RoutineHandle* handle) {
    // This runs while the outer restart is still starting the present routine. The handle must
    // keep the later routine when that outer call returns, and the present one must end without
    // its note at frame 1.
    _runner->RestartRoutine(*handle, MarkAfter(1));
    co_await MarkAfter(0);
  }

  Ref<Component> _runner;
  std::vector<int> _frames;
};

TEST_F(RoutineTest, EachWaitEndsOnItsFrame) {
  const RoutineHandle handle = _runner->StartRoutine(EveryKindOfWait());
  Advance(1s);
  EXPECT_THAT(_frames, ElementsAre(0, 1, 2, 8, 50));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, GameTimeStandsStillAtScaleZero) {
  _runner->StartRoutine(MarkAfter(0.5f));
  Time::SetScale(0);
  Advance(1s);
  // The first 60 frames add no game time. At double speed 0.5 s takes 15 frames, which gives 75.
  Time::SetScale(2);
  Advance(1s);
  EXPECT_THAT(_frames, ElementsAre(75));
}

TEST_F(RoutineTest, StoppingFreesItsLocalsAtOnceAndSparesOtherRoutines) {
  const auto local = std::make_shared<int>();
  // Stopping by name must also free the inner routine that it waits for, which holds the pointer.
  // The unnamed routine goes on and notes frame 1.
  _runner->StartRoutine(AwaitThenMark(MarkAfter(0, local)), "named");
  _runner->StartRoutine(MarkAfter(0, local)).Stop();
  _runner->StartRoutine(MarkAfter(0));
  _runner->StopRoutine("named");

  EXPECT_EQ(local.use_count(), 1);
  Step(3);
  EXPECT_THAT(_frames, ElementsAre(1));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsToItsNextWait) {
  const auto local = std::make_shared<int>();
  _runner->StartRoutine(StopItself(local));
  Step(3);
  EXPECT_EQ(*local, 1);
  EXPECT_EQ(local.use_count(), 1);
  EXPECT_TRUE(_frames.empty());
}

TEST_F(RoutineTest, ARestartFromTheFirstStepLeavesOnlyTheLaterRoutineInTheHandle) {
  RoutineHandle handle;
  _runner->RestartRoutine(handle, HandOver(&handle));
  Advance(0.5s);
  EXPECT_TRUE(handle.IsRunning());
  Advance(1s);
  EXPECT_THAT(_frames, ElementsAre(60));
}

TEST_F(RoutineTest, DisablingLetsItRunAndDeactivatingEndsItForGood) {
  _runner->StartRoutine(MarkAfter(0));
  _runner->StartRoutine(MarkAfter(0.5f));
  _runner->SetEnabled(false);
  Step();
  _runner->GetObject().SetActive(false);
  // An inactive object starts nothing and returns an empty handle. Reactivating it does not bring
  // back the half-second routine that was ended.
  EXPECT_FALSE(_runner->StartRoutine(MarkAfter(0)));
  _runner->GetObject().SetActive(true);
  Advance(1s);
  EXPECT_THAT(_frames, ElementsAre(1));
}

TEST_F(RoutineTest, AThrowEndsTheRoutineAndThoseAwaitingItAndNoOther) {
  // The error passes through the waiting routine, which ends without a note, and is logged once
  // though two routines ended.
  _runner->StartRoutine(AwaitThenMark(Throw()));
  _runner->StartRoutine(MarkAfter(0.05f));
  Step(5);
  EXPECT_THAT(_frames, ElementsAre(3));
  EXPECT_EQ(ExpectError("Runner (Component) threw: broken"), 1);
}

}  // namespace
