/*
 * Puts Kim on a podium with different things in her hands and checks the crowd's cheering, the
 * confetti and her celebration. Cheers start when she lands with a trophy or is handed one up
 * there, and the confetti lasts as long as the crowd's sound. The celebration animations depend on
 * the trophy in her hand alone, so the last test never puts her on the podium.
 */
#include "engine/particles/particle_system.h"
#include "game/animations/animation_test.h"
#include "game/content/stage/level_golden_trophy.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/areas/level_drop_area.h"

namespace game {
namespace {

// Let go here, 1.8 above the podium's own position, Kim lands on its top.
constexpr Vector2 kOnPodium{4, -1.2f};

class PodiumTest : public testing_support::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    EnterWithKim(R"(, {"name": "Podium", "from": "Stage/Podium", "position": [4, -3]})");
  }
  // Counts without emptying the record, so the number grows through a test: 1 after the first
  // landing, 2 after the next cheer.
  int Cheers() const { return static_cast<int>(std::ranges::count(GetSounds(), "Clapping and Cheering")); }
  static bool IsConfettiFlying() { return Find<ParticleSystem>("Podium/Top/Confetti")->IsEmissionEnabled(); }
  static bool IsCrowdCheering() { return Find<GameSoundPlayer>("Podium/Top")->IsPlaying(); }
};

TEST_F(PodiumTest, ATrophyInEitherHandBringsCheersAndConfettiUntilTheCheeringEnds) {
  Give("Stage/Trophy", Hand::RightHand);
  Drop("Kim", kOnPodium);
  ASSERT_EQ(Kim().GetCurrentDropArea(), Find<LevelDropArea>("Podium/Top"));
  EXPECT_EQ(Cheers(), 1);
  EXPECT_TRUE(IsConfettiFlying());
  // Waits for the sound itself to end, so the length of the clip does not matter. The two steps
  // after it give the confetti time to stop.
  AdvanceUntil([] { return !IsCrowdCheering(); });
  Step(2);
  EXPECT_FALSE(IsConfettiFlying());
}

TEST_F(PodiumTest, OtherThingsInHandBringNoCheers) {
  Give("Toys/StarBlock", Hand::LeftHand);
  Give("Toys/PullDuck", Hand::RightHand);
  Drop("Kim", kOnPodium);
  EXPECT_EQ(Cheers(), 0);
  EXPECT_FALSE(IsConfettiFlying());
}

TEST_F(PodiumTest, ASecondWinnerIsNotCheeredOverTheFirstButAHandedTrophyIs) {
  Give("Stage/Trophy", Hand::LeftHand);
  Drop("Kim", kOnPodium);
  Drop("Kim", kOnPodium + Vector2(0.3f, 0));
  EXPECT_EQ(Cheers(), 1) << "the crowd still cheers the first landing";

  // The trophy leaves the hand and comes back while Kim stays where she is, so the second cheer is
  // owed to the handing over and not to a landing.
  Hands().FreeHands();
  Settle();
  Hands().PutInHand(*Item("Trophy"), Hand::RightHand);
  Step();
  EXPECT_EQ(Cheers(), 2) << "handed the trophy on the podium, the cheering starts again";
}

TEST_F(PodiumTest, TheTwoCelebrationsTakeTurnsAndEndWhenTheTrophyIsTakenAway) {
  LevelItem& trophy = Give("Stage/Trophy", Hand::LeftHand);
  EXPECT_EQ(Playing(), "CA/Trophy/Trophy_Celebration_1");
  Hands().FreeHands();
  Settle();
  Hands().PutInHand(trophy, Hand::LeftHand);
  Step();
  EXPECT_EQ(Playing(), "CA/Trophy/Trophy_Celebration_2");

  Give("Toys/StarBlock", Hand::RightHand).GetObject().SetName("Gift");
  Carry("Gift", {-3, -2});
  EXPECT_EQ(Playing(), "CA/Trophy/Trophy_Celebration_2") << "taking another thing leaves the celebration";
  Release();
  Settle();
  // Checked while the trophy is still being carried: losing it from the hand is enough to end the
  // celebration.
  Carry("Trophy", {-3, -2});
  EXPECT_EQ(Playing(), "Idle_Stand_1");
  Release();
}

}  // namespace
}  // namespace game
