/*
 * Checks the angle of a microphone's head in the stand, in the hand and during a song. The stand
 * and the song each turn the head to a fixed angle of their own, while the angle in the hand is
 * remembered and restored when the song ends. The tests go from full play with Kim down to direct
 * calls of SetAngleForAnimation, where the order of begin and end calls matters.
 */
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "game/animations/animation_test.h"
#include "game/content/stage/level_microphone.h"

namespace game {
namespace {

using ::testing::FloatNear;

// Begins with a comma because it is appended to the objects that EnterWithKim puts in the scene
// itself.
constexpr std::string_view kStand = R"(, {"name": "Stand", "from": "Stage/MicrophoneStand", "position": [4, -3.5]})";

class MicrophoneTest : public testing_support::AnimationTest {
 protected:
  // The angle is local, so a turn of the microphone as a whole does not count.
  static float HeadAngle() { return Find("Microphone/Head")->GetLocalRotation(); }
  static LevelMicrophone& Microphone() { return *Find<LevelMicrophone>("Microphone"); }
};

TEST_F(MicrophoneTest, TheStandTakesAMicrophoneUprightAndNothingElse) {
  EnterWithKim(std::string(kStand) + R"(, {"from": "Stage/Microphone", "position": [1, -4.5]})");
  Drop("Block", {4, -1.6f});
  EXPECT_NE(Find("Block")->GetParent(), Find("Stand/Holder"));
  // Turned beforehand, so that the angle checked below comes from the drop and not from how the
  // head began.
  Find("Microphone/Head")->SetLocalRotation(300);
  Drop("Microphone", {4, -1.6f});
  ASSERT_EQ(Find("Microphone")->GetParent(), Find("Stand/Holder"));
  EXPECT_THAT(HeadAngle(), FloatNear(LevelMicrophone::kStandAngle, 0.01f));
}

TEST_F(MicrophoneTest, AMicrophoneInTheStandIsUprightAtOnceOnTheNextVisit) {
  // One that comes out of its box pointing elsewhere.
  AddTemplate("Test/Microphone", R"({"from": "Stage/Microphone", "children": [{"name": "Head", "rotation": 10}]})");
  EnterWithKim(std::string(kStand));
  SpawnItem("Test/Microphone", {1, -4.5}).GetObject().SetName("Microphone");
  Settle();
  Drop("Microphone", {4, -1.6f});
  Revisit();
  ASSERT_EQ(Find("Microphone")->GetParent(), Find("Stand/Holder"));
  EXPECT_THAT(HeadAngle(), FloatNear(LevelMicrophone::kStandAngle, 0.01f));
  // A running tween would mean that the head is still being turned in sight of the player, even if
  // the angle already fits.
  EXPECT_FALSE(Tween::IsAnyRunning(Find("Microphone/Head")));
}

TEST_F(MicrophoneTest, ASongTurnsItToTheMouthWithNotesAndBackToTheAngleInTheHand) {
  EnterWithKim();
  Give("Stage/Microphone", Hand::RightHand);
  Find("Microphone/Head")->SetLocalRotation(300);
  Act(0);
  Step();
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand), Item("Microphone")) << "sung into with the left hand";
  EXPECT_THAT(HeadAngle(), FloatNear(LevelMicrophone::kSingingAngle, 0.01f));
  EXPECT_TRUE(Find<ParticleSystem>("Microphone/Head/Notes")->IsEmissionEnabled());
  // She is only carried here, and let go in the next line, so the song is cut short rather than
  // played to its end.
  Carry("Kim", {1, -2});  // picked up, she stops singing
  Release();
  Settle();
  EXPECT_THAT(HeadAngle(), FloatNear(300, 0.01f));
  EXPECT_FALSE(Find<ParticleSystem>("Microphone/Head/Notes")->IsEmissionEnabled());
}

// The second song begins before the end of the first is heard: the angle in the hand must survive it.
TEST_F(MicrophoneTest, ASecondSongBeforeTheFirstEndsKeepsTheAngleInTheHand) {
  EnterWithKim(R"(, {"from": "Stage/Microphone", "position": [1, -4.5]})");
  Find("Microphone/Head")->SetLocalRotation(300);
  Microphone().SetAngleForAnimation(true);
  // If this second call stored the current angle, it would store the singing angle, and the end of
  // the song would leave the head there instead of at 300.
  Microphone().SetAngleForAnimation(true);
  EXPECT_THAT(HeadAngle(), FloatNear(LevelMicrophone::kSingingAngle, 0.01f));
  Microphone().SetAngleForAnimation(false);
  EXPECT_THAT(HeadAngle(), FloatNear(300, 0.01f));
}

}  // namespace
}  // namespace game
