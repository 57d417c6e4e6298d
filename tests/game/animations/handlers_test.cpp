/*
 * Checks the handlers of contextual animations in two ways. Sweeps create a handler of each
 * concrete class and compare its entries with the rig, posing a Figure by hand at chosen times,
 * without a scene. The other tests enter a scene, give Kim things or a seat, start entries with
 * Act, which takes the last of her relevant handlers, and look at the hands, the animation and the
 * live skeleton. Names that the rig lacks are often skipped, so three of the sweeps count what
 * they looked at and fail if it was too little.
 */
#include "animation_test.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/figure.h"
#include "engine/skeleton/rig.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/level_ca_hiding_handlers.h"
#include "game/animations/level_ca_item_crafting_handler_base.h"
#include "game/animations/level_ca_item_handler_base.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character_animator.h"

using namespace game;
using HandlersTest = AnimationTest;

namespace {

/// Calls `visit` with a new handler of every class there is.
template <class F>
void ForEachHandler(F visit) {
  for (const Type* type : Type::GetAll()) {
    // Abstract classes cannot be created, and the IsA check is what makes the cast below valid.
    if (!type->IsA(LevelCAHandlerBase::StaticType()) || type->IsAbstract()) continue;
    const auto created = type->Create();
    visit(*type, static_cast<LevelCAHandlerBase&>(*created));
  }
}

/// The figure's joints, and the ends of a short stick along each, so that a turn counts as much as a move.
std::vector<Vector2> MarksAt(Figure& figure, const Animation& animation, float time) {
  // Starting from the rest pose keeps anything that the animation leaves alone from carrying over
  // from an earlier call.
  Pose pose = figure.MakeRestPose();
  animation.Apply(time, pose);
  figure.SetPose(pose);
  std::vector<Vector2> marks;
  for (const Bone& bone : figure.GetBones()) {
    // A bone that turns by 0.1 radians in place leaves its joint where it was, but moves the ends
    // of its sticks by about 0.04, which is above the 0.02 that the loop tests allow. The order of
    // the marks follows the bones, so equal indices in two results are the same point.
    for (const Vector2 point : {Vector2{0, 0}, Vector2{0.4f, 0}, Vector2{0, 0.4f}}) {
      marks.push_back(bone.GetMatrix().TransformPoint(point));
    }
  }
  return marks;
}

}  // namespace

TEST_F(HandlersTest, EveryEntryOfEveryHandlerHasItsAnimationAndThumb) {
  const Shared<Rig> avatar = Resources::Load<Rig>("Avatar");
  Shared<Rig> rig = avatar;
  // An empty name means that there is no such animation and passes. The rig is captured by
  // reference, so the lookup follows the switch between avatar and pet below.
  const auto expectAnimation = [&](const std::string& name) {
    EXPECT_TRUE(name.empty() || rig->FindAnimation(name)) << name;
  };
  int entries = 0;
  ForEachHandler([&](const Type& type, LevelCAHandlerBase& handler) {
    // Animals play their tricks on their own rig.
    rig = handler.IsMainCharacterAnimation() ? avatar : Resources::Load<Rig>("Pet");
    EXPECT_EQ(handler.GetHandlerName(), type.GetName());
    expectAnimation(handler.GetLockedAnimationName());
    if (const auto* tool = dynamic_cast<LevelCAItemCraftingHandlerBase*>(&handler)) {
      // With the prefix the name is not empty even if the tool gives none, so a crafting tool has
      // to have this animation.
      expectAnimation("CA/Crafting/" + tool->GetAnimationNameForAllConfigItems());
    }
    if (const auto* skinned = dynamic_cast<LevelCAItemWithSkinHandlerBase*>(&handler)) {
      EXPECT_TRUE(rig->FindSkin(skinned->GetSkinName())) << skinned->GetSkinName();
    }
    for (const auto& entry : handler.GetAllAnimations()) {
      ++entries;
      expectAnimation(LevelCAConfig::CreateAnimationName(handler, *entry));
      expectAnimation(entry->alternateIdleAnimation);
      EXPECT_TRUE(LevelCAConfig::GetAnimationThumb(handler, *entry));
      EXPECT_TRUE(Resources::Load<Sprite>(handler.GetMainThumbPath()));
    }
  });
  EXPECT_GT(entries, 0);
}

// A character on a chair who is handed something plays its entries seated, and does not stand in the air.
TEST_F(HandlersTest, EveryEntryOfAHeldItemHasASeatedForm) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  ForEachHandler([&](const Type& type, LevelCAHandlerBase& handler) {
    if (!type.IsA(LevelCAItemHandlerBase::StaticType())) return;
    for (const auto& entry : handler.GetAllAnimations()) {
      const std::string name = LevelCAConfig::CreateAnimationName(handler, *entry);
      // An entry without a standing form is passed over here; for the main character's handlers
      // the test above reports it.
      if (rig->FindAnimation(name)) {
        EXPECT_TRUE(rig->FindAnimation(name + "__Sitting")) << name;
      }
    }
  });
}

// A child watches a loop for as long as she likes: its end must meet its start, and open eyes must blink now and then.
TEST_F(HandlersTest, EveryLoopRunsOnWithoutAJumpAndBlinksUnlessItsEyesAreOtherwiseBusy) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  std::set<std::string> loops{std::string(LevelCharacterAnimator::IDLE_STAND_ANIMATINO_NAME),
                              std::string(LevelCharacterAnimator::kSittingIdle),
                              std::string(LevelCharacterAnimator::kSleepingIdle), "Lift_Idle"};
  ForEachHandler([&](const Type&, LevelCAHandlerBase& handler) {
    if (!handler.GetLockedAnimationName().empty()) loops.insert(handler.GetLockedAnimationName());
    for (const auto& entry : handler.GetAllAnimations()) {
      if (!entry->alternateIdleAnimation.empty()) loops.insert(entry->alternateIdleAnimation);
      // Zero or fewer repetitions mean that the entry goes on until something else stops it, so it
      // has to loop cleanly. Entries with a fixed count may end in another pose than they began.
      if (entry->repetitions <= 0) loops.insert(LevelCAConfig::CreateAnimationName(handler, *entry));
    }
  });
  // Walks over a copy, because names inserted into the set being walked could be visited in turn
  // and get the suffix again and again.
  for (const std::string& name : std::set(loops)) loops.insert(name + "__Sitting");

  constexpr float kFrame = 1.0f / 60;
  constexpr float kMostJump = 0.02f;
  const int eyes = rig->FindSlot("Eyes").value();
  Figure figure(rig);
  int checked = 0;
  for (const std::string& name : loops) {
    const Shared<const Animation> animation = rig->FindAnimation(name);
    // Not each name has a seated form, so a missing one is no failure here; the count at the end
    // catches a sweep that found too few.
    if (!animation) continue;
    ++checked;
    const float length = animation->GetDuration();
    // Taken just short of the end, since a looping animation may already show its start at the
    // full length and would then be compared with itself.
    const std::vector<Vector2> end = MarksAt(figure, *animation, length - 1e-4f);
    const std::vector<Vector2> start = MarksAt(figure, *animation, 0);
    float jump = 0;
    for (size_t i = 0; i < end.size(); ++i) jump = std::max(jump, Length(end[i] - start[i]));
    EXPECT_LT(jump, kMostJump) << name << " jumps where it loops";

    std::set<std::string> shown;
    for (float time = 0; time < length; time += kFrame) {
      Pose pose = figure.MakeRestPose();
      animation->Apply(time, pose);
      // An animation that leaves the eyes alone shows the picture that the slot has by default.
      shown.insert(std::string(pose.slots[eyes].shown.value_or(rig->GetSlots()[eyes].shown)));
    }
    // Fails only if the default picture is the sole one seen. Default and closed eyes together
    // pass as a blink, and eyes that show another picture throughout pass as busy.
    EXPECT_NE(shown, std::set{rig->GetSlots()[eyes].shown}) << name << " never blinks";
  }
  EXPECT_GT(checked, 50);
}

TEST_F(HandlersTest, AnEntryMovesTheItemToTheHandThatItsAnimationUses) {
  struct Case {
    std::string_view item;
    int entry;
    Hand from, to;
  };
  EnterWithKim();
  // The two camera cases start in the same hand and end in different ones, so the hand depends on
  // the entry and not on the item alone.
  for (const auto& [path, entry, from, to] : {Case{"Items/Care/Comb", 0, Hand::RightHand, Hand::LeftHand},
                                              Case{"Items/School/Camera", 0, Hand::RightHand, Hand::RightHand},
                                              Case{"Items/School/Camera", 1, Hand::RightHand, Hand::LeftHand},
                                              Case{"Items/Care/Jug", 0, Hand::RightHand, Hand::LeftHand},
                                              Case{"Items/Care/Jug", 2, Hand::LeftHand, Hand::RightHand}}) {
    SCOPED_TRACE(fmt::format("{} {}", path, entry));
    LevelItem& item = Give(path, from);
    Act(entry);
    Advance(0.3s);
    EXPECT_TRUE(Hands().TryGetHandItem(to) == &item);
    EXPECT_TRUE(Playing().starts_with("CA/"));
    FinishActing();
    EXPECT_EQ(Playing(), "Idle_Stand_1");
    Hands().FreeHands();
    Settle();
    // The handler that came with the item must leave with it, otherwise Act in the next round
    // could meet a leftover one.
    EXPECT_EQ(Kim().CAHandlers.size(), 1u);
  }
}

TEST_F(HandlersTest, TrousersAreHeldUpAndTheirPoseReturnsAfterAReaction) {
  AddTemplate("Test/Trousers", R"({"from": "Level/ClothesPrefabs/Clothing_Bottom",
      "components": {"LevelHangableClothingItem": {"_skinName": "Bottom_Casual/1"}}})");
  EnterWithKim();
  Give("Toys/PullDuck", Hand::LeftHand);
  LevelItem& trousers = Give("Test/Trousers", Hand::RightHand);
  // The trousers were given to the right hand but are held in the left, and the duck that was
  // there has to give way: this item takes both hands for itself.
  EXPECT_TRUE(Hands().TryGetHandItem(Hand::LeftHand) == &trousers);
  EXPECT_FALSE(Hands().TryGetHandItem(Hand::RightHand));
  const Bounds drawn = trousers.GetMyRenderer()->GetBounds();
  // The hand grips a little below the upper edge. With a centre at 0 and a half height of 1 it is
  // at 0.8, which is a tenth of the full height below the top.
  EXPECT_NEAR(trousers.GetObject().GetParent()->GetPosition().y, drawn.center.y + 0.8f * drawn.extents.y, 0.05f);
  EXPECT_EQ(Playing(), "CA/Bottoms/Holding_Bottoms_Idle");

  Act(1);
  EXPECT_EQ(Playing(), "CA/Bottoms/Holding_Bottoms_Like");
  FinishActing();
  EXPECT_EQ(Playing(), "CA/Bottoms/Holding_Bottoms_Idle");
  Hands().FreeHands();
  EXPECT_EQ(Playing(), "Idle_Stand_1");
}

TEST_F(HandlersTest, AnItemCanTakeItsEntriesFromData) {
  // The extra settings match the entries by position: the empty one leaves Hug_Toy in the hand
  // that holds the toy, and the second sends Throw_In_The_Air to the right. The folder name goes
  // into the animation's path, while the locked animation is given as a full name.
  AddFile("data/ContextualAnimations/Test.json", R"({"type": "LevelCAInspectorConfig", "folderName": "Toy",
      "lockedAnimation": "CA/Wheelchair/Holding_Idle", "extraConfigs": [{}, {"forceHandType": "RightHand"}],
      "configs": [{"name": "Hug_Toy", "repetitions": 1}, {"name": "Throw_In_The_Air", "repetitions": 1}]})");
  AddTemplate("Test/Toy", R"({"from": "Toys/StarBlock",
      "components": {"LevelCAInspectorConfigItemHandler": {"_config": "ContextualAnimations/Test"}}})");
  EnterWithKim();
  LevelItem& toy = Give("Test/Toy", Hand::LeftHand);
  Act(0);
  EXPECT_TRUE(Hands().TryGetHandItem(Hand::LeftHand) == &toy);
  Act(1);
  EXPECT_TRUE(Hands().TryGetHandItem(Hand::RightHand) == &toy);
  EXPECT_EQ(Playing(), "CA/Toy/Throw_In_The_Air");
  FinishActing();
  EXPECT_EQ(Playing(), "CA/Wheelchair/Holding_Idle");
}

TEST_F(HandlersTest, AnAlternateIdleFollowsItsEntryAndOutlastsARelaunch) {
  EnterWithKim();
  Give("Items/Play/Cane", Hand::LeftHand);
  Act(5);
  FinishActing();
  // The entry is over, but its own idle has taken the place of the usual standing one, and the
  // visit below must restore that choice and not just the item.
  EXPECT_EQ(Playing(), "CA/Human_Statue/Balances");
  Revisit();
  EXPECT_EQ(Playing(), "CA/Human_Statue/Balances");
}

TEST_F(HandlersTest, AnItemThatTheSkeletonDrawsIsHiddenOnlyWhileItsEntryPlays) {
  EnterWithKim();
  for (const auto* path : {"Items/Play/JugglingBalls", "Items/Play/StressBall2"}) {
    LevelItem& item = Give(path, Hand::LeftHand);
    Act(0);
    Advance(0.5s);
    // The second entry cuts the first one short, so whatever the first does to show the item again
    // must not undo the hiding for the second.
    Act(1);
    Advance(0.5s);
    EXPECT_FALSE(item.GetMyRenderer()->IsEnabled()) << path;
    Hands().FreeHands();
    Settle();
    // The item was let go in the middle of an entry, so the release itself has to bring the
    // drawing back.
    EXPECT_TRUE(item.GetMyRenderer()->IsEnabled() && item.IsEnabled()) << path;
  }
}

TEST_F(HandlersTest, FoodThatIsDroppedAndIgnoredFallsWhileTheAnimationGoesOn) {
  AddItem("Test/Snack", "LevelCAEatableItemHandler");
  EnterWithKim();
  LevelItem& snack = Give("Test/Snack", Hand::RightHand);
  Act(3);
  Advance(2s);
  EXPECT_EQ(Playing(), "CA/General/Drops_And_Ignores");
  // The snack has landed and no longer hangs from Kim, although her animation still plays. Its
  // handler has left her as well, so the animation must go on without it.
  EXPECT_FALSE(snack.IsMoving() || snack.GetObject().IsChildOf(Kim().GetObject()));
  EXPECT_NEAR(snack.GetObject().GetPosition().y, kFloorY - 0.01f, 1e-3f);
  EXPECT_EQ(Kim().CAHandlers.size(), 1u);
  FinishActing();
  EXPECT_EQ(Playing(), "Idle_Stand_1");
}

TEST_F(HandlersTest, ASeatOffersItsEntriesUntilTheCharacterLeavesIt) {
  EnterWithKim(R"(, {"from": "Furniture/Armchair", "position": [4, -3]})");
  Hands().SitOn(*Find("Armchair")->GetComponentInChildren<LevelSitArea>(), false);
  Advance(2s);
  Act(1);
  // Visiting again in the middle of the entry must bring back both the seat and what is played on
  // it.
  Revisit();
  EXPECT_EQ(Playing(), "CA/Sitting/Sitting_And_Talking");
  Drop("Kim", {0, kFloorY});
  // Moving Kim to the floor takes the seat's handler away and ends its entry at once, without any
  // time passing.
  EXPECT_EQ(Kim().CAHandlers.size(), 1u);
  EXPECT_EQ(Kim().CurrentCAPlayType, CAPlayType::None);
}

// With a thing in each hand, no entry that keeps both draws one over the other, standing or seated, in either hand.
TEST_F(HandlersTest, WithAThingInEachHandNoEntryBringsTheTwoTogether) {
  const Shared<Rig> rig = Resources::Load<Rig>("Avatar");
  const int left = *rig->FindBone("Hold_Point_L"), right = *rig->FindBone("Hold_Point_R");
  Figure figure(rig);
  // The smallest distance between the two hold points over the whole animation, sampled 60 times a
  // second.
  const auto leastApart = [&](const Animation& animation) {
    float least = std::numeric_limits<float>::max();
    for (float time = 0; time <= animation.GetDuration(); time += 1.0f / 60) {
      Pose pose = figure.MakeRestPose();
      animation.Apply(time, pose);
      figure.SetPose(pose);
      least = std::min(least, Distance(figure.GetBones()[left].GetPosition(), figure.GetBones()[right].GetPosition()));
    }
    return least;
  };
  int oneArmed = 0;
  ForEachHandler([&](const Type& type, LevelCAHandlerBase& handler) {
    // A pillow fight lets go of the other thing, and a handler that locks its holder takes it from the other hand.
    if (!type.IsA(LevelCAItemHandlerBase::StaticType()) || type.GetName() == "LevelCAPillowItemHandler") return;
    if (!handler.GetLockedAnimationName().empty()) return;
    const auto& item = static_cast<const LevelCAItemHandlerBase&>(handler);
    for (int index = 0; index < Count(handler.GetAnimations()); ++index) {
      const LevelCAConfig& entry = *handler.GetAnimations()[index];
      const Hand own = item.GetHandForEntry(index);
      // An entry without a hand of its own can be played by either, and its animation is then
      // taken as drawn for the left.
      const Hand drawnBy = own == Hand::None ? Hand::LeftHand : own;
      for (const std::string_view seated : {"", "__Sitting"}) {
        const std::string name = LevelCAConfig::CreateAnimationName(handler, entry) + std::string(seated);
        const Shared<const Animation> animation = rig->FindAnimation(name);
        if (!animation) continue;
        for (const Hand holding : {Hand::LeftHand, Hand::RightHand}) {
          // The item is moved to the entry's own hand before it plays, so holding it in the other
          // one does not occur.
          if (own != Hand::None && holding != own) continue;
          const auto form = LevelCharacterAnimator::GetOneArmedForm(rig, animation, holding, drawnBy);
          // Getting the same animation back means that it needed no change for this hand. Only
          // changed forms are measured and counted.
          if (form == animation) continue;
          ++oneArmed;
          EXPECT_GE(leastApart(*form), LevelCharacterAnimator::kHeldThingsApart)
              << name << " in hand " << static_cast<int>(holding);
          if (entry.repetitions > 0) continue;
          // A loop still runs on without a jump.
          const std::vector<Vector2> end = MarksAt(figure, *form, form->GetDuration() - 1e-4f);
          const std::vector<Vector2> start = MarksAt(figure, *form, 0);
          // A failed ASSERT leaves just this lambda call, so the sweep goes on with the next
          // handler class.
          for (size_t i = 0; i < end.size(); ++i) ASSERT_LT(Length(end[i] - start[i]), 0.02f) << name;
        }
      }
    }
  });
  EXPECT_GT(oneArmed, 40);
}

// A thing that a skin draws is drawn at the hand that holds it, and apart from what the other hand holds.
TEST_F(HandlersTest, AThingThatASkinDrawsIsAtTheHandThatHoldsIt) {
  struct Case {
    std::string_view item, sprite;
    Hand hand;
    bool withOther;
  };
  EnterWithKim();
  SkeletonRenderer& skeleton = Kim().GetMySkeletonAnimation();
  const auto pointOf = [&](Hand hand) {
    return skeleton.FindBone(hand == Hand::LeftHand ? "Hold_Point_L" : "Hold_Point_R")->GetPosition();
  };
  for (const auto& [path, sprite, hand, withOther] :
       {Case{"Items/Play/YogaBlock", "avatar/props/gear/block", Hand::RightHand, false},
        Case{"Items/Play/YogaBlock", "avatar/props/gear/block", Hand::RightHand, true},
        Case{"Items/Play/Controller0", "avatar/props/gear/controller-0", Hand::LeftHand, true},
        Case{"Items/Play/Controller0", "avatar/props/gear/controller-0", Hand::RightHand, true}}) {
    SCOPED_TRACE(fmt::format("{} {} {}", path, static_cast<int>(hand), withOther));
    const Hand otherHand = hand == Hand::LeftHand ? Hand::RightHand : Hand::LeftHand;
    Give(path, hand);
    // The second thing comes after the first, so that the entry starts with both hands full.
    LevelItem* other = withOther ? &Give("Toys/StarBlock", otherHand) : nullptr;
    Act(0);
    // Eight looks 0.4 s apart cover 3.2 s of the entry. The sprites are listed anew each time
    // because their matrices belong to a single pose.
    for (int frame = 0; frame < 8; ++frame) {
      Advance(0.4s);
      const std::vector<PosedSprite> drawn = skeleton.ListPosedSprites();
      const auto gear =
          std::ranges::find(drawn, sprite, [](const PosedSprite& it) { return it.attachment->spriteName; });
      // Has to stop the test here, since the iterator is dereferenced next.
      ASSERT_NE(gear, drawn.end());
      EXPECT_LT(Distance(Vector2(gear->matrix.origin.x, gear->matrix.origin.y), pointOf(hand)), 0.02f);
      if (other) {
        EXPECT_GE(Distance(pointOf(Hand::LeftHand), pointOf(Hand::RightHand)),
                  LevelCharacterAnimator::kHeldThingsApart);
      }
    }
    if (other) {
      EXPECT_TRUE(Hands().TryGetHandItem(otherHand) == other);
    }
    Hands().FreeHands();
    Settle();
  }
}

// A thing put into the free hand during such an entry is held apart at once, also after a relaunch, and both hands
// take the first again once it is gone, whether the character lets go of it or a finger takes it.
TEST_F(HandlersTest, AThingTakenDuringATwoHandedEntryIsHeldApart) {
  EnterWithKim();
  // Unlike the sweep above, this runs the game for 4 s and measures the live skeleton, so it sees
  // what the animator really plays.
  const auto leastApart = [&] {
    float least = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 40; ++frame) {
      Advance(0.1s);
      const SkeletonRenderer& skeleton = Kim().GetMySkeletonAnimation();
      least = std::min(least, Distance(skeleton.FindBone("Hold_Point_L")->GetPosition(),
                                       skeleton.FindBone("Hold_Point_R")->GetPosition()));
    }
    return least;
  };
  constexpr float kApart = LevelCharacterAnimator::kHeldThingsApart;
  Give("Items/Play/YogaBlock", Hand::RightHand);
  Act(0);
  // With the other hand free the hands do come closer than the limit. Without this the later
  // checks would prove nothing.
  EXPECT_LT(leastApart(), kApart);
  // Put in directly and not with Give, which would let 0.3 s pass unmeasured; the thing must be
  // held apart from the start.
  Hands().PutInHand(SpawnItem("Toys/StarBlock", {3, kFloorY}), Hand::LeftHand);
  EXPECT_GE(leastApart(), kApart);
  EXPECT_EQ(Playing(), "CA/Gym_Block/Block_Unique_Loop_1");
  Hands().FreeHand(Hand::LeftHand);
  EXPECT_LT(leastApart(), kApart);

  Hands().PutInHand(SpawnItem("Toys/StarBlock", {3, kFloorY}), Hand::LeftHand);
  Revisit();
  EXPECT_EQ(Playing(), "CA/Gym_Block/Block_Unique_Loop_1");
  EXPECT_GE(leastApart(), kApart);
  Hands().TryGetHandItem(Hand::LeftHand)->PerformBasicDrop(true);
  EXPECT_LT(leastApart(), kApart);
  EXPECT_EQ(Playing(), "CA/Gym_Block/Block_Unique_Loop_1");
}

// A lopsided thing acting with the other arm than its entry was made for faces the other way, as long as it does.
TEST_F(HandlersTest, AThingHeldInTheOtherArmFacesTheWayItActs) {
  EnterWithKim();
  // Along the jet that the entry draws out of the gun, the gun points forwards.
  const auto isAimed = [](const LevelItem& gun) {
    const SkeletonRenderer& skeleton = Kim().GetMySkeletonAnimation();
    const std::vector<PosedSprite> drawn = skeleton.ListPosedSprites();
    const auto jet = std::ranges::find(drawn, "avatar/props/tip/jet",
                                       [](const PosedSprite& it) { return it.attachment->spriteName; });
    // Without a jet there is no direction to compare, so the entry has to be at a moment that
    // draws it.
    if (jet == drawn.end()) return false;
    const Vector2 along = skeleton.GetObject().TransformVector(Vector2(jet->matrix.x.x, jet->matrix.x.y));
    // The dot product of two unit vectors is above 0.9 while they are less than about 26 degrees
    // apart, and a gun that faces backwards gives a negative one.
    return Dot(along, gun.GetObject().TransformVector(Vector2(1, 0))) > 0.9f;
  };
  // The scale of a gun that no hand has touched, kept to compare with the one that is dropped in
  // the middle of its entry.
  const float upright = SpawnItem("Items/Play/WaterGun", {3, kFloorY}).GetObject().GetLocalScale().x;
  for (const bool withOther : {false, true}) {
    SCOPED_TRACE(withOther);
    if (withOther) Give("Toys/StarBlock", Hand::LeftHand);
    LevelItem& gun = Give("Items/Play/WaterGun", Hand::RightHand);
    Act(1);
    Advance(0.6s);
    EXPECT_EQ(Playing(), "CA/Water_Gun/Shoots_Straight");
    EXPECT_TRUE(isAimed(gun));
    // It faces as before once the body plays anything else, and keeps nothing of it when it is taken mid-entry.
    Kim().GetAnimator().PlayStandIdleAnimation();
    // The world scale also counts what the hand and the body add, so a mirroring that is left
    // anywhere above the gun would show.
    EXPECT_GT(gun.GetObject().GetWorldScale().x, 0);
    Act(1);
    Advance(0.6s);
    // Dropped while it is still turned round, so the drop itself must undo the turn for the local
    // scale to match the untouched gun.
    gun.PerformBasicDrop(true);
    Settle();
    EXPECT_EQ(gun.GetObject().GetLocalScale().x, upright);
    Hands().FreeHands();
    Settle();
  }
}
