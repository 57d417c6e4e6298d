/*
 * Carries a toothbrush onto and off the characters' heads and checks that it foams and swings only
 * there.
 */
#include "engine/particles/particle_system.h"
#include "support/level_test.h"

namespace game {
namespace {

class BathroomTest : public LevelTest {
 protected:
  static constexpr Vector2 kAtHead{0, -1.8f};
  static constexpr Vector2 kAway{-5, 1};

  static bool IsFoaming() { return Find<ParticleSystem>("Foam")->IsEmissionEnabled(); }
  static float BrushX() { return Find("Brush")->GetLocalPosition().x; }
};

TEST_F(BathroomTest, ABrushScrubsWithFoamOverHeadsAndStraightensWhenLifted) {
  Enter(R"({"from": "Items/Bathroom/ToothBrush", "position": [-4, -4.5]},
           {"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5], "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}},
           {"name": "Ada", "from": "Level/LevelCharacter", "position": [0.6, -3.5], "components": {"LevelCharacter": {"_sceneCharacterId": 100010}}})");
  Carry("ToothBrush", kAway);
  EXPECT_FALSE(IsFoaming());
  CarryOn("ToothBrush", kAtHead);
  EXPECT_TRUE(IsFoaming());
  float leftmost = 0;
  // The brush swings, so a single frame could catch it anywhere; the lowest x of 30 frames gives
  // the reach of the swing.
  for (int frame = 0; frame < 30; ++frame, Step()) leftmost = std::min(leftmost, BrushX());
  EXPECT_NEAR(leftmost, -0.3f, 0.02f);

  // Still held, so the foam stops because the brush left the heads, not because it was let go.
  CarryOn("ToothBrush", kAway);
  EXPECT_FALSE(IsFoaming());
  Advance(0.2s);
  EXPECT_NEAR(BrushX(), 0, 1e-4f);
  Release();
}

}  // namespace
}  // namespace game
