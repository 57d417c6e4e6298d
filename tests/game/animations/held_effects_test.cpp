/*
 * Gives Kim a prop, starts one of the entries it offers, and checks that the prop's particles,
 * sound, sprite and hand fit while the entry runs and again once it is cut off. Particles()
 * reaches an effect by its scene path, and StopActing() returns Kim to idle and steps once, so a
 * test can compare the two states. Every test opens with EnterWithKim, because Kim and the props
 * live in the scene it sets up. The squeezer test leaves the pattern by following the clock
 * instead, and the pan test by checking how a prop is held across a revisit.
 */
#include "animation_test.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/bone_follower.h"
#include "game/core/sound/game_sound_player.h"

namespace game {
namespace {

using namespace testing_support;
class HeldEffectsTest : public AnimationTest {
 protected:
  // Dereferences the lookup without a check, so the path must name an object that exists and has
  // the component.
  static ParticleSystem& Particles(std::string_view path) { return *Find<ParticleSystem>(path); }
  void StopActing() {
    Kim().ReturnToIdleAnimation();
    // Lets a frame pass after the return to idle, so that what callers read next is the state
    // after an update.
    Step();
  }
};

TEST_F(HeldEffectsTest, AGuitarIsWornWithNotesAsFastAsItsEntryAndIsSeenAgainAfterwards) {
  EnterWithKim();
  Give("Items/Music/Guitar", Hand::RightHand);
  // Fills the other hand, so that the test can see the block leave it once the guitar is played.
  Give("Toys/StarBlock", Hand::LeftHand);
  struct Case {
    int entry;
    std::string_view animation;
    float notesPerSecond;
  };
  // Entry 2 starts without a stop after entry 3, so the rate has to change from 0.5 to 2 on an
  // effect that is already running. The checks after the loop rely on entry 2 still playing.
  for (const Case& test : {Case{3, "CA/Guitar/Tuning_Guitar", 0.5f}, Case{2, "CA/Guitar/RocknRoll", 2}}) {
    Act(test.entry);
    Step();
    EXPECT_EQ(Playing(), test.animation);
    EXPECT_FLOAT_EQ(Particles("Guitar/Notes").GetSettings().rate, test.notesPerSecond) << test.animation;
  }
  EXPECT_TRUE(Particles("Guitar/Notes").IsEmissionEnabled());
  EXPECT_FALSE(Find<SpriteRenderer>("Guitar")->IsEnabled()) << "the skin draws it";
  // The notes are a child of the guitar, so hanging the guitar under this bone's follower carries
  // them along with the skeleton.
  EXPECT_EQ(Find("Guitar")->GetParent()->GetComponent<BoneFollower>()->GetBoneName(), "Guitars");
  EXPECT_TRUE(Find<GameSoundPlayer>("Guitar")->IsPlaying());
  EXPECT_FALSE(Hands().TryGetHandItem(Hand::LeftHand)) << "the block was let go";

  StopActing();
  EXPECT_TRUE(Find<SpriteRenderer>("Guitar")->IsEnabled());
  EXPECT_FALSE(Particles("Guitar/Notes").IsEmissionEnabled());
  EXPECT_FALSE(Find<GameSoundPlayer>("Guitar")->IsPlaying());
  EXPECT_EQ(Hands().TryGetHandItem(Hand::RightHand), Item("Guitar"));
}

TEST_F(HeldEffectsTest, ASaxophoneOffersTheEntryOfItsSkinAndIsPlayedFromTheLeftHandAlone) {
  EnterWithKim();
  Give("Items/Music/SilverSaxophone", Hand::RightHand);
  Give("Toys/StarBlock", Hand::LeftHand);
  // The last relevant handler is the one whose entries Act plays here. Its first entry has to
  // belong to this very saxophone, or the rest of the test would follow another animation.
  ASSERT_EQ(Kim().GetRelevantHandlers().back()->GetAnimations().at(0)->name, "Play_Saxophone2_Playing");
  Act(0);
  Step();
  EXPECT_EQ(Playing(), "CA/Saxophone/Play_Saxophone2_Playing");
  // The saxophone was given to the right hand, so finding it in the left one proves that it moved.
  // It stays there after the entry, as the last line checks.
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand), Item("SilverSaxophone"));
  EXPECT_FALSE(Hands().TryGetHandItem(Hand::RightHand)) << "the block was let go";
  EXPECT_FALSE(Find<SpriteRenderer>("SilverSaxophone")->IsEnabled());
  EXPECT_TRUE(Particles("SilverSaxophone/Notes").IsEmissionEnabled());

  StopActing();
  EXPECT_TRUE(Find<SpriteRenderer>("SilverSaxophone")->IsEnabled());
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand), Item("SilverSaxophone"));
}

// Each of these tools works from the left hand, and its effect lasts as long as the entry.
TEST_F(HeldEffectsTest, AToolInUseFoamsSplashesOrBubblesUntilItsEntryEnds) {
  struct Case {
    std::string_view item;
    std::string_view particles;
  };
  for (const Case& test :
       {Case{"Items/Bathroom/ToothBrush", "ToothBrush/Brush/Foam"}, Case{"Garden/WateringCan", "WateringCan/Can/Water"},
        Case{"Items/Kitchen/Sponge", "Sponge/Bubbles"}}) {
    EnterWithKim();
    // Starting in the right hand makes the check of the left one below meaningful, since the tool
    // has to change hands by itself.
    const Ref<LevelItem> item = &Give(test.item, Hand::RightHand);
    Act(0);
    Step();
    EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand), item) << test.item;
    EXPECT_TRUE(Particles(test.particles).IsEmissionEnabled()) << test.item;
    StopActing();
    EXPECT_FALSE(Particles(test.particles).IsEmissionEnabled()) << test.item;
  }
}

TEST_F(HeldEffectsTest, AWateringCanPoursWithItsSoundWhileWatering) {
  EnterWithKim();
  Give("Garden/WateringCan", Hand::LeftHand);
  Act(0);
  Step();
  EXPECT_TRUE(Find<GameSoundPlayer>("WateringCan")->IsPlaying());
  StopActing();
  EXPECT_FALSE(Find<GameSoundPlayer>("WateringCan")->IsPlaying());
}

// "Hitting_Bottle" squirts from 2.4 s to 3.8 s, even when the character has stopped in between.
TEST_F(HeldEffectsTest, ASqueezerPoursAtTheMomentsOfItsEntryAlsoWhenInterrupted) {
  EnterWithKim();
  Give("Items/Kitchen/Squeezer", Hand::RightHand);
  const auto isPouring = [] { return Particles("Squeezer/Bottle/Sauce").IsEmissionEnabled(); };
  Act(1);
  Advance(2.3s);
  EXPECT_FALSE(isPouring());
  Advance(0.2s);
  EXPECT_TRUE(isPouring());
  StopActing();
  Advance(1.1s);
  EXPECT_TRUE(isPouring());
  // The waits add up to 2.3 + 0.2 + 1.1 + 0.2 = 3.8 s, and the frame stepped by StopActing brings
  // the clock just past the end of the squirt.
  Advance(0.2s);
  EXPECT_FALSE(isPouring());
}

TEST_F(HeldEffectsTest, ACookingPanIsHeldFlatAndComesBackSoInTheHandAfterAVisit) {
  EnterWithKim(R"(, {"name": "Peg", "from": "Furniture/Peg", "position": [3, 1], "children": [
      {"name": "Hook", "children": [{"from": "Items/Kitchen/CookingPan"}]}]})");
  ASSERT_TRUE(Find("CookingPan/Hanged")->IsActiveSelf());
  Carry("CookingPan", BodyPart(LevelCharacterInteractionHandler::AreaType::LeftHand));
  Release();
  Settle();
  // Asks for either hand, because the test is about how the pan is held and not about which hand
  // ends up with it.
  ASSERT_TRUE(IsInSomeHand(Item("CookingPan")->GetMyItemOnCharacterType()));
  EXPECT_TRUE(Find("CookingPan/Folded")->IsActiveSelf()) << "folded as soon as it is taken";

  Revisit();
  ASSERT_TRUE(IsInSomeHand(Item("CookingPan")->GetMyItemOnCharacterType()));
  EXPECT_TRUE(Find("CookingPan/Folded")->IsActiveSelf());
  EXPECT_FALSE(Find("CookingPan/Hanged")->IsActiveSelf());
  // The grip lies on the origin of the pan's parent when the pan's own offset cancels the grip's.
  // A grip at (0.4, 0) would need the pan at (-0.4, 0), which makes the sum zero.
  const Vector2 grip = Find("CookingPan/Grip")->GetLocalPosition();
  EXPECT_LT(Length(Find("CookingPan")->GetLocalPosition() + grip), 0.01f) << "held by its handle";
}

}  // namespace
}  // namespace game
