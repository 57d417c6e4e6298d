/*
 * Drives the animation menu by taps, drags and changes to the character, and reads the result from
 * the scene: how many thumbs the panel holds, how large they are and whether the menu says it is
 * open. The panel and the thumbs change over time, so most checks wait first, while those on
 * closing for the phone or a new character come at once. A first opening passes through the second
 * page, which is why TapKim waits longer than an ordinary change needs.
 */
#include "animation_test.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/animations/menu/level_contextual_animation_menu.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/level_utils.h"

using namespace game;

class AnimationMenuTest : public AnimationTest {
 protected:
  static bool IsOpen() { return Find<LevelContextualAnimationMenu>("AnimationMenu")->IsOpen(); }
  static int CountThumbs() {
    return Count(Find("Panel/Thumbs")->GetComponentsInChildren<LevelContextualAnimationItem>());
  }
  static float ScaleOf(std::string_view path) { return Find(path)->GetLocalScale().x; }

  void TapKim() {
    Tap("Kim");
    Advance(1.5s);
  }
  void Swipe(float pixels) {
    // Starts on the third thumb, so the page must have one. Whole coordinates keep the drag's
    // length exact, which matters when 299 is told apart from 300.
    const Vector2 from = Vector2(Vector2Int(Find("Thumbs/3")->GetPosition()));
    Drag(from, from + Vector2(pixels, 0));
    Advance(0.6s);
  }
};

TEST_F(AnimationMenuTest, ThirteenGesturesComeInTwoPagesThatALongDragTurns) {
  EnterWithKim();
  Tap("Kim");
  Advance(0.2s);
  EXPECT_EQ(CountThumbs(), 6) << "the very first opening shows that there is a second page";
  Advance(1.5s);
  EXPECT_EQ(CountThumbs(), 7);
  // One pixel short of turning the page. The drag begins on a thumb, so the idle check also proves
  // that dragging does not count as tapping it.
  Swipe(299);
  EXPECT_EQ(CountThumbs(), 7);
  EXPECT_EQ(Playing(), "Idle_Stand_1");
  Swipe(300);
  EXPECT_EQ(CountThumbs(), 6);
  Tap("Thumbs/2");
  EXPECT_EQ(Playing(), "CA/Emojis/Confused_Gesture");
  // The first page holds entries 0 to 6, so the second thumb of the next page is 7 + 1 = 8.
  EXPECT_EQ(Kim().CurrentCAConfig->index, 8);
  // The same direction as before leads back to the first page, so the pages go round.
  Swipe(300);
  EXPECT_EQ(CountThumbs(), 7);
}

TEST_F(AnimationMenuTest, ALoopsThumbStandsOutUntilItIsCutOffAndTheLoopOutlastsARelaunch) {
  EnterWithKim();
  TapKim();
  Tap("Thumbs/1");
  Advance(2s);
  EXPECT_FLOAT_EQ(ScaleOf("Thumbs/1"), 1.15f);
  Kim().ReturnToIdleAnimation();
  Advance(1s);
  EXPECT_FLOAT_EQ(ScaleOf("Thumbs/1"), 1);

  Tap("Thumbs/1");
  // The loop is left running here, and it has to be playing again after the visit without another
  // tap.
  Revisit();
  EXPECT_EQ(Playing(), "CA/Emojis/Wave_Gesture");
}

TEST_F(AnimationMenuTest, ItFollowsWhatTheCharacterHoldsAndGoesWithTheCharacter) {
  EnterWithKim();
  Give("Items/Care/Lipstick", Hand::LeftHand);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(CountThumbs(), 3);
  Tap("Thumbs/2");
  Advance(1s);
  EXPECT_TRUE(IsOpen()) << "also after the lipstick has changed hands";
  EXPECT_FLOAT_EQ(ScaleOf("Thumbs/2"), 1.15f);

  Hands().FreeHands();
  Advance(1s);
  // With empty hands the panel shrinks to nothing, but the button still brings back the first page
  // of gestures.
  EXPECT_EQ(Find<RectTransform>("AnimationMenu/Panel")->GetWidth(), 0);
  Tap("AnimationMenu/Button");
  Advance(1s);
  EXPECT_EQ(CountThumbs(), 7);

  LevelUtils::DestroyLevelItem(Kim(), false);
  Advance(1s);
  EXPECT_FALSE(IsOpen());
  EXPECT_NEAR(ScaleOf("AnimationMenu/Button"), 0, 1e-4f);
}

TEST_F(AnimationMenuTest, ThePanelMakesWayForThePhoneAndForANewCharacter) {
  EnterWithKim();
  TapKim();
  Tap("PhoneButton");
  EXPECT_FALSE(IsOpen());
  Advance(1s);
  Tap("AnimationMenu/Button");
  Advance(1s);
  // Without an open menu here, the last check would pass for the wrong reason.
  ASSERT_TRUE(IsOpen());
  LevelUtils::SpawnCharacter(kKim + 1, {4, kFloorY});
  EXPECT_FALSE(IsOpen());
}

TEST_F(AnimationMenuTest, TheButtonWigglesUntilItIsFirstPressed) {
  StoredSettings::SetFloat("FTUEUITimer_AnimationMenuButton", 1000);
  EnterWithKim();
  TapKim();
  // The remainder folds the angle into -180 to 180 degrees, so 350 counts as a tilt of 10 and not
  // as nearly a full turn.
  const auto tilt = [] { return std::abs(std::remainder(Find("AnimationMenu/Button")->GetLocalRotation(), 360)); };
  EXPECT_TRUE(AdvanceUntil([&] { return tilt() > 10; }));
  Tap("AnimationMenu/Button");
  Advance(1s);
  EXPECT_NEAR(tilt(), 0, 0.01);
  EXPECT_TRUE(FTUEUIButton::WasPressed("AnimationMenuButton"));
}
