/*
 * Plays animations on the rig "Doll" in steps of known length and compares what was heard and
 * where the bones end up. Callbacks of entries and events go into one list, which HeardIn empties
 * after stepping, so the order in its string is the order in which things happened. The places
 * follow from the rig: Rise lifts Body from 0.5 to 1.5 in 1 s, Aside moves it 1 to the right, and
 * a fade lasts 0.2 s unless a test sets another length.
 */
#include "engine/core/strings.h"
#include "engine/skeleton/doll_test.h"

namespace {

class AnimationTracksTest : public DollTest {
 protected:
  // Subscribes once the entry exists, so the start of one from SetAnimation goes unheard, while
  // that of a queued one is noted. The name is copied into each callback, which therefore does not
  // need the entry.
  Shared<TrackEntry> Watch(Shared<TrackEntry> entry) {
    const auto note = [this, name = entry->GetName()](const char* what) {
      return [this, name, what] { _heard.push_back(name + what); };
    };
    entry->OnStart.Add(TheRun(), note(" start"));
    entry->OnInterrupt.Add(TheRun(), note(" interrupt"));
    entry->OnEnd.Add(TheRun(), note(" end"));
    entry->OnComplete.Add(TheRun(), note(" complete"));
    return entry;
  }
  void WatchEvents() {
    Doll().OnEvent.Add(TheRun(), [this](const Shared<TrackEntry>&, const AnimationEvent& event) {
      _heard.push_back(fmt::format("{}={}", event.name, event.value));
    });
  }
  std::string HeardIn(float seconds) {
    Doll().Step(seconds);
    // The exchange leaves the list empty, so a call reports all that came since the one before,
    // also from steps in between.
    return Join(std::exchange(_heard, {}), ", ");
  }

 private:
  std::vector<std::string> _heard;
};

TEST_F(AnimationTracksTest, AnEntryPlayedOnceCompletesOnceAndHoldsItsLastPose) {
  WatchEvents();
  Watch(Doll().SetAnimation(0, "Rise"));
  EXPECT_EQ(HeardIn(0.5), "Go=0, Half=2");
  EXPECT_EQ(HeardIn(0.5), "Top=0, Rise complete");
  EXPECT_EQ(HeardIn(5), "");
  EXPECT_THAT(PlaceOf("Body"), IsNear({0, 1.5}));
}

TEST_F(AnimationTracksTest, ALongStepMissesNoLoopAndAJumpSkipsTheEventsOnTheWay) {
  WatchEvents();
  // The jump passes Go and Half unheard. From 0.75 a step of 1.25 s reaches 2.0, which meets the
  // end of the loop twice, each time followed by the Go of the next round.
  Watch(Doll().SetAnimation(0, "Rise", true))->SetTrackTime(0.75);
  EXPECT_EQ(HeardIn(1.25), "Top=0, Rise complete, Go=0, Half=2, Top=0, Rise complete, Go=0");
  EXPECT_EQ(HeardIn(0.25), "");
  EXPECT_THAT(PlaceOf("Body"), IsNear({0, 0.75}));
}

TEST_F(AnimationTracksTest, AnInterruptedEntryFadesOutInSilence) {
  Watch(Doll().SetAnimation(0, "Rise"));
  Watch(Doll().QueueAnimation(0, "Blink"));
  Doll().Step(0.95);
  WatchEvents();
  Doll().SetAnimation(0, "Aside");
  EXPECT_EQ(HeardIn(0.1), "Rise interrupt");
  // Half of the 0.2 s fade is over: x is half of Aside's 1, and y lies midway between Rise's 1.5
  // and Aside's 0.5. Rise went past Top on the way, unheard.
  EXPECT_THAT(PlaceOf("Body"), IsNear({0.5, 1}));
  EXPECT_EQ(HeardIn(5), "Rise end");
  EXPECT_THAT(PlaceOf("Body"), IsNear({1, 0.5}));
}

TEST_F(AnimationTracksTest, TheMixCanBeTakenAwayAfterTheCallAndNothingBlendsFromAnUnseenEntry) {
  Doll().SetAnimation(0, "ArmUp");
  Doll().SetAnimation(0, "Aside");
  Doll().Step(0.01);
  // No step ran between the two calls, so ArmUp was never seen and Aside counts in full at once:
  // 1.5 + 1 = 2.5.
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({2.5, 1}));

  const Shared<TrackEntry> entry = Doll().SetAnimation(0, "ArmUp");
  Doll().Step(0.01);
  entry->SetMixDuration(0);
  Doll().Refresh();
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({0.5, 2}));
}

TEST_F(AnimationTracksTest, ASpinDoesNotUnwindWhenItFadesOut) {
  AddToRig(R"({ "animations": { "Spin": { "keys": [[1, { "Hand_L": 340 }]] } } })");
  Doll().SetAnimation(0, "Spin");
  Doll().Step(1);
  Doll().SetEmptyAnimation(0, 1);
  Doll().Step(0.5);
  // 340 is the same direction as -20, and halfway from there to 0 is -10. Unwinding would give
  // 170.
  EXPECT_NEAR(Doll().FindBone("Hand_L")->GetRotation(), -10, 1e-3);
}

TEST_F(AnimationTracksTest, AQueuedEntryWaitsForItsDelayAndForTheEndOfTheLoop) {
  Watch(Doll().QueueAnimation(0, "Rise", true, 0.5));
  EXPECT_EQ(HeardIn(0.25), "");
  EXPECT_EQ(HeardIn(0.25), "Rise start");
  EXPECT_EQ(HeardIn(1.5), "Rise complete");
  Watch(Doll().QueueAnimation(0, "Aside"));
  // The delay counts from the end of Aside: 1 s of length and 1 s of delay bring Blink in 2 s
  // after Aside starts.
  Watch(Doll().QueueAnimation(0, "Blink", false, 1));
  EXPECT_EQ(HeardIn(0.25), "");
  EXPECT_EQ(HeardIn(0.25), "Rise complete, Rise interrupt, Aside start");
  EXPECT_EQ(HeardIn(1.5), "Rise end, Aside complete");
  EXPECT_EQ(HeardIn(0.5), "Aside interrupt, Blink start");
}

TEST_F(AnimationTracksTest, EverySubscriberRunsThoughTheFirstReplacesTheAnimationAndSteps) {
  const Shared<TrackEntry> entry = Doll().SetAnimation(0, "Rise", true);
  // Added before Watch, so it runs first and changes the tracks in the midst of a step. The
  // complete that Watch notes must still come, after the interrupt and the end that this callback
  // causes.
  entry->OnComplete.Add(TheRun(), [this] {
    Doll().SetAnimation(0, "Aside")->SetMixDuration(0);
    Doll().SetAnimation(7, "ArmUp")->SetMixDuration(0);
    Doll().Step(0.1);
  });
  Watch(entry);
  Doll().Step(0.5);
  EXPECT_EQ(HeardIn(3), "Rise interrupt, Rise end, Rise complete");
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({1.5, 2}));
}

// The entry goes on from where it was, with no word of an end, and glides from the old form to the new one.
TEST_F(AnimationTracksTest, AnEntryThatChangesItsAnimationBlendsFromWhatWasSeen) {
  const Shared<TrackEntry> entry = Watch(Doll().SetAnimation(0, "Aside", true));
  Doll().Step(0.5);
  entry->ReplaceAnimation(Doll().FindAnimation("Rise"), 0.2f);
  Doll().Refresh();
  EXPECT_THAT(PlaceOf("Body"), IsNear({1, 0.5}));
  Doll().Step(0.1);
  // Halfway through the 0.2 s, between Aside's (1, 0.5) and Rise's (0, 1.1) at time 0.6.
  EXPECT_THAT(PlaceOf("Body"), IsNear({0.5, 0.8}));
  EXPECT_EQ(HeardIn(0.2), "");
  EXPECT_THAT(PlaceOf("Body"), IsNear({0, 1.3}));
  EXPECT_FLOAT_EQ(entry->GetTrackTime(), 0.8f);
}

// A form swapped in while the entry still fades from another goes on the way round that the fade had taken.
TEST_F(AnimationTracksTest, AFormSwappedInMidFadeKeepsTheWayRoundOfThatFade) {
  AddToRig(R"({ "animations": { "Spin": { "keys": [[1, { "Hand_L": 340 }]] } } })");
  Doll().SetAnimation(0, "Spin");
  Doll().Step(0.05);
  const Shared<TrackEntry> still = Doll().SetEmptyAnimation(0, 1);
  // These steps bring the fade to 0.65 of its 1 s, so Spin still has a share in the pose when the
  // form is swapped.
  for (int step = 0; step < 13; ++step) Doll().Step(0.05);
  const float seen = Doll().FindBone("Hand_L")->GetRotation();
  still->ReplaceAnimation(Doll().FindAnimation("Rise"), 0.5f);
  Doll().Refresh();
  EXPECT_NEAR(Doll().FindBone("Hand_L")->GetRotation(), seen, 1e-3);
}

TEST_F(AnimationTracksTest, AnEventThatClearsTheTracksIsTheLastThatIsHeard) {
  WatchEvents();
  Doll().OnEvent.Add(TheRun(), [this] { Doll().ClearTracks(); });
  Watch(Doll().SetAnimation(0, "Rise"));
  EXPECT_EQ(HeardIn(2), "Go=0, Rise end");
  EXPECT_FALSE(Doll().GetCurrent(0));
}

TEST_F(AnimationTracksTest, AnOverlayReplacesOnlyWhatItNamesAndCanBeRestrictedToSomeBones) {
  AddToRig(R"({ "animations": { "Reach": { "pose": ["armUp", { "Body": { "x": -500 }, "Torso": null }] } } })");
  const std::vector<int> arms = Doll().GetRig()->GetBonesBelow(Doll().FindBone("Body")->GetIndex());
  // Two arms and two hands. Body itself is not among them, so Reach's -500 has no effect, while
  // its null for Torso still hides that slot, as only bones are restricted.
  EXPECT_EQ(arms.size(), 4u);
  Doll().SetAnimation(0, "Aside");
  Doll().SetAnimation(1, Doll().FindAnimation("Reach")->RestrictedTo({arms.begin(), arms.end()}));
  Doll().Step(0.5);
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({1.5, 2}));
  EXPECT_TRUE(Pictures().empty());

  Doll().SetEmptyAnimation(1, 0);
  Doll().Step(0.1);
  EXPECT_THAT(PlaceOf("Hand_L"), IsNear({2.5, 1}));
  EXPECT_EQ(Pictures().size(), 1u);
}

TEST_F(AnimationTracksTest, AMissingAnimationIsLoggedOnceAndPlayGoesOn) {
  Doll().SetAnimation(0, "Rise");
  // The entry for an unknown name is not null, so callers can chain on it, yet it does not take
  // the place of Rise.
  Watch(Doll().SetAnimation(0, "Fly"))->SetMixDuration(0);
  Watch(Doll().QueueAnimation(0, "Fly"));
  EXPECT_EQ(HeardIn(2), "");
  EXPECT_TRUE(Doll().IsPlaying(0, "Rise"));
  EXPECT_EQ(ExpectError("no animation \"Fly\""), 1);
}

}  // namespace
