/*
 * Checks animated states and clips by stepping time and reading the current state and the animated
 * objects. An animator moves between states by triggers or when a state ends, while a clip player
 * runs clips directly. Both play curves that set properties and events that call methods on other
 * objects, so the tests watch a child object to see an event take effect.
 */
#include "engine/tween/animator.h"

#include "engine/tween/clip_player.h"
#include "engine/ui/graphic.h"
#include "support/app_test.h"

namespace {

/// A panel whose "Switch" state fades its page out and back in, and half way through shows the lamp.
constexpr std::string_view kSwitcher = R"({"name": "Hub", "components": {"Animator": {
    "_states": [
      {"name": "Idle"},
      {"name": "Switch", "curves": [{"target": "Page", "property": "Alpha", "curve": [[0, 1], [0.2, 0], [0.4, 1]]}],
       "events": [{"time": 0.2, "calls": [{"target": "Lamp", "call": "SceneObject.SetActive", "with": true}]}]}],
    "_transitions": [{"trigger": "Switch", "to": "Switch"}, {"from": "Switch", "to": "Idle"}]}},
  "children": [{"name": "Page", "rect": [10, 10], "image": "#fff"}, {"name": "Lamp", "active": false}]})";

class UiKitAnimatorTest : public AppTest {
 protected:
  void OnLaunched() override { Spawn(R"({"name": "Canvas", "canvas": {}})"); }

  Animator& Switcher() {
    SceneObject& hub = Spawn(kSwitcher, {.parent = Find("Canvas")});
    Step();
    return *hub.GetComponent<Animator>();
  }
};

TEST_F(UiKitAnimatorTest, ATriggerPlaysItsStateWhoseEventsCallWhatTheyBindAndItsEndLeadsBack) {
  Animator& animator = Switcher();
  EXPECT_EQ(animator.GetCurrentState(), "Idle");

  animator.SetTrigger("Switch");
  Step();
  EXPECT_EQ(animator.GetCurrentState(), "Switch");
  // Taking the transition uses up the trigger, so it cannot start the state a second time.
  EXPECT_FALSE(animator.IsTriggerSet("Switch"));
  // At 0.1 s the alpha is half way down. The next advance passes the event at 0.2 s, and the last
  // one passes the end at 0.4 s.
  Advance(0.1s);
  EXPECT_NEAR(Find<Graphic>("Hub/Page")->GetColor().a, 0.5f, 0.1f);
  EXPECT_FALSE(Find("Hub/Lamp")->IsActiveSelf());

  Advance(0.15s);
  EXPECT_TRUE(Find("Hub/Lamp")->IsActiveSelf());
  Advance(0.3s);
  EXPECT_EQ(animator.GetCurrentState(), "Idle");
  EXPECT_FLOAT_EQ(Find<Graphic>("Hub/Page")->GetColor().a, 1);
}

TEST_F(UiKitAnimatorTest, ATriggerWaitsForAStateThatTakesItAndActivationForgetsIt) {
  Animator& animator = Spawn(R"({"components": {"Animator": {
      "_states": [{"name": "Closed"}, {"name": "Open"}],
      "_transitions": [{"from": "Open", "trigger": "Close", "to": "Closed"},
                       {"from": "Closed", "trigger": "Open", "to": "Open"}]}}})")
                           .GetOrAddComponent<Animator>();
  Step();
  // No transition from "Closed" takes this trigger, so it stays set until "Open" is reached.
  animator.SetTrigger("Close");
  Step(3);
  EXPECT_EQ(animator.GetCurrentState(), "Closed");
  EXPECT_TRUE(animator.IsTriggerSet("Close"));

  animator.SetTrigger("Open");
  Step(2);
  EXPECT_EQ(animator.GetCurrentState(), "Closed") << "open, then straight back on the waiting trigger";

  // "Closed" does take this trigger, so without the deactivation the state would be "Open" two
  // steps later.
  animator.SetTrigger("Open");
  animator.GetObject().SetActive(false);
  animator.GetObject().SetActive(true);
  Step(2);
  EXPECT_EQ(animator.GetCurrentState(), "Closed");

  animator.Play("Ajar");
  ExpectError("no state [Ajar]");
}

TEST_F(UiKitAnimatorTest, AClipPlayerPlaysItsFirstClipOrOneByNameAndALoopRunsItsEventsEachTime) {
  SceneObject& star = Spawn(R"({"name": "Star", "components": {"ClipPlayer": {"_playOnActivate": true, "_clips": [
      {"name": "Spin", "loop": true, "length": 0.5, "curves": [{"property": "Rotation", "curve": [[0, 0], [0.5, 90]]}],
       "events": [{"time": 0, "calls": [{"target": "Twinkle", "call": "ClipPlayer.PlayClip", "with": "Flash"}]}]}]}},
    "children": [{"name": "Twinkle", "components": {"ClipPlayer": {"_clips": [
      {"name": "Grow", "curves": [{"property": "ScaleX", "curve": [[0, 1], [1, 2]]}]},
      {"name": "Flash", "curves": [{"property": "Active", "curve": [[0, 1], [0.1, 1], [0.1001, 0]]}]}]}}}]})");
  const auto twinkle = Find<ClipPlayer>("Star/Twinkle");
  // The event at time 0 has already run when Spawn returns, without a step.
  EXPECT_TRUE(twinkle->IsPlaying("Flash"));
  Advance(0.25s);
  EXPECT_NEAR(star.GetLocalRotation(), 45, 3);
  // "Flash" turns its own object off just after 0.1 s, so it must be made active again before the
  // second loop.
  EXPECT_FALSE(twinkle->GetObject().IsActiveSelf());

  twinkle->GetObject().SetActive(true);
  // The time is now 0.55 s. The loop of 0.5 s has restarted, and the new "Flash" is 0.05 s into
  // its 0.1 s.
  Advance(0.3s);
  EXPECT_TRUE(twinkle->IsPlaying("Flash")) << "the second loop started it again";

  star.GetComponent<ClipPlayer>()->Stop();
  twinkle->GetObject().SetActive(true);
  // Without a name the first clip plays, here "Grow", which takes the scale from 1 to 2 in one
  // second and so reaches 1.5 half way.
  twinkle->Play();
  Advance(0.5s);
  EXPECT_NEAR(twinkle->GetObject().GetLocalScale().x, 1.5f, 0.05f);
  twinkle->PlayClip("Wobble");
  ExpectError("no clip [Wobble]");
}

// The clip is never played here: the unregistered method is refused while the data is loaded, not
// when the event comes due.
TEST_F(UiKitAnimatorTest, AClipEventMayCallOnlyARegisteredMethod) {
  EXPECT_THAT(
      [this] {
        Spawn(R"({"components": {"ClipPlayer": {"_clips": [
                  {"name": "Bad", "events": [{"time": 0, "calls": [{"call": "SceneObject.Destroy"}]}]}]}}})");
      },
      testing::ThrowsMessage<DataError>(testing::HasSubstr("no such registered method")));
}

}  // namespace
