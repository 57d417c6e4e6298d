/*
 * Seats a character in a make-up booth and follows the curtain and the face behind it. The curtain
 * shuts, the old face stays for the moment, and the new one is there once the curtain opens. A
 * character already seated when the level loads must keep the face they have.
 */
#include "framework/sound/sound_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_color.h"
#include "game/level/characters/character_test.h"

namespace game {
namespace {

// Starts with a comma because it is appended to the scene text after Kim's entry.
constexpr std::string_view kBooth = R"(, {"name": "Booth", "from": "Barbershop/MakeupBooth", "position": [4, -3.5]})";

class MakeupBoothTest : public testing_support::CharacterTest {
 protected:
  static AvatarSpineSkinsManager& Looks() { return Kim().GetMyAvatarSpineSkinsManager(); }
  void SitInBooth() { Drop("Kim", Find("Booth/Seat")->GetPosition()); }
  static bool IsShut() { return Find("Booth/Blocker")->IsActiveSelf(); }
};

TEST_F(MakeupBoothTest, TheCurtainHidesTheSitterWhileTheCloseSoundLastsAndOpensOnANewFace) {
  EnterWithKim(kBooth);
  const float closed = SoundManager::instance->GetSoundLength("Makeup_Booth_Close");
  ASSERT_GT(closed, 0.5f);
  Carry("Kim", Find("Booth/Seat")->GetPosition());
  Release();
  EXPECT_TRUE(AdvanceUntil(IsShut, 2s));
  // The curtain has just shut, and the mouth isn't the new one yet.
  EXPECT_NE(Looks().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
  AdvanceUntil([] { return !IsShut(); }, 3s);
  EXPECT_EQ(Looks().TryGetSkinName(CategoryType::Mouth), "Mouth/53_Color");
  const auto lips = Looks().TryGetSkinColor(CategoryType::Mouth).value();
  const auto palette = Resources::Load<AvatarMakerColorsList>("AvatarMaker/Colors/Makeup");
  // The colour may be any from the palette, but both halves must come from the same entry.
  EXPECT_TRUE(std::ranges::any_of(palette->AvatarMakerColors, [&](const AvatarMakerColor& color) {
    return color.FirstColor == lips.a && color.SecondColor == lips.b;
  })) << "the lips take a colour of the make-up palette";
  for (const CategoryType category :
       {CategoryType::Face_Cheeks, CategoryType::Face_Complexion, CategoryType::Eyebrows}) {
    EXPECT_TRUE(Looks().IsCategoryTypeActive(category)) << fmt::format("{}", category);
  }
}

TEST_F(MakeupBoothTest, OneWhoWasSeatedThereWhenTheLevelLoadedKeepsTheirFace) {
  EnterWithKim(kBooth);
  SitInBooth();
  AdvanceUntil([] { return !IsShut(); }, 4s);
  // Taken after the curtain has opened, so it records the finished face.
  const auto made = Looks().GetSkinNameByCategoryType();
  Revisit();
  ASSERT_EQ(Find("Kim")->GetParent(), Find("Booth/Seat"));
  // Three seconds give the booth time to shut and change the face, if the restored sitter had set
  // it off.
  Advance(3s);
  EXPECT_FALSE(IsShut());
  EXPECT_EQ(Looks().GetSkinNameByCategoryType(), made);
}

}  // namespace
}  // namespace game
