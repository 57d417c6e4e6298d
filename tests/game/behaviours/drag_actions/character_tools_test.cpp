/*
 * Holds cosmetics, perfume and a jetpack against a character and checks which skin, particles or
 * position result. EnterWith() places the tool and the character, whom all tests know as "Tool"
 * and "Kim". The skin tests read the character's skins through Skins(), and Revisit() shows what a
 * save keeps, including the mouth hidden under lipstick. Carry() leaves the tool held, so effects
 * can be checked before Release().
 */
#include "engine/particles/particle_system.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

class CharacterToolsTest : public LevelTest {
 protected:
  // The two points share their x and differ only in height, so a tool can touch the character
  // without touching the head.
  static constexpr Vector2 kAtLegs{0, -4.2f};
  static constexpr Vector2 kAtHead{0, -1.5f};

  // The extra JSON is pasted straight after the character's closing brace, so it must start with a
  // comma or be empty.
  void EnterWith(std::string_view tool, std::string_view more = {}, int characterID = 100000) {
    Enter(fmt::format(R"({{"name": "Tool", "from": "{}", "position": [-4, -4.2]}},
      {{"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5],
        "components": {{"LevelCharacter": {{"_sceneCharacterId": {}}}}}}}{})",
                      tool, characterID, more));
  }
  // Needs an object named "Sponge" in the level, so a test that calls this has to pass kSponge or
  // its like to EnterWith().
  void Wipe() {
    Carry("Sponge", kAtHead);
    Release();
    Settle();
  }
  static constexpr std::string_view kSponge = R"(, {"name": "Sponge", "from": "Vanity/Sponge", "position": [4, -3.5]})";
  // Looked up on each call, because a reference taken before Revisit() may belong to a character
  // that has been replaced.
  static AvatarSpineSkinsManager& Skins() { return Find<LevelCharacter>("Kim")->GetMyAvatarSpineSkinsManager(); }
};

TEST_F(CharacterToolsTest, ALipstickColoursOnlyAHeadThatItTouches) {
  EnterWith("Vanity/Lipstick");
  Carry("Tool", kAtLegs);
  EXPECT_NE(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
  CarryOn("Tool", kAtHead);
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
}

TEST_F(CharacterToolsTest, ABrushKeepsItsPowderForOneFaceAndASpongeWipesItOff) {
  EnterWith("Vanity/Blusher",
            R"(, {"from": "Vanity/Sponge", "position": [4, -3.5]}, {"from": "Vanity/Palette", "position": [-6, -3]})");
  // Takes off any cheek colour the character comes with, so the next check proves that a brush
  // without powder adds none.
  Skins().RemoveSkin(CategoryType::Face_Cheeks);
  Carry("Tool", kAtHead);
  EXPECT_FALSE(Skins().IsCategoryTypeActive(CategoryType::Face_Cheeks));
  CarryOn("Tool", {-6, -3.66f});
  Release();
  Settle();
  // The first Revisit() shows that the powder on the brush is saved, the second that the colour on
  // the face is. In between, one touch of the face uses the powder up.
  Revisit();
  EXPECT_TRUE(Find("Tool/Powder")->IsActiveSelf());
  Carry("Tool", kAtHead);
  EXPECT_FALSE(Find("Tool/Powder")->IsActiveSelf());
  CarryOn("Tool", {-4, -3.5f});
  Release();
  Settle();
  Revisit();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Face_Cheeks), "Face_Cheeks/3_Color");

  Carry("Sponge", kAtHead);
  EXPECT_FALSE(Skins().IsCategoryTypeActive(CategoryType::Face_Cheeks));
}

TEST_F(CharacterToolsTest, ASpongeGivesBackTheMouthThatTheLipstickCoveredEvenAfterASave) {
  EnterWith("Vanity/Lipstick", kSponge);
  Skins().AddSkin(CategoryType::Mouth, "Mouth/4");
  // Wiping a face without lipstick must leave its chosen mouth alone.
  Wipe();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/4");

  // The second coat goes over Mouth/53_Color. If that coat replaced the kept mouth, the sponge
  // would give back lipstick instead of Mouth/4.
  for (int coat = 0; coat < 2; ++coat) {
    Carry("Tool", kAtHead);
    Release();
    Settle();
  }
  ASSERT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
  Revisit();
  ASSERT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
  Wipe();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/4");
  Revisit();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/4");
  // Once given back, it is no longer kept: a second wipe leaves it.
  Wipe();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/4");
}

TEST_F(CharacterToolsTest, AMouthChosenOverLipstickIsTheOneThatStays) {
  EnterWith("Vanity/Lipstick", kSponge);
  Carry("Tool", kAtHead);
  Release();
  Settle();
  // Choosing a mouth replaces the lipstick, so the wipe finds nothing to remove and must not bring
  // back the mouth from before it.
  Skins().AddSkin(CategoryType::Mouth, "Mouth/7");
  Wipe();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/7");
}

TEST_F(CharacterToolsTest, LipstickThatKeptNoMouthIsWipedToTheCharactersOwnDefault) {
  // Lipstick worn before its mouth was kept, as in an older save: a story character gets its shipped mouth back.
  EnterWith("Vanity/Lipstick", kSponge, 100001);
  // Setting the skin directly bypasses the lipstick tool, so no earlier mouth is kept for the
  // sponge to return.
  Skins().AddSkin(CategoryType::Mouth, "Mouth/53_Color");
  Wipe();
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Mouth), "Mouth/6");
}

TEST_F(CharacterToolsTest, APotOfFacePaintIsUsedUpOnlyOnACharacter) {
  EnterWith("Vanity/FacePaint");
  // A drop away from the character comes first: the pot must survive it for Item() to find it
  // again.
  Drop("Tool", {4, -1});
  const Ref<LevelItem> pot = Item("Tool");
  Drop("Tool", kAtHead);
  // The reference reads as empty once the pot has been destroyed.
  EXPECT_FALSE(pot);
  EXPECT_EQ(Skins().TryGetSkinName(CategoryType::Face_Complexion), "Face_Complexion/24_Color");
}

// Paint over paint covers only what was under the first coat, here nothing: the sponge leaves a bare face.
TEST_F(CharacterToolsTest, ASpongeWipesTwoCoatsOfPaintOffAFaceThatHadNone) {
  EnterWith("Vanity/FacePaint",
            fmt::format(R"({}, {{"name": "Pot", "from": "Vanity/FacePaint", "position": [-6, -4.2]}})", kSponge));
  Drop("Tool", kAtHead);
  // A second pot is needed because the first is used up by its coat.
  Drop("Pot", kAtHead);
  Revisit();
  ASSERT_EQ(Skins().TryGetSkinName(CategoryType::Face_Complexion), "Face_Complexion/24_Color");
  Wipe();
  EXPECT_FALSE(Skins().IsCategoryTypeActive(CategoryType::Face_Complexion));
}

TEST_F(CharacterToolsTest, PerfumeSpraysOnlyAtTheHead) {
  EnterWith("Vanity/Perfume");
  const auto isSpraying = [] { return !Find<ParticleSystem>("Mist")->GetParticles().empty(); };
  Carry("Tool", kAtLegs);
  EXPECT_FALSE(isSpraying());
  CarryOn("Tool", kAtHead);
  EXPECT_TRUE(isSpraying());
  Release();
  // Particles already in the air need time to die out after the release, so the check waits a
  // second.
  Advance(1s);
  EXPECT_FALSE(isSpraying());
}

TEST_F(CharacterToolsTest, AJetpackKeepsItsWearerInTheAirUntilItIsTakenOff) {
  EnterWith("Party/JetPack");
  Drop("Tool", {0, -3.3f});
  Revisit();
  // After a restore the pack must still be worn and working: the character is let go at height 0
  // and must stay there for two seconds.
  LetGo("Kim", {2, 0});
  Advance(2s);
  EXPECT_NEAR(Find("Kim")->GetPosition().y, 0, 0.1f);

  LetGo("Tool", {-4, -3.5f});
  Advance(1s);
  // With the pack pulled off, the same kind of drop ends on the floor.
  Drop("Kim", {3, 0});
  EXPECT_LT(Find("Kim")->GetPosition().y, kFloorTop + 0.1f);
}

TEST_F(CharacterToolsTest, AJetpackFacesTheWayItDidWhenItsWearerTurnedBeforeARelaunch) {
  EnterWith("Party/JetPack");
  Drop("Tool", {0, -3.3f});
  // The rest means something only if the pack is worn: as a child it turns with its wearer.
  ASSERT_TRUE(Find("Tool")->IsChildOf(*Find("Kim")));
  Find<LevelCharacter>("Kim")->SetFlipped(true);
  const float facing = Find("Tool")->GetWorldScale().x;

  Revisit();
  EXPECT_FLOAT_EQ(Find("Tool")->GetWorldScale().x, facing);
  // The turn belongs to the wearer alone. Were the pack saved as flipped itself, the two turns
  // would cancel and it would face the other way.
  EXPECT_FALSE(Item("Tool")->IsFlipped());
}

}  // namespace
}  // namespace game
