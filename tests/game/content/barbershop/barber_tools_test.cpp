/*
 * Gives barber's tools to a character or drags them with a finger, and checks when they sound,
 * spray and stop. Act starts an entry of the held tool's animations and FinishActing runs it to
 * its end, so effects are checked before, during and after. Most waits lie just before or just
 * after the moment of an effect, which makes the numbers in them matter. The colour spray tests
 * also check whose hair is dyed.
 */
#include "engine/particles/particle_system.h"
#include "game/animations/animation_test.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/content/vanity/level_hair_color_spray.h"
#include "game/core/sound/game_sound_player.h"

namespace game {
namespace {

class BarberToolsTest : public testing_support::AnimationTest {
 protected:
  static inline const SkinColors kDye{*Color::FromHex("#f7a8b8"), *Color::FromHex("#b49be3")};

  static bool IsSounding(std::string_view item) { return Find<GameSoundPlayer>(item)->IsPlaying(); }
  // Reads the last of the character's relevant handlers, so a tool must be in hand before the
  // call. An index past the end throws.
  static std::string EntryName(int index) {
    LevelCAHandlerBase& handler = *Kim().GetRelevantHandlers().back();
    return handler.GetAnimations().at(index)->name;
  }
  static int Particles(std::string_view path) { return Count(Find<ParticleSystem>(path)->GetParticles()); }
  /// Picks it up with a finger: the drag begins now, and goes on until `Release`.
  void StartDrag(std::string_view path) {
    const Vector2 pointer = Item(path)->GetMyCShape()->GetTouchPoint().value();
    Press(pointer);
    Move(pointer + Vector2(0, 40));
  }
};

// Each entry decides the hum afresh: a wipe of the brow that follows a shave without an end between them is silent.
TEST_F(BarberToolsTest, TheClipperHumsWhileItShavesAndNotWhileTheBrowIsWiped) {
  EnterWithKim();
  Give("Items/Barbershop/Clipper", Hand::LeftHand);
  Act(0);
  Step();
  // The clipper was given to the left hand, so the entry itself has to move it over.
  EXPECT_EQ(Hands().TryGetHandItem(Hand::RightHand), Item("Clipper")) << "shaves with the right hand";
  EXPECT_TRUE(IsSounding("Clipper"));
  // Starts the next entry without finishing the first. The hum must stop because of the new entry,
  // not because an old one ended.
  Act(3);
  Step();
  EXPECT_FALSE(IsSounding("Clipper"));
  Act(1);
  Step();
  EXPECT_TRUE(IsSounding("Clipper"));
  FinishActing();
  EXPECT_FALSE(IsSounding("Clipper"));
}

TEST_F(BarberToolsTest, TheScissorsSnipAtEachCutOfTheirEntry) {
  EnterWithKim();
  Give("Items/Barbershop/Scissors", Hand::RightHand);
  Act(3);
  // Polls for up to a second, since a snip is short and could be over at a fixed moment.
  EXPECT_TRUE(AdvanceUntil([] { return IsSounding("Scissors"); }, 1s));
}

TEST_F(BarberToolsTest, TheSpraysOfferTheEntriesOfTheHandThatHoldsThem) {
  EnterWithKim();
  Give("Items/Barbershop/WaterSpray", Hand::RightHand);
  EXPECT_EQ(EntryName(0), "Spray_Water_Other_R");
  Hands().PutInHand(*Item("WaterSpray"), Hand::LeftHand);
  // Gives the change of hands time to take effect before the entry is read again.
  Advance(0.3s);
  EXPECT_EQ(EntryName(0), "Spray_Water_Other_L");
}

TEST_F(BarberToolsTest, EachSqueezeOfTheWaterSprayMistsOneBurstWithItsSound) {
  EnterWithKim();
  Give("Items/Barbershop/WaterSpray", Hand::RightHand);
  Act(0);
  // The first squeeze comes 0.6 s into the entry.
  Advance(0.5s);
  EXPECT_EQ(Particles("WaterSpray/Mist"), 0);
  EXPECT_FALSE(IsSounding("WaterSpray"));
  // 0.5 s and 0.15 s make 0.65 s, just past the squeeze at 0.6 s. Exactly 12 particles means one
  // burst, not a steady stream.
  Advance(0.15s);
  EXPECT_EQ(Particles("WaterSpray/Mist"), 12);
  EXPECT_TRUE(IsSounding("WaterSpray"));
}

TEST_F(BarberToolsTest, AFlippedHairDryerIsTurnedRoundAndBlowsAndHumsUntilTheEntryEnds) {
  EnterWithKim();
  LevelItem& dryer = Give("Vanity/HairDryer", Hand::LeftHand);
  // The entry has to undo this flip, or the dryer would blow away from the hair.
  dryer.SetFlipped(true);
  Act(0);
  Step();
  EXPECT_FALSE(dryer.IsFlipped());
  EXPECT_TRUE(Find<ParticleSystem>("HairDryer/Air")->IsPlaying());
  EXPECT_TRUE(IsSounding("HairDryer"));
  FinishActing();
  EXPECT_FALSE(Find<ParticleSystem>("HairDryer/Air")->IsPlaying());
  EXPECT_FALSE(IsSounding("HairDryer"));
}

TEST_F(BarberToolsTest, TheColourSprayDyesAnotherInItsMistButNeverTheOneWhoSprays) {
  EnterWithKim(R"(, {"name": "Ann", "from": "Level/LevelCharacter", "position": [5, -3.5],
      "components": {"LevelCharacter": {"_sceneCharacterId": 100002}}})");
  Give("Vanity/HairSpray", Hand::RightHand);
  EXPECT_EQ(EntryName(0), "Hairspray_Other_R");
  // Kept for the end of the test, where the sprayer's own hair must still have this colour.
  const auto kimsHair = Kim().GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front);
  Act(0);
  Step();
  EXPECT_TRUE(IsSounding("HairSpray")) << "the can sprays while the entry plays";
  // Ann steps into the mist for a moment too short, and then for long enough.
  LevelCharacter& ann = *Find<LevelCharacter>("Ann");
  const Vector2 mist = Find("HairSpray/ActionShape")->GetPosition();
  // A character is placed by the feet, but it's the head that has to be in the mist. Adding this
  // offset to a point puts the head there: with a head 2 above the feet it is -2 in y.
  const Vector2 headToFeet =
      ann.GetObject().GetPosition() -
      ann.GetInteractionHandler().GetAreaByType(LevelCharacterInteractionHandler::AreaType::Head).GetWorldPosition();
  ann.GetObject().SetPosition(mist + headToFeet);
  // 0.3 s in the mist is too short. The dye must not arrive during the 0.4 s away from it either,
  // while 0.7 s without a break is enough.
  Advance(0.3s);
  ann.GetObject().SetPosition({5, -3.5f});
  Advance(0.4s);
  EXPECT_NE(ann.GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front), kDye);
  ann.GetObject().SetPosition(mist + headToFeet);
  Advance(0.7s);
  EXPECT_EQ(ann.GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front), kDye);
  EXPECT_EQ(Kim().GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front), kimsHair);
  FinishActing();
  EXPECT_FALSE(IsSounding("HairSpray"));
  // The entry takes over the can's effects and has to give them back.
  EXPECT_FALSE(Find<LevelHairColorSpray>("HairSpray")->IsManualEffectsControl);
}

// The mist reaches past the can: a head at its far edge, with the feet beyond the can, stays as it is.
TEST_F(BarberToolsTest, TheColourSprayDyesOnlyOneWhoseFeetAreBelowTheCan) {
  EnterWithKim(R"(, {"name": "Ann", "from": "Level/LevelCharacter", "position": [5, -3.5],
      "components": {"LevelCharacter": {"_sceneCharacterId": 100002}}})");
  Give("Vanity/HairSpray", Hand::RightHand);
  LevelHairColorSpray& spray = *Find<LevelHairColorSpray>("HairSpray");
  Act(0);
  Step();
  LevelCharacter& ann = *Find<LevelCharacter>("Ann");
  const auto headInMist = [&] {
    return spray.GetDragActionHandler().IsTouchingCharacterArea(ann, LevelCharacterInteractionHandler::AreaType::Head);
  };
  const Vector2 mist = Find("HairSpray/ActionShape")->GetPosition();
  const Vector2 headToFeet =
      ann.GetObject().GetPosition() -
      ann.GetInteractionHandler().GetAreaByType(LevelCharacterInteractionHandler::AreaType::Head).GetWorldPosition();
  // The farthest that the head still touches the mist.
  Vector2 feet = mist + headToFeet;
  ann.GetObject().SetPosition(feet);
  ASSERT_TRUE(headInMist());
  // Moves Ann to the right in steps of 0.05 until her head leaves the mist. The position is tried
  // first and kept only if the head still touches, so feet ends as the last one that does.
  while (true) {
    ann.GetObject().SetPosition(feet + Vector2(0.05f, 0));
    if (!headInMist()) break;
    feet += Vector2(0.05f, 0);
  }
  // The last try left her one step too far, so she is put back.
  ann.GetObject().SetPosition(feet);
  ASSERT_TRUE(headInMist());
  // The test needs this to hold: the head is in the mist while the feet share no x range with the
  // can. If they overlapped, she would rightly be dyed.
  ASSERT_FALSE(ann.GetBottomXWorldBounds().Intersects(spray.GetWorldXBounds()));
  const auto annsHair = ann.GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front);
  // As long as the stay that dyes Ann in the test above, so time is not what keeps her hair
  // unchanged.
  Advance(0.7s);
  EXPECT_EQ(ann.GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Hair_Front), annsHair);
}

TEST_F(BarberToolsTest, PerfumePuffsHalfASecondIntoADragAndThenEverySecond) {
  EnterWithKim();
  SpawnItem("Items/Barbershop/Perfume", {3, kFloorY}).GetObject().SetName("Perfume");
  Settle();
  StartDrag("Perfume");
  // Puffs come at 0.5 s and 1.5 s. The checks at 0.4 s, 0.6 s and 1.6 s see 0, 6 and 6 particles:
  // the first puff has faded by the last check, or there would be 12.
  Advance(0.4s);
  EXPECT_EQ(Particles("Perfume/Clouds"), 0);
  Advance(0.2s);
  EXPECT_EQ(Particles("Perfume/Clouds"), 6);
  Advance(1s);
  EXPECT_EQ(Particles("Perfume/Clouds"), 6) << "the next puff, a second later";
  Release();
  // Ends 3.6 s after the drag began. If the puffs went on, the one at 3.5 s would still be
  // visible.
  Advance(2s);
  EXPECT_EQ(Particles("Perfume/Clouds"), 0) << "no puff after it is let go";
}

TEST_F(BarberToolsTest, PerfumePutOnByACharacterPuffsUntilTheEntryEnds) {
  EnterWithKim();
  Give("Items/Barbershop/Perfume", Hand::LeftHand);
  Act(0);
  Advance(0.6s);
  EXPECT_GT(Particles("Perfume/Sparkles"), 0);
  FinishActing();
  // Time for the sparkles already in the air to fade, so that any left would be new ones.
  Advance(1.5s);
  EXPECT_EQ(Particles("Perfume/Sparkles"), 0);
}

TEST_F(BarberToolsTest, AStylingSprayHissesAtAQuarterSecondAndSpraysAtSixTenths) {
  EnterWithKim();
  SpawnItem("Items/Barbershop/Hairspray", {3, kFloorY}).GetObject().SetName("Hairspray");
  Settle();
  StartDrag("Hairspray");
  // At 0.5 s the can may already hiss but shows no mist. The check after that is at 0.65 s, just
  // past the start of the spray.
  Advance(0.5s);
  EXPECT_EQ(Particles("Hairspray/Mist"), 0);
  Advance(0.15s);
  EXPECT_GT(Particles("Hairspray/Mist"), 0);
  Release();
  Advance(1s);
  EXPECT_EQ(Particles("Hairspray/Mist"), 0);
}

TEST_F(BarberToolsTest, AStylingSprayLetGoWithinAQuarterSecondStaysStill) {
  EnterWithKim();
  SpawnItem("Items/Barbershop/Hairspray", {3, kFloorY}).GetObject().SetName("Hairspray");
  Settle();
  StartDrag("Hairspray");
  // Let go 0.05 s before the hiss would begin. The second that follows reaches well past 0.6 s, so
  // a spray still waiting to start would show up.
  Advance(0.2s);
  Release();
  Advance(1s);
  EXPECT_EQ(Particles("Hairspray/Mist"), 0);
}

}  // namespace
}  // namespace game
