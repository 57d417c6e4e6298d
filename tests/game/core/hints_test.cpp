/*
 * Checks the hints that point out a button and the popups that ask a question, mainly by what can
 * be touched meanwhile. A hint waits for its time, then wiggles its button or puts a spotlight on
 * it, and a press ends it for good. Spotlight and popup both block the rest of the scene, so the
 * tests tap the Right button and count the clicks that get through.
 */
#include "engine/ui/controls/button.h"
#include "game/core/camera/game_camera.h"
#include "game/core/hints/ftue_spotlight.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/core/popups/game_popups_manager.h"
#include "support/game_test.h"

namespace game {
namespace {

class HintsTest : public GameTest {
 protected:
  void OnLaunched() override {
    GameTest::OnLaunched();
    AddScene("Hints", R"({ "children": [{ "from": "Core/GameCamera" }, { "name": "Canvas", "canvas": {}, "children": [
      { "name": "Left", "rect": { "size": [100, 100], "position": [-300, 0] }, "image": "#ffffff", "button": {} },
      { "name": "Right", "rect": { "size": [100, 100], "position": [300, 0] }, "image": "#ffffff", "button": {} },
      { "name": "Popups", "from": "GamePopups/Manager" }] }] })");
    LoadScene("Hints");
    // Bound to the button of this load; a later LoadScene("Hints") brings a new Right button that
    // is not counted.
    Find<Button>("Right")->OnClick.Add(TheRun(), [this] { ++_rightClicks; });
  }

  // The button's name serves as the hint's guid, so a hint added after a reload or relaunch
  // continues the earlier one. The returned Ref turns false when the hint removes itself.
  static Ref<FTUEUIButton> AddHint(const std::string& button, float seconds, bool useSpotlight) {
    auto& hint = Find(button)->AddComponent<FTUEUIButton>();
    hint.SetFTUEGuid(button);
    hint.SetFTUETime(seconds);
    hint.SetUseSpotlight(useSpotlight);
    Find<Button>(button)->OnClick.Add(hint, &FTUEUIButton::SetPressed);
    return hint;
  }

  int _rightClicks = 0;
};

TEST_F(HintsTest, TimeAddsUpOverVisitsAndAPressEndsTheHintForGood) {
  AddHint("Left", 5, false);
  Advance(3s);
  LoadScene("Hints");
  AddHint("Left", 5, false);
  // 3 + 1.8 = 4.8 s is just short of the 5 s, and the next 0.35 s goes past it. Without the time
  // of the first visit the hint would still be far off.
  Advance(1.8s);
  EXPECT_EQ(Find("Left")->GetLocalRotation(), 0);
  Advance(0.35s);
  EXPECT_GT(Find("Left")->GetLocalRotation(), 5);

  Tap("Left");
  Advance(1s);
  // Whole turns count as upright, hence the remainder.
  EXPECT_NEAR(std::remainder(Find("Left")->GetLocalRotation(), 360), 0, 0.01);
  Relaunch();
  const Ref<FTUEUIButton> hint = AddHint("Left", 0, false);
  Step(2);
  // Even with a time of 0 the hint is gone after two frames: the press outlived the relaunch.
  EXPECT_FALSE(hint);
}

TEST_F(HintsTest, OneSpotlightAtATimeLeavesOnlyItsButtonTouchable) {
  AddHint("Left", 0, true);
  AddHint("Right", 0, true);
  Advance(1s);
  EXPECT_EQ(Find("Canvas")->GetComponentsInChildren<FTUESpotlight>().size(), 1u);
  EXPECT_FALSE(GameCamera::Current->IsEnabled());
  Tap("Right");
  EXPECT_EQ(_rightClicks, 0);

  Tap("Left");
  Advance(0.2s);
  EXPECT_FALSE(FTUESpotlight::IsOn());
  EXPECT_TRUE(GameCamera::Current->IsEnabled());
  Tap("Right");
  EXPECT_EQ(_rightClicks, 1);
}

TEST_F(HintsTest, ASpotlightThatGoesWithItsSceneOrItsButtonBlocksNothing) {
  AddHint("Left", 0, true);
  Step(3);
  ASSERT_TRUE(FTUESpotlight::IsOn());
  // The button goes without ever being pressed, so the spotlight has to release the camera and the
  // other buttons by itself.
  Find("Left")->Destroy();
  Step(2);
  EXPECT_TRUE(GameCamera::Current->IsEnabled());
  Tap("Right");
  EXPECT_EQ(_rightClicks, 1);

  AddHint("Right", 0, true);
  Step(3);
  ASSERT_TRUE(FTUESpotlight::IsOn());
  LoadScene("Hints");
  EXPECT_FALSE(FTUESpotlight::IsOn());
}

TEST_F(HintsTest, APopupBlocksTheSceneAndConfirmsOnceAfterItHasArrived) {
  int confirmed = 0;
  const auto ask = [&] {
    GamePopupsManager::Instance->PresentPopup(GamePopupType::Reset, {TheRun(), [&] { ++confirmed; }});
  };
  ask();
  Advance(0.3s);
  // At 0.3 s the popup is still on its way and ignores the tap. Back closes it at 0.6 s, and the
  // tap on Right right after that is still blocked while it leaves.
  Tap("Yes");
  Advance(0.3s);
  Back();
  Tap("Right");
  Advance(0.6s);
  EXPECT_EQ(confirmed, 0);
  EXPECT_EQ(_rightClicks, 0);
  EXPECT_FALSE(Find("Popups")->Find("Popup"));

  ask();
  Advance(0.6s);
  Tap("Yes");
  // The second tap comes before the popup has gone and must not confirm again.
  Tap("Yes");
  Advance(0.6s);
  EXPECT_EQ(confirmed, 1);
  Tap("Right");
  EXPECT_EQ(_rightClicks, 1);
}

}  // namespace
}  // namespace game
