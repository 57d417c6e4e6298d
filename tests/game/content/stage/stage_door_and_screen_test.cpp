/*
 * Checks two fixtures of the stage: the door through which a new avatar arrives, and a speaker
 * that beats while a screen is on. The door test leaves the level and comes back with the new
 * character's id and flag set, as the avatar maker would. The speaker test switches a sign on and
 * off and follows the ring and the notes.
 */
#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/behaviours/doors/level_spine_door.h"
#include "game/level/population/level_new_character_manager.h"
#include "support/level_test.h"

namespace game {
namespace {

using StageDoorTest = testing_support::LevelTest;

TEST_F(StageDoorTest, ANewAvatarComesInByTheStageDoorWhichOpensAMomentLater) {
  Enter(R"({"name": "StageDoor", "from": "Stage/StageDoor", "position": [6, -2.2]},
      {"name": "Point", "position": [5, -3.4], "components": {"PDSceneObject": {}}},
      {"name": "Arrival", "position": [5, -3.4],
       "components": {"LevelTalentShowNewCharacterManager": {"_parent": "/Point", "_spineDoor": "/StageDoor"}}})");
  // Left open on purpose: the arrival has to shut the door first, or there would be no opening to
  // see.
  Find<LevelSpineDoor>("StageDoor")->ForceState(true);
  GoTo(kEmptyScene);
  *AvatarMakerManager::CurrentCharacterID = kNell;
  *LevelNewCharacterManager::IsNewCharacter = true;
  GoTo(kLevel);
  // Left open, it was shut for the arrival, and is swinging open or about to.
  const auto pose = [] { return Find<SkeletonRenderer>("StageDoor")->GetCurrent(0)->GetName(); };
  EXPECT_NE(pose(), "open_idle");
  // Long enough for both the short wait and the swing, after which the open pose is reached.
  Advance(1.2s);
  EXPECT_EQ(pose(), "open_idle");
  EXPECT_TRUE(Find<LevelSpineDoor>("StageDoor")->IsOpen());
}

using TVSpeakerTest = testing_support::LevelTest;

TEST_F(TVSpeakerTest, ItsRingsBeatAndNotesFlyWhileTheScreenIsOnAndShrinkBackAfter) {
  Enter(R"({"name": "Sign", "from": "Fixtures/ArrowLights", "position": [0, 1]},
      {"name": "Box", "position": [3, -3], "components": {"LevelTVSpeaker": {"_toggleableSprite": "/Sign", "_particleSystem": "Notes",
          "_circles": ["Ring"]}}, "children": [
        {"name": "Ring", "sprite": "places/talent_show/speaker/ring"}, {"from": "Fixtures/Notes"}]})");
  const auto ring = [] { return Find("Box/Ring")->GetLocalScale().x; };
  Tap("Sign");
  Advance(0.1s);
  EXPECT_GT(ring(), 1.05f);
  EXPECT_TRUE(Find<ParticleSystem>("Box/Notes")->IsEmissionEnabled());
  Tap("Sign");
  // Gives the ring time to shrink back, since the size is then compared with exactly 1.
  Advance(0.2s);
  EXPECT_FLOAT_EQ(ring(), 1);
  // Switched off, this ring stays in sight at its normal size and only stops beating.
  EXPECT_TRUE(Find("Box/Ring")->IsActiveSelf());
  EXPECT_FALSE(Find<ParticleSystem>("Box/Notes")->IsEmissionEnabled());
}

}  // namespace
}  // namespace game
