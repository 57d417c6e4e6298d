/*
 * Follows a single character through play in a level: being carried and dropped, holding things,
 * sitting, sleeping, eating, drinking and switching animations. A test drops or carries objects by
 * name, lets game time pass, and then reads the hands, the current animation or positions. Many
 * outcomes arrive in stages, so the lengths of the Advance() calls decide which stage is seen.
 * Revisit() in the middle of a test checks that the same state comes back from the save.
 */
#include "character_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "game/core/camera/game_camera.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/areas/rest/level_sleep_area.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"

namespace {

using namespace game;
using testing::Contains;
using Part = LevelCharacterInteractionHandler::AreaType;
using enum CharacterHandType;

// The bed names its sleeping place by the child "Place", which lies at (-4, -3) + (0, 1) + (1.5,
// 0) = (-2.5, -2). The mattress also makes a sleeper let go of what it holds.
constexpr std::string_view kFurniture = R"(,
  {"name": "Chair", "from": "Furniture/Fixed", "position": [4, -3], "children": [
    {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
     "components": {"LevelSitArea": {}, "PDSceneObject": {}}}]},
  {"name": "Bed", "from": "Furniture/Fixed", "position": [-4, -3], "children": [
    {"name": "Mattress", "position": [0, 1], "shape": {"box": [3, 0.6]},
     "components": {"LevelSleepArea": {"_places": ["Place"], "_preventItemsHolding": true}, "PDSceneObject": {}},
     "children": [{"name": "Place", "position": [1.5, 0], "components": {"PDSceneObject": {}}}]}]})";
// Kim's own position is let go 0.9 below the centre of the seat at (4, -2), so it is the body, not
// the origin, that meets the seat.
const Vector2 kOnSeat(4, -2.9f);
const Vector2 kOnBed(-4, -2.9f);

class LevelCharacterTest : public CharacterTest {
 protected:
  /// Leaves the toy at the mouth, as a release there does.
  static LevelItem& AtMouth(std::string_view name) {
    // Moves the toy without a drag, so nothing reacts to it until the test itself calls TryEat()
    // or TryDrink().
    Find(name)->SetPosition(Over(Part::Mouth));
    return *Item(name);
  }

  /// Where a character of that size sits on a seat that has its own places for each size, facing either way.
  Vector2 SeatedOnAChairWithPlaces(CharacterSizeType size, bool flipped) {
    // The text passes through fmt::format(), so braces that belong to the JSON are doubled and the
    // single pair takes the flipped flag as true or false.
    EnterWithKim(fmt::format(R"(,
      {{"name": "Chair", "from": "Furniture/Fixed", "position": [4, -3], "children": [
        {{"name": "Seat", "position": [0, 1], "shape": {{"box": [1, 0.4]}},
         "components": {{"LevelSitArea": {{"_isFlipped": {}}}, "PDSceneObject": {{}},
           "LevelSitAreaPositionPerSizeHandler": {{
             "_bigPosition": [-0.2, -0.8], "_mediumPosition": [-0.1, -0.5], "_smallPosition": [-0.3, -0.4]}}}}}}]}})",
                             flipped),
                 size);
    Drop("Kim", kOnSeat);
    Advance(2s);
    EXPECT_EQ(Hands().GetCurrentRestArea(), Find<LevelSitArea>("Seat"));
    // The local position is returned because the places per size are given relative to the seat,
    // not to the level.
    return Kim().GetObject().GetLocalPosition();
  }
};

TEST_F(LevelCharacterTest, OneSatStraightOnAnItemsSeatIsDrawnInFrontOfItWhateverItsSize) {
  EnterWithKim(R"(, {"name": "CampChair", "from": "Camping/CampChair", "position": [3, -4]})",
               CharacterSizeType::Small);
  // Seats Kim directly, without a drag and a fall that could set the drawing order on the way.
  Hands().SitOn(*Find<LevelSitArea>("CampChair/Seat"), true);
  Step(2);
  // Lower things are normally drawn in front. Kim is above the chair's position here, so its
  // height alone would put it behind and the check below has to be met by the seating.
  ASSERT_GT(Find("Kim")->GetPosition().y, Find("CampChair")->GetPosition().y);
  EXPECT_GT(Kim().GetSortingOrder(), Find<SpriteRenderer>("CampChair")->GetSortingOrder());
}

TEST_F(LevelCharacterTest, ItLandsOnItsFeetUnlessTheFallIsHigh) {
  EnterWithKim();
  Carry("Kim", {2, -1});
  EXPECT_EQ(Playing(), "Lift_Idle");
  Release();
  // Waits for the landing itself rather than a fixed time, since the landing animation is checked
  // at that very moment.
  AdvanceUntil([] { return !Kim().IsMoving(); });
  EXPECT_EQ(Playing(), "Lift_End_Stand");
  Advance(1s);
  EXPECT_EQ(Playing(), "Idle_Stand_1");
  EXPECT_THAT(GetSounds(), Contains("Avatar Land"));

  // From 10 above the floor the fall is still going on after 0.7 s, which shows the high drop
  // animation. At 1 s Kim has landed sitting, and gets up to the usual idle by itself.
  Kim().GetObject().SetY(kFloorTop + 10);
  Kim().PerformBasicDrop(true);
  Advance(0.7s);
  EXPECT_EQ(Playing(), "Lift_HighDrop");
  Advance(0.3s);
  EXPECT_EQ(Playing(), "Lift_End_Sit");
  AdvanceUntil([] { return Playing() == "Idle_Stand_1"; });
}

TEST_F(LevelCharacterTest, EachHandTakesOneThingAndKeepsItOverARelaunch) {
  EnterWithKim();
  Drop("Block", Over(Part::RightHand));
  Drop("Duck", Over(Part::LeftHand));
  // The duck already fills the left hand, so the ball is refused and neither replaces the duck nor
  // moves to a hand.
  Drop("Ball", Over(Part::LeftHand));
  EXPECT_FALSE(Item("Ball")->GetInCharacter());
  Drop("Kim", {3, kFloorY});
  Advance(1s);
  // Taken after Kim was moved and has come to rest, so the value compared after the relaunch is
  // the settled hold.
  const Vector2 inHand = Find("Block")->GetLocalPosition();

  Revisit();
  EXPECT_EQ(Hands().TryGetHandItem(RightHand), Item("Block"));
  EXPECT_EQ(Hands().TryGetHandItem(LeftHand), Item("Duck"));
  EXPECT_THAT(Find("Block")->GetLocalPosition(), IsNear(inHand));
  // The local position alone would also match if the block hung on something that had stayed
  // behind, so its place in the level is compared with the hand too.
  EXPECT_NEAR(Find("Block")->GetPosition().x, BodyPart(Part::RightHand).x, 0.1f);

  Drop("Block", {-1, kFloorY});
  EXPECT_FALSE(Hands().TryGetHandItem(RightHand));
  // The follower of the emptied hand has to go, leaving the one that carries the duck.
  EXPECT_EQ(Count(Kim().GetComponentsInChildren<BoneFollower>()), 1);
}

TEST_F(LevelCharacterTest, WhatLandsStraightFromAHandLeavesItForGood) {
  EnterWithKim();
  auto& floor = *Scenes::FindAll<LevelDropArea>().front();
  for (const std::string_view name : {"Block", "Duck"}) {
    SCOPED_TRACE(name);
    Drop(name, Over(Part::RightHand));
    ASSERT_EQ(Hands().TryGetHandItem(RightHand), Item(name));
    // Two ways to land without a drag are tried, one per toy. The second round also shows that the
    // first one really freed the hand.
    name == "Block" ? Item(name)->SnapToDropArea(floor) : Item(name)->LandNow(floor);
    Advance(1s);
    EXPECT_FALSE(Item(name)->GetInCharacter());
    EXPECT_FALSE(Hands().TryGetHandItem(RightHand));
  }
  // The hand could look empty now and still be saved as full, so both checks are repeated after
  // the relaunch.
  Revisit();
  EXPECT_FALSE(Hands().TryGetHandItem(RightHand));
  EXPECT_FALSE(Item("Block")->GetInCharacter());
}

TEST_F(LevelCharacterTest, AHandIsFreeAsSoonAsItsThingIsGone) {
  EnterWithKim();
  Drop("Block", Over(Part::RightHand));
  // No step runs between destroying the block and offering the duck, so the hand must not wait for
  // a later frame to notice that it is free.
  LevelUtils::DestroyLevelItem(Item("Block"), false);
  Find("Duck")->SetPosition(Over(Part::RightHand));
  EXPECT_TRUE(Hands().TryPutInHand(*Item("Duck")));
  EXPECT_EQ(Hands().TryGetHandItem(RightHand), Item("Duck"));
}

TEST_F(LevelCharacterTest, AFlippedCharacterHoldsThingsTheSameWayAfterARelaunch) {
  EnterWithKim();
  Kim().SetFlipped(true);
  Carry("Duck", Over(Part::LeftHand));
  // Read while the duck is still carried. Later the direction is measured in the level through
  // TransformVector(), which includes the flip of the character holding it: 1 means facing as
  // drawn, -1 mirrored.
  const float facing = Item("Duck")->IsFlipped() ? -1 : 1;
  Release();
  Settle();
  ASSERT_TRUE(Item("Duck")->GetInCharacter());
  EXPECT_NEAR(Find("Duck")->TransformVector({1, 0}).x, facing, 0.05f);
  Revisit();
  EXPECT_NEAR(Find("Duck")->TransformVector({1, 0}).x, facing, 0.05f);
}

TEST_F(LevelCharacterTest, ItSitsOnASeatUntilItIsPickedUp) {
  EnterWithKim(kFurniture);
  int arrivals = 0;
  Hands().OnEndDropOnRestAreaAction.Add(Kim(), [&] { ++arrivals; });
  Drop("Kim", kOnSeat);
  EXPECT_EQ(Playing(), "Sit_On_Chair");
  // Sitting down starts at once, but the arrival is announced only when the character has settled
  // on the seat.
  EXPECT_EQ(arrivals, 0);
  Advance(2s);
  EXPECT_EQ(arrivals, 1);

  Revisit();
  // After a relaunch Kim is already seated, so the idle animation plays and the one for sitting
  // down is skipped.
  EXPECT_EQ(Playing(), "Sit_On_Chair_Idle");
  EXPECT_THAT(Kim().GetObject().GetLocalPosition(), IsNear({-0.426f, -0.962f}));
  // One more handler than when standing: the seat adds it, and it has to be gone again after Kim
  // gets up.
  EXPECT_EQ(Count(Kim().CAHandlers), 2);
  // While Kim sits, a name with a seated variant is swapped for that variant, and the returned
  // entry shows which one was really started.
  EXPECT_EQ(Kim().SetAnimation("Holding_Like", false, false, 0)->GetName(), "Holding_Like__Sitting");

  Drop("Kim", {0, kFloorY});
  EXPECT_FALSE(Hands().GetCurrentRestArea());
  EXPECT_EQ(Count(Kim().CAHandlers), 1);
  EXPECT_TRUE(Find<LevelSitArea>("Seat")->IsAvailableForSitting());
}

TEST_F(LevelCharacterTest, WhatSittingDownPushedOffStaysWhereItWasPutAfterARelaunch) {
  // The save brings Kim back to the seat before the cushion, which the scene lays by Kim's side.
  EnterWithKim(R"(,
    {"name": "Sofa", "from": "Furniture/Fixed", "position": [4, -3], "children": [
      {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
       "components": {"LevelSitArea": {}, "PDSceneObject": {}}},
      {"name": "Top", "from": "Level/Areas/Surface", "position": [0, 0.9], "shape": {"box": [5, 0.2]}, "children": [
        {"name": "Cushion", "from": "Household/OrangeCushion"}]}]})");
  Drop("Kim", kOnSeat);
  // Confirms the starting point: sitting down has pushed the cushion off the sofa, away from where
  // the scene lays it.
  ASSERT_FALSE(Find("Cushion")->IsChildOf(*Find("Sofa")));

  // The first place is on the floor. The second is on the sofa beside Kim: the top spans x from
  // 1.5 to 6.5 and the seat only 3.5 to 4.5, so 6.2 is clear of it.
  for (const Vector2 put : {Vector2(1, kFloorY), Vector2(6.2f, -1.9f)}) {
    Drop("Cushion", put);
    const Ref<SceneObject> parent = Find("Cushion")->GetParent();
    // The name is kept instead of a reference, because the objects are built anew after the
    // relaunch.
    const std::string carrier = parent ? parent->GetName() : "";
    const Vector2 rest = Find("Cushion")->GetPosition();
    SCOPED_TRACE(carrier);

    Relaunch();
    // Starts as true so that the test fails if the listener is never called.
    bool isMoving = true;
    Object listener;
    LevelManager::OnPostInitAction.Add(&listener, [&] { isMoving = Item("Cushion")->IsMoving(); });
    // The highest order puts this listener behind those with a lower one, so it sees the cushion
    // after they have done their part. It has to be registered before GoTo(), which loads the
    // level.
    LevelManager::SetInitEventsOrder(&listener, std::numeric_limits<int>::max());
    GoTo(kLevel);
    EXPECT_FALSE(isMoving);
    EXPECT_EQ(Find("Cushion")->GetParent() ? Find("Cushion")->GetParent()->GetName() : "", carrier);
    EXPECT_THAT(Find("Cushion")->GetPosition(), IsNear(rest));
    EXPECT_EQ(Hands().GetCurrentRestArea(), Find<LevelSitArea>("Seat"));
  }
}

TEST_F(LevelCharacterTest, ASeatWithPlacesPerSizeSeatsACharacterThere) {
  EXPECT_THAT(SeatedOnAChairWithPlaces(CharacterSizeType::Big, false), IsNear({-0.2f, -0.8f}));
  // A flipped seat mirrors the place sideways only: x goes from -0.2 to 0.2 and y stays at -0.8.
  EXPECT_THAT(SeatedOnAChairWithPlaces(CharacterSizeType::Big, true), IsNear({0.2f, -0.8f}));
}

TEST_F(LevelCharacterTest, ASeatWithPlacesPerSizeHasNoneForTheTiny) {
  // The handler lists three sizes and tiny is not among them. The expected place equals none of
  // the three, so the seat falls back to its usual placing.
  EXPECT_THAT(SeatedOnAChairWithPlaces(CharacterSizeType::Tiny, false), IsNear({-0.31f, -0.45f}));
}

TEST_F(LevelCharacterTest, WhatMayNotBeHeldLandsInsteadOfGoingIntoAHand) {
  EnterWithKim(R"(, {"name": "Trunk", "from": "Toys/StarBlock", "position": [-7, -4.5],
      "components": {"LevelItemPreventPutInCharacterHand": {}}})");
  Drop("Trunk", Over(Part::RightHand));
  EXPECT_FALSE(Item("Trunk")->GetInCharacter());
  EXPECT_FALSE(Hands().TryGetHandItem(RightHand));
  // The refusal holds for a direct call as well as for a drop.
  EXPECT_FALSE(Hands().TryPutInHand(*Item("Trunk")));
  EXPECT_LE(Find("Trunk")->GetPosition().y, kFloorTop);

  // The counterpart: a toy without that component, let go at the same spot, is taken by the hand.
  Drop("Block", Over(Part::RightHand));
  EXPECT_EQ(Hands().TryGetHandItem(RightHand), Item("Block"));
}

TEST_F(LevelCharacterTest, ASleeperLetsGoOfItsThingsAndDrinksButDoesNotEat) {
  EnterWithKim(kFurniture, CharacterSizeType::Medium);
  Drop("Block", Over(Part::RightHand));
  ASSERT_TRUE(Item("Block")->GetInCharacter());
  Drop("Kim", kOnBed + Vector2(0, 0.3f));
  // Checked straight after the drop, so the block is let go as Kim lies down and not first by the
  // relaunch.
  EXPECT_FALSE(Item("Block")->GetInCharacter());

  Revisit();
  EXPECT_EQ(Playing(), LevelCharacterAnimator::kSleepingIdle);
  EXPECT_THAT(Kim().GetObject().GetLocalPosition(), IsNear({-1.177f, 0}));
  // The duck is at the mouth both times, so the different answers come from sleeping and not from
  // its place.
  EXPECT_FALSE(Hands().TryEat(AtMouth("Duck")));
  EXPECT_TRUE(Hands().TryDrink(AtMouth("Duck")));
}

TEST_F(LevelCharacterTest, ASleeperInTheCabinBedLiesWithinItUnderTheQuiltWithTheHeadAtThePillow) {
  EnterWithKim(R"(, {"name": "GuestBed", "from": "Cabin/Bed", "position": [4, -3.5]})");
  Drop("Kim", {4, -2.2f});
  Advance(2s);
  ASSERT_TRUE(Hands().IsSleeping());
  const Bounds bed = Find<SpriteRenderer>("GuestBed")->GetBounds();
  const Bounds sleeper = Kim().GetMyRenderer()->GetBounds();
  EXPECT_GT(sleeper.GetMin().x, bed.GetMin().x);
  EXPECT_LT(sleeper.GetMax().x, bed.GetMax().x);
  // The sleeper has to lie towards the right end of the bed, not merely somewhere between its
  // edges.
  EXPECT_GT(sleeper.center.x, bed.center.x);
  // The quilt's upper edge must be above the sleeping place, or it would not reach over the body.
  EXPECT_GT(Find<SpriteRenderer>("GuestBed/Quilt")->GetBounds().GetMax().y,
            Find("GuestBed/Bed/Place")->GetPosition().y);
}

TEST_F(LevelCharacterTest, FoodGoesByTheHandToTheMouthEvenWhenMoreIsPushedAfterIt) {
  EnterWithKim();
  const Ref<LevelItem> first = Item("Block");
  const Ref<LevelItem> second = Item("Duck");
  // The block is not at the mouth yet, so it is refused and the callback below starts from a clean
  // count.
  EXPECT_FALSE(Hands().TryEat(*first));

  int bites = 0;
  EXPECT_TRUE(Hands().TryEat(AtMouth("Block"), {Kim(), [&] { ++bites; }}));
  Advance(0.2s);
  EXPECT_EQ(Playing(1), "Eat");
  EXPECT_EQ(Hands().TryGetHandItem(LeftHand), first);
  // Comes while the first bite is still under way. Both callbacks have to run, so the second food
  // must not cancel the first.
  EXPECT_TRUE(Hands().TryEat(AtMouth("Duck"), {Kim(), [&] { ++bites; }}));
  Advance(1s);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(bites, 2);
  // The hand that brought the food must not keep a leftover follower once there is nothing to
  // carry.
  EXPECT_FALSE(Hands().GetHandBoneFollower(ItemOnCharacterType::LeftHand));
}

TEST_F(LevelCharacterTest, ADrinkTiltsAndCanBeTakenAgainEvenIfItWasKnockedOutOfTheHand) {
  EnterWithKim();
  EXPECT_TRUE(Hands().TryDrink(AtMouth("Block")));
  Advance(0.98s);
  // For a toy of unit scale the x of its up direction is the sine of the tilt, so 0.5 is 30
  // degrees and the tolerance allows roughly 14 to 49.
  EXPECT_NEAR(Find("Block")->TransformVector({0, 1}).x, 0.5f, 0.25f);
  // The toy is disabled while it is being drunk from and has to be enabled again at the end.
  EXPECT_FALSE(Item("Block")->IsEnabled());
  Advance(0.5s);
  EXPECT_TRUE(Item("Block")->IsEnabled());
  EXPECT_NEAR(Find("Block")->GetLocalRotation(), 0, 0.01f);

  EXPECT_TRUE(Hands().TryDrink(AtMouth("Duck")));
  // Interrupts the drink. The duck must still be enabled and come to rest, although the drink did
  // not reach its normal end.
  Hands().FreeHands();
  Advance(2s);
  EXPECT_TRUE(Item("Duck")->IsEnabled());
  EXPECT_FALSE(Item("Duck")->IsMoving());
}

TEST_F(LevelCharacterTest, ALockedCharacterStaysWhereItIs) {
  Enter(R"({"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5], "components": {
    "LevelCharacter": {"_sceneCharacterId": 100000, "_isCharacterLockedToPlace": true}}})");
  Play("drag @0,-1 @3,0");
  EXPECT_THAT(Kim().GetObject().GetPosition(), IsNear({0, -3.5f}));
  // The drag meant for Kim moves the view instead: pulling to the right takes the camera to the
  // left.
  EXPECT_LT(GameCamera::Current->GetObject().GetPosition().x, -1);
}

TEST_F(LevelCharacterTest, AnOverlayThatTheBodyCutsShortFadesInsteadOfSnapping) {
  EnterWithKim();
  LevelCharacterAnimator& animator = Kim().GetAnimator();
  animator.SetAnimation("Eat", false, false, LevelCharacterAnimator::kOverlayTrack);
  // Long enough for the wrist to be up at the mouth, which gives the longest way back.
  Advance(0.6s);
  const Vector2 atMouth = Kim().FindBone("Wrist_L")->GetPosition();

  animator.SetAnimation("Lift_Idle", true);
  Vector2 before = atMouth;
  // 15 frames of 17 ms cover 255 ms. A snap would move the wrist the whole way in one frame and
  // break the limit of 0.15, while a fade spreads it out.
  for (int frame = 0; frame < 15; ++frame) {
    Advance(17ms);
    const Vector2 now = Kim().FindBone("Wrist_L")->GetPosition();
    EXPECT_LT(Length(now - before), 0.15f) << "frame " << frame;
    before = now;
  }
  EXPECT_FALSE(Kim().GetMySkeletonAnimation().IsPlaying(LevelCharacterAnimator::kOverlayTrack, "Eat"));
}

TEST_F(LevelCharacterTest, AnOverlayEndsWithTheBodysAnimationAndABadNameChangesNothing) {
  EnterWithKim();
  LevelCharacterAnimator& animator = Kim().GetAnimator();
  animator.SetAnimation("Floating", true);
  animator.PlayAnimationAndReturnToPrevious("Drink", false, 1);
  // An unknown name is reported, yet the call still returns an entry that can be used, so the
  // chained SetMixDuration() works. The drink on the other track goes on.
  animator.SetAnimation("Moonwalk", true)->SetMixDuration(0);
  ExpectError("No animation found for animationName[Moonwalk]");
  EXPECT_EQ(Playing(1), "Drink");
  Advance(3s);
  EXPECT_EQ(Playing(), "Floating");

  animator.SetAnimation("Eat", false, false, 1);
  Kim().PDAnimationName = "Swimming";
  // Going back to idle ends the overlay and forgets the saved name, so a later load would not
  // bring that animation back.
  animator.PlayProperIdleAnimation();
  EXPECT_FALSE(Kim().GetMySkeletonAnimation().IsPlaying(1, "Eat"));
  EXPECT_EQ(Kim().PDAnimationName, "");

  // Set again without an idle call in between, the name survives the relaunch and picks the
  // animation that plays.
  Kim().PDAnimationName = "Swimming";
  Revisit();
  EXPECT_EQ(Playing(), "Swimming");
  EXPECT_EQ(Kim().PDAnimationName, "Swimming");
}

}  // namespace
