/*
 * Drives doors, safes, a gate, a sliding panel, a piano lock and an elevator through taps, drags
 * and elapsed time, then reads back scene state, events and sounds. Each test builds its level
 * from inline JSON, except the elevator test, which goes to a named scene. Revisit() splits what
 * is checked live from what must come back when the level is restored. Sounds pile up until
 * TakeSounds() empties them, so a test calls it just before the stretch it wants to listen to.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "game/behaviours/controls/level_slider.h"
#include "game/behaviours/doors/level_electric_gate.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/behaviours/piano/level_piano_key.h"
#include "game/core/camera/game_camera.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/view.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class DoorsTest : public LevelTest {
 protected:
  // Both helpers look the object up by name on each call, so they can be used before and after
  // Revisit() without holding a pointer across it.
  static bool IsOpen() { return Find<LevelDoor>("Door")->IsOpen(); }
  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
};

TEST_F(DoorsTest, AWardrobeSwingsAndThenShowsItsShelves) {
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5]})");
  std::vector<std::string> events;
  const auto door = Find<LevelSpineDoor>("Door");
  const auto record = [&](std::string what) {
    return [&events, what](bool isOpen) { events.push_back(what + (isOpen ? " open" : " closed")); };
  };
  door->OnBeginAnimationAction.Add(door, record("begin"));
  door->OnEndAnimationAction.Add(door, record("end"));
  door->OnDoorChangeStateAction.Add(door, record("change"));

  Tap("Door");
  // The second tap comes with no time in between, while the door is still swinging, and must be
  // ignored: the events below hold a single "begin open".
  Tap("Door");
  EXPECT_FALSE(IsShown("Upper"));
  Advance(1s);
  EXPECT_TRUE(IsShown("Upper"));
  EXPECT_THAT(Find("Upper")->GetLocalScale(), IsNear({1, 1}));
  // The sorting order is 1 once the door rests open and 50 as soon as it starts to close, so the
  // second value is read before any time passes.
  EXPECT_EQ(Find<SortingGroup>("Door")->GetSortingOrder(), 1);
  Tap("Door");
  EXPECT_EQ(Find<SortingGroup>("Door")->GetSortingOrder(), 50);
  Advance(1s);
  EXPECT_FALSE(IsShown("Upper"));
  // The two directions differ in order: on opening the state changes before the animation ends, on
  // closing only after it.
  EXPECT_THAT(events,
              ElementsAre("begin open", "change open", "end open", "begin closed", "end closed", "change closed"));

  // No time passes between this tap and Revisit(), so a door saved in mid-swing must come back
  // fully open, with its shelf showing.
  Tap("Door");
  Revisit();
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(IsShown("Upper"));
}

TEST_F(DoorsTest, WhatIsShutInAsItFallsIsStillThereAtItsOwnSize) {
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5]}, {"from": "Luxury/Ruby", "position": [-4, -4]})");
  Play("tap Door\nwait 1");
  // The door is tapped straight after the ruby is let go, so closing starts while the ruby is
  // still falling towards the shelf.
  LetGo("Ruby", {0.5f, 1.2f});
  Play("tap Door\nwait 2");
  Revisit();
  Play("tap Door\nwait 1");
  EXPECT_EQ(Find("Ruby")->GetParent(), Find("Upper"));
  // The shelf changes size as the door moves. A scale picked up from a half-shrunk shelf and then
  // saved would show here as something other than 1.
  EXPECT_THAT(Find("Ruby")->GetLocalScale(), IsNear({1, 1}));
  EXPECT_NEAR(Find("Ruby")->GetPosition().x, 0.5f, 0.05f);
}

TEST_F(DoorsTest, AShelfTakesNothingWhileItGrows) {
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5]}, {"from": "Luxury/Ruby", "position": [-4, -4]})");
  Carry("Ruby", {0, 0.35f});
  // The door is toggled by a call because the pointer is busy holding the ruby.
  Find<LevelDoor>("Door")->ToggleState();
  // Waits until the shelf has passed 0.3 of its size, so the release falls in the middle of its
  // growth. World scale is checked at the end because a half-grown parent would distort it.
  ASSERT_TRUE(AdvanceUntil([] { return Find("Upper")->GetLocalScale().x > 0.3f; }));
  Release();
  Settle();
  EXPECT_THAT(Find("Ruby")->GetWorldScale(), IsNear({1, 1}));
}

TEST_F(DoorsTest, ClothesStayOnTheirHooksBehindClosedDoors) {
  Enter(R"({"from": "Furniture/Wardrobe", "position": [0, -2.5]},
           {"name": "Shirt", "from": "Level/ClothesPrefabs/Clothing_Shirt", "position": [-4, -4]},
           {"name": "Jacket", "from": "Level/ClothesPrefabs/Clothing_Jacket", "position": [4, -4]})");
  // Both garments are dropped at this one point. In the end the jacket is on LeftHook and the
  // shirt is not, so the two never share that hook.
  const Vector2 overHook{-0.7f, -0.5f};
  Play("tap Door\nwait 1");
  Drop("Shirt", overHook);
  Play("tap Door\nwait 1");
  Revisit();
  // The wardrobe is restored closed, so the shirt must be hidden along with what it hangs on.
  // Opening the door then has to bring it back in its hanged look.
  EXPECT_FALSE(IsShown("Shirt"));
  Play("tap Door\nwait 1");
  EXPECT_TRUE(IsShown("Shirt/Hanged"));
  Drop("Jacket", overHook);
  EXPECT_EQ(Find("Jacket")->GetParent(), Find("LeftHook"));
  EXPECT_NE(Find("Shirt")->GetParent(), Find("LeftHook"));
}

TEST_F(DoorsTest, AStagedDoorMovesWithoutSoundOrEvents) {
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5]})");
  const auto door = Find<LevelSpineDoor>("Door");
  // These handlers fail the test if they are called at all. They cover the forced animation, the
  // tap that interrupts it and the forced state.
  door->OnBeginAnimationAction.Add(door, [](bool) { ADD_FAILURE(); });
  door->OnDoorChangeStateAction.Add(door, [](bool) { ADD_FAILURE(); });
  // Drops the sounds heard so far, so the check at the end covers the staged moves alone.
  TakeSounds();
  door->ForceAnimation(true);
  Tap("Door");
  Advance(1s);
  EXPECT_EQ(Find<Skeleton>("Door")->GetCurrent(0)->GetName(), "open_idle");
  // Forcing a state takes effect at once: the closed look is checked without letting time pass.
  door->ForceState(false);
  EXPECT_TRUE(IsShown("Door/Closed"));
  EXPECT_THAT(TakeSounds(), Not(Contains("Door Open")));
}

TEST_F(DoorsTest, AMissingAnimationLeavesTheDoorAlive) {
  // Overriding the child's rig gives the door a skeleton on which looking up "close" fails, while
  // opening still works.
  Enter(R"({"from": "Luxury/Wardrobe", "position": [0, -2.5], "children": [
            {"name": "Door", "components": {"SkeletonRenderer": {"_rig": "WayDoor"}}}]})");
  Tap("Door");
  Advance(1s);
  Tap("Door");
  Tap("Door");
  // Both closing taps must reach the failing lookup, hence two errors. A door left waiting for an
  // animation that never started would swallow the second tap and log one.
  EXPECT_EQ(ExpectError("Door: Animation is null for animationName[close]"), 2);
  EXPECT_TRUE(IsOpen());
}

TEST_F(DoorsTest, ASafeIsOpenWhileAllItsGemsAreIn) {
  Enter(R"({"from": "Test/GemSafe", "position": [0, -2.5]}, {"from": "Luxury/Ruby", "position": [-3, -4]},
           {"from": "Luxury/Emerald", "position": [-4, -4]}, {"from": "Luxury/Sapphire", "position": [-5, -4]})");
  Drop("Ruby", {-0.76f, -0.1f});
  Drop("Emerald", {0, -0.1f});
  // With two of the three gems in place a tap does nothing. The third gem then opens the safe by
  // itself, without a tap.
  Tap("Door");
  EXPECT_FALSE(IsOpen());
  Drop("Sapphire", {0.76f, -0.1f});
  EXPECT_TRUE(IsShown("Inside"));

  // The filled sockets must count after a restore too: the door can be closed and opened by hand
  // until a gem is taken out, which shuts it without a tap.
  Revisit();
  Tap("Door");
  EXPECT_FALSE(IsShown("Inside"));
  Tap("Door");
  EXPECT_TRUE(IsOpen());
  Drop("Ruby", {-3, -4});
  EXPECT_FALSE(IsOpen());
}

/// With a setting of the lock, and whether it holds on to its gem.
class LockTest : public DoorsTest, public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(LockTest, StaysOpenWhenItsGemIsPulled) {
  const auto [setting, keepsGem] = GetParam();
  // Doubled braces are fmt's escape for literal ones, and the lone pair takes the name of the
  // setting. Naming only MiddleSocket lets a single ruby open a safe that otherwise needs three
  // gems.
  Enter(fmt::format(R"({{"from": "Test/GemSafe", "position": [0, -2.5], "components": {{
                          "LevelDoorUnlocker": {{"_dropAreas": ["MiddleSocket"], "{}": true}}}}}},
                       {{"from": "Luxury/Ruby", "position": [-3, -4]}})",
                    setting));
  Drop("Ruby", {0, -0.1f});
  Play("drag @0,-0.05 @-3,-3.8\nwait 1");
  // Both settings leave the door open and differ in the gem: with _lockItemsOnceInside the drag
  // cannot pull it out, with _onceUnlockedKeepUnlocked it comes away.
  EXPECT_EQ(Find("Ruby")->GetParent() == Find("MiddleSocket"), keepsGem);
  EXPECT_TRUE(IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Doors, LockTest,
                         ::testing::Values(std::pair("_lockItemsOnceInside", true),
                                           std::pair("_onceUnlockedKeepUnlocked", false)));

TEST_F(DoorsTest, AGateTurnsRoundAndIsRestoredAtItsEnd) {
  Enter(R"({"from": "Luxury/Garage", "position": [0, -2.5]})");
  const auto gate = Find<LevelElectricGate>("Gate");
  // Two direct clicks with no time in between cancel out, so the gate must read Closed and its
  // motor sound must have stopped.
  gate->OnPointerClick({});
  gate->OnPointerClick({});
  EXPECT_EQ(gate->GetCurrentState(), ElectricGateStateType::Closed);
  EXPECT_FALSE(Find<GameSoundPlayer>("Gate")->IsPlaying());

  Tap("Gate");
  Advance(0.5s);
  // The gate is caught at a height of about 1 on its way to 2.5. It is restored at the end it was
  // heading for, not where it stood, and silent.
  EXPECT_NEAR(Find("Gate")->GetLocalPosition().y, 1, 0.1f);
  Revisit();
  EXPECT_THAT(Find("Gate")->GetLocalPosition(), IsNear({0, 2.5f}));
  EXPECT_FALSE(Find<GameSoundPlayer>("Gate")->IsPlaying());
}

TEST_F(DoorsTest, APanelSlidesBetweenItsEnds) {
  Enter(R"({"from": "Luxury/SlidingCabinet", "position": [0, -2.5]})");
  Tap("SlidingCabinet/Panel");
  Advance(0.1s);
  // The second tap comes 0.1 s into the slide and turns the panel back, so it must end exactly at
  // its minimum.
  Tap("SlidingCabinet/Panel");
  Advance(0.5s);
  EXPECT_TRUE(Find<LevelSlider>("SlidingCabinet/Panel")->IsExactlyAtMin());
  // The drag goes far past the track, so the panel stops at its far end, 0.72 in local x, and must
  // be restored there.
  Play("drag SlidingCabinet/Panel @5,2");
  Revisit();
  EXPECT_THAT(Find("SlidingCabinet/Panel")->GetLocalPosition(), IsNear({0.72f, 1}));
}

TEST_F(DoorsTest, TheRightTuneOpensTheTowerForGood) {
  Enter(R"({"from": "Luxury/FloorPiano", "position": [3, -4.4]}, {"from": "Luxury/Tower", "position": [-4, -2.4],
            "components": {"LevelTowerDoorPianoUnlocker": {"_piano": "../FloorPiano"}}})");
  // Tapping the shut door between notes must not reset the tune: the lamp for the second key stays
  // lit.
  Play("tap CoralKey\ntap SkyKey\ntap Door");
  EXPECT_TRUE(IsShown("SkyLamp/On"));
  // Coral and sky are already in, so this coral is a wrong third note. It must not count as the
  // first note of a new attempt, or coral, sky, leaf would open the door here.
  Play("tap CoralKey\ntap SkyKey\ntap LeafKey\nwait 2");
  EXPECT_FALSE(IsShown("CoralLamp/On"));
  EXPECT_FALSE(IsOpen());

  Play("tap CoralKey\ntap SkyKey\ntap LeafKey");
  // Clears the notes of the taps themselves. What follows is the tune played back by the tower,
  // and the door opens only after its last note.
  TakeSounds();
  Advance(2s);
  EXPECT_THAT(TakeSounds(), ElementsAre("Piano_C", "Piano_G", "Piano_F", "Door Open"));

  Revisit();
  // Once solved, the lock stays solved: a stray key changes nothing, and taps on the door close
  // and reopen it with the lamps still lit.
  Play("tap SunKey\ntap Door\nwait 1");
  EXPECT_FALSE(IsOpen());
  Tap("Door");
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(IsShown("LeafLamp/On"));
}

TEST_F(DoorsTest, EachKeyTappedShowsItsPressedLookForAMomentAndPlaysItsNote) {
  Enter(R"({"from": "Luxury/FloorPiano", "position": [0, -4.4]})");
  for (const std::string_view name : {"CoralKey", "OrangeKey", "SunKey", "LeafKey", "SkyKey", "LilacKey"}) {
    SCOPED_TRACE(name);
    const auto& look = *Find<SpriteRenderer>(name);
    // Keeps the released sprite for comparison. The pressed one must still show after 0.25 s and
    // be gone by 0.35 s.
    const Shared<Sprite> released = look.GetSprite();
    TakeSounds();
    Tap(std::string(name));
    EXPECT_EQ(Find<LevelPianoKey>(name)->GetCurrentIndex(), 1);
    EXPECT_NE(look.GetSprite(), released);
    EXPECT_THAT(TakeSounds(), ElementsAre(testing::StartsWith("Piano_")));
    Advance(0.25s);
    EXPECT_NE(look.GetSprite(), released);
    Advance(0.1s);
    EXPECT_EQ(look.GetSprite(), released);
  }
}

TEST_F(DoorsTest, ACharacterHoldsAKeyDown) {
  Enter(R"({"from": "Luxury/FloorPiano", "position": [0, -4.4]})");
  LevelUtils::SpawnCharacter(7, {-6, kFloorY})->GetObject().SetName("Pianist");
  Drop("Pianist", {0.55f, -3.6f});
  // A tapped key springs back by itself, but one under a character stays at index 1 until the
  // character is moved off.
  EXPECT_EQ(Find<LevelPianoKey>("LeafKey")->GetCurrentIndex(), 1);
  Drop("Pianist", {-6, -4});
  EXPECT_EQ(Find<LevelPianoKey>("LeafKey")->GetCurrentIndex(), 0);
}

TEST_F(DoorsTest, TheElevatorCarriesItsLoadUpstairs) {
  // The narrowest view, in which the suite's window still shows on arrival.
  Screen::SetSize({1024, 768});
  GoTo("Level_LuxuryGround_Z1B3L1");
  // Going to the scene directly is not a ride, so no arrival sound may play.
  EXPECT_THAT(TakeSounds(), Not(Contains("Elevator_Arrives")));
  // Brings x 18 into view first, since the case is dropped there.
  GameCamera::Current->FocusOnXPosition(18);
  Step();
  Drop("WheeledCase", {18, -1});
  Tap("CallButton");
  ASSERT_TRUE(AdvanceUntil([] { return GameSceneManager::GetCurrentSceneName() == "Level_LuxuryRoom_Z1B3L2"; }));
  Advance(1s);
  EXPECT_NEAR(Find("Doors/Left")->GetLocalPosition().x, -0.7f, 1e-3f);
  const Bounds view = WenzoUtils::GetCameraBounds(Camera::GetMain());
  const float sun = Find("Planet")->GetPosition().x;
  // Half the sun's width is taken off and added, so both of its edges, not just its centre, must
  // lie inside the view.
  EXPECT_GT(sun - BackgroundPlanet::SUN_WIDTH / 2, view.GetMin().x);
  EXPECT_LT(sun + BackgroundPlanet::SUN_WIDTH / 2, view.GetMax().x);
  TakeSounds();
  // One second after arrival the left door is still at -0.7 and the button must stay silent. Three
  // seconds later the door has moved to -1.92 and the button answers again.
  Tap("CallButton");
  EXPECT_THAT(TakeSounds(), Not(Contains("Elevator_Button")));

  Advance(3s);
  EXPECT_NEAR(Find("Doors/Left")->GetLocalPosition().x, -1.92f, 1e-3f);
  // The single child is the case that was dropped before the ride, carried over into the new
  // scene.
  EXPECT_EQ(Find("Cabin")->GetChildCount(), 1);
  Tap("CallButton");
  EXPECT_THAT(TakeSounds(), Contains("Elevator_Button"));
}

}  // namespace
}  // namespace game
