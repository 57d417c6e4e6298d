/*
 * Tests a seat that masks whoever sits in it and a bin that plays particles when it is used. Both
 * are dropped on with the helpers of CharacterTest; the mask is then read from the custom
 * materials on Kim's skeleton, and the puff from the state of the particle system.
 */
#include "../characters/character_test.h"
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/avatar_spine_utils.h"

namespace {

using namespace game;

class MaskedAndPuffingAreasTest : public CharacterTest {
 protected:
  static bool IsMasked() {
    const auto materials =
        AvatarSpineUtils::GetCustomMaterials(Kim().GetMyAvatarSpineSkinsManager().GetSkeletonAnimation());
    // all_of is true for an empty list, so without the first check a character with no custom
    // materials would count as masked.
    return !materials.empty() && std::ranges::all_of(materials, [](const Shared<Material>& material) {
      return material->GetStencil() != Stencil{};
    });
  }
};

TEST_F(MaskedAndPuffingAreasTest, ASitterInATubIsMaskedFromTheStartAndWholeOnceLiftedOut) {
  EnterWithKim(R"(, {"name": "Tub", "from": "Furniture/Fixed", "position": [4, -3], "children": [
    {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
     "components": {"LevelMaskedSitArea": {"_isVisibleInsideMask": true}, "PDSceneObject": {}}}]})");
  EXPECT_FALSE(IsMasked());
  Drop("Kim", {4, -2.9f});
  ASSERT_EQ(Kim().GetObject().GetParent(), Find("Tub/Seat"));
  EXPECT_TRUE(IsMasked());

  Revisit();
  ASSERT_EQ(Kim().GetObject().GetParent(), Find("Tub/Seat"));
  // No drop has happened since the revisit, so the mask must have come back with the seat.
  EXPECT_TRUE(IsMasked());
  Drop("Kim", {-4, -4});
  EXPECT_FALSE(IsMasked());
}

TEST_F(MaskedAndPuffingAreasTest, ABinWithParticlesPuffsAsItSwallowsAndAsItGivesBack) {
  EnterWithKim(R"(, {"from": "Level/Areas/Bin", "position": [4, -3], "children": [
    {"name": "Puff", "position": [0, 1], "particles": {"playOnActivate": false, "duration": 0.1, "bursts": [{"count": 10}], "lifetime": 0.5}},
    {"name": "Mouth", "components": {"LevelKillAreaWithParticles": {"replaces": "LevelKillArea", "_particleSystem": "../Puff"}}}]},
    {"from": "Toys/StarBlock", "position": [-3, -4]})");
  const auto& puff = *Find<ParticleSystem>("Bin/Puff");
  EXPECT_FALSE(puff.IsPlaying());
  Drop("StarBlock", {4, -2});
  EXPECT_TRUE(puff.IsPlaying());
  // The burst takes 0.1 seconds and its particles live for 0.5, so it is over by now, and what
  // plays after the tap is a new one.
  Advance(std::chrono::seconds(1));
  ASSERT_FALSE(puff.IsPlaying());
  Tap("Bin/Mouth");
  EXPECT_TRUE(puff.IsPlaying());
}

}  // namespace
