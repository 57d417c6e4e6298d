/*
 * Holds a hair spray can at characters' heads and checks the colours of their hair. A head that
 * enters the spray starts the sound and mist, and is dyed once it has stayed long enough; the
 * spray stops when no head is left. The first test does this with a real drag, while the others
 * call the enter and exit methods to control the order of events.
 */
#include "engine/particles/particle_system.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/content/vanity/level_hair_color_spray.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

class HairColorSprayTest : public LevelTest {
 protected:
  /// Where the can stands when its nozzle sprays at Kim's head.
  static constexpr Vector2 kAtKimsHead{-0.55f, -3.08f};
  static inline const SkinColors kDye{*Color::FromHex("#f7a8b8"), *Color::FromHex("#b49be3")};

  void EnterSalon() {
    Enter(R"({"name": "Spray", "from": "Vanity/HairSpray", "position": [-5, -4.2]},
      {"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5], "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}},
      {"name": "Ann", "from": "Level/LevelCharacter", "position": [4, -3.5], "components": {"LevelCharacter": {"_sceneCharacterId": 100002}}})");
  }
  static Ref<LevelHairColorSpray> Spray() { return Find<LevelHairColorSpray>("Spray"); }
  static LevelCharacter& Character(std::string_view name) { return *Find<LevelCharacter>(name); }
  static std::optional<SkinColors> Hair(std::string_view name, CategoryType layer) {
    return Character(name).GetMyAvatarSpineSkinsManager().TryGetSkinColor(layer);
  }
  // The can's own sound player serves as the sign that it is spraying.
  static bool IsSpraying() { return Find<GameSoundPlayer>("Spray")->IsPlaying(); }
};

TEST_F(HairColorSprayTest, AHeadHeldInTheSprayTakesBothColoursOfTheCan) {
  EnterSalon();
  // The can stays held until the release below, so the head remains in the spray for the half
  // second that the dye needs.
  Carry("Spray", kAtKimsHead);
  EXPECT_TRUE(IsSpraying());
  EXPECT_TRUE(Find<ParticleSystem>("Spray/Mist")->IsPlaying());
  Advance(0.5s);
  EXPECT_EQ(Hair("Kim", CategoryType::Hair_Back), kDye);
  EXPECT_EQ(Hair("Kim", CategoryType::Hair_Front), kDye);
  Release();
  Step();
  EXPECT_FALSE(IsSpraying());
}

TEST_F(HairColorSprayTest, AHeadThatOnlyPassesThroughKeepsItsColourAndTheSprayRunsUntilTheLastHeadLeaves) {
  EnterSalon();
  const std::optional<SkinColors> kimsOwn = Hair("Kim", CategoryType::Hair_Front);
  Spray()->ForceEnterTarget(Character("Kim"));
  Spray()->ForceEnterTarget(Character("Ann"));
  // Kim leaves after 0.3 s, too soon to be dyed. Ann stays for 0.3 + 0.4 = 0.7 s and is. The wait
  // after Kim's exit also shows that no dye is still pending for Kim.
  Advance(0.3s);
  Spray()->ForceExitTarget(Character("Kim"));
  // Ann is still in the spray, so one head leaving must not stop it.
  EXPECT_TRUE(IsSpraying());
  Advance(0.4s);
  EXPECT_EQ(Hair("Kim", CategoryType::Hair_Front), kimsOwn);
  EXPECT_EQ(Hair("Ann", CategoryType::Hair_Front), kDye);
  Spray()->ForceExitTarget(Character("Ann"));
  EXPECT_FALSE(IsSpraying());
}

TEST_F(HairColorSprayTest, AnExitAfterTheDragHasEndedStillLetsTheNextHeadStopTheSpray) {
  EnterSalon();
  Carry("Spray", kAtKimsHead);
  Release();
  Step();
  // A character who sprayed lets go of its heads only after the drag is over.
  Spray()->ForceExitTarget(Character("Kim"));
  // The late exit for Kim must not upset the record of heads in the spray: Ann's entry has to
  // start it and her exit, as the last head, has to stop it.
  Spray()->ForceEnterTarget(Character("Ann"));
  EXPECT_TRUE(IsSpraying());
  Spray()->ForceExitTarget(Character("Ann"));
  EXPECT_FALSE(IsSpraying());
}

}  // namespace
}  // namespace game
