/*
 * Drops clothes, bags and instruments on a hook, a shelf or a character and checks where they end
 * up and how they look. A garment has a folded and a hanged look, and its parent tells what holds
 * it. Many tests revisit the level, since hanging, wearing and playing have to survive a save and
 * a load. LetGo returns while an item is still on its way and Drop waits for it to arrive, which
 * is what the snatching tests build on.
 */
#include "../level/characters/character_test.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/profile.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/behaviours/hanging/level_hang_handler.h"
#include "game/behaviours/wearables/level_clothing_item.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/skin_names.h"
#include "game/level/areas/special/level_hang_area.h"
#include "game/level/characters/clothing/level_clothing_utils.h"
#include "game/level/level_utils.h"

namespace {

using namespace game;

// The peg stands at y = 1 and its hook a quarter below. An item's HangPoint has to end up on
// kHook, while kOverHook is lower because a shirt is let go by its body, not by its collar.
constexpr Vector2 kHook{4, 0.75f};
constexpr Vector2 kOverHook{4, 0.1f};
constexpr Vector2 kOverKim{0, -2.9f};

class WearablesTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    // The text starts with a comma because it is appended to a list of objects that already holds
    // the character.
    EnterWithKim(R"(,
      {"from": "Furniture/Peg", "position": [4, 1]},
      {"from": "Furniture/Shelf", "position": [-4, 1]},
      {"name": "Shirt", "from": "Level/ClothesPrefabs/Clothing_Shirt", "position": [2.5, -4.6],
       "components": {"LevelHangableClothingItem": {"_skinName": "Shirt_Casual/3_Color", "_startColor": [1, 0, 0, 1]}}},
      {"name": "Cap", "from": "Level/ClothesPrefabs/Clothing_Hat", "position": [5.5, -4.8],
       "components": {"LevelHangableClothingItem": {"_skinName": "Hat_A/2"}}},
      {"name": "Beads", "from": "Level/ClothesPrefabs/Clothing_Neck", "position": [6, -3.3]},
      {"from": "Fashion/Cloth", "position": [-2, -2.6]},
      {"from": "Fashion/ShoppingBag", "position": [-3.5, -3]},
      {"from": "Fashion/Ukulele", "position": [2, -2.6]},
      {"from": "Fashion/Parasol", "position": [-6, -2.6]})");
  }

  // An item shows its look through the renderer it currently uses, so the renderer's name tells
  // the two looks apart.
  static bool IsUnfolded(const std::string& item) { return Item(item)->GetMyRenderer()->GetName() == "Hanged"; }
  static bool Hangs(const std::string& item) { return Item(item)->GetObject().GetParent() == Find("Peg/Hook"); }

  // Inactive items are searched too. A garment that has been put on is no longer an item, so its
  // skin gives null here.
  static Ref<LevelClothingItem> FindLoose(std::string_view skin) {
    for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
      if (const auto piece = item.As<LevelClothingItem>(); piece && piece->GetSkinName() == skin) return piece;
    }
    return nullptr;
  }
};

TEST_F(WearablesTest, AShirtHangsOnAHookAcrossVisitsAndFoldsOnAShelf) {
  Drop("Shirt", kOverHook);
  Revisit();
  ASSERT_TRUE(Hangs("Shirt"));
  EXPECT_TRUE(IsUnfolded("Shirt"));
  // The top edge of the hanged picture has to meet the hook, or the shirt would seem to float.
  EXPECT_NEAR(Item("Shirt")->GetMyRenderer()->GetBounds().GetMax().y, kHook.y, 0.02f);

  Drop("Shirt", {-4, 2});
  EXPECT_FALSE(IsUnfolded("Shirt"));
  EXPECT_EQ(Item("Shirt")->GetObject().GetParent(), Find("Shelf/Surface"));
}

TEST_F(WearablesTest, AShirtTappedOnItsWayToAHookHangsFromItsHookPoint) {
  LetGo("Shirt", kOverHook);
  // As a tap does, at once: a real one may not meet it on its short way.
  Item("Shirt")->OnPointerClick({});
  Settle();
  // The first round checks the live result and the second the one loaded from the save.
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(Hangs("Shirt"));
    EXPECT_THAT(Find("Shirt/HangPoint")->GetPosition(), IsNear(kHook));
    Revisit();
  }
}

TEST_F(WearablesTest, AShirtThatIsSnatchedOnItsWayToAHookStaysOffIt) {
  LetGo("Shirt", kOverHook);
  // Starts while the shirt is still flying to the hook. The flight that was cut short must not
  // finish later and pull the shirt back.
  Drop("Shirt", {2.5f, -4.6f});
  EXPECT_FALSE(Hangs("Shirt"));
  EXPECT_FALSE(IsUnfolded("Shirt"));
}

TEST_F(WearablesTest, AShirtSnatchedOnItsWayToAHookAndLetGoOverItAgainHangsThereAcrossVisits) {
  LetGo("Shirt", kOverHook);
  Drop("Shirt", kOverHook);
  for (int visit = 0; visit < 2; ++visit) {
    ASSERT_TRUE(Hangs("Shirt"));
    // The area and the shirt each know of the other. If the area had lost its side when the shirt
    // was snatched, the parent would look right but the hook would count as empty.
    EXPECT_EQ(Find<LevelHangArea>("Peg/Hook")->currentItem, Find<LevelHangHandler>("Shirt"));
    EXPECT_THAT(Find("Shirt/HangPoint")->GetPosition(), IsNear(kHook));
    // No movement of the first, interrupted flight may be left running.
    EXPECT_FALSE(Item("Shirt")->IsMoving());
    Revisit();
  }
}

TEST_F(WearablesTest, AnyItemCanHaveTwoLooks) {
  // Swaps the clothing component for a plain hangable one, to show that the two looks don't depend
  // on being a garment.
  AddTemplate("Test/Apron", R"({"from": "Level/ClothesPrefabs/Clothing_Shirt", "components": {
      "LevelSimpleHangableItem": {"replaces": "LevelHangableClothingItem", "_hangHandler": "."}}})");
  SpawnItem("Test/Apron", {-5, -4.6f});
  Drop("Apron", kOverHook - Vector2(0, 0.3f));
  EXPECT_TRUE(Hangs("Apron") && IsUnfolded("Apron"));
  Drop("Apron", {-4, 1.5f});
  EXPECT_FALSE(IsUnfolded("Apron"));
  EXPECT_EQ(Find("Apron")->GetParent(), Find("Shelf/Surface"));
}

// Each item drives out the one before it: when the cap arrives, the shirt has to lie folded on the
// floor. The first round has nothing to push off, hence the check for an empty name.
TEST_F(WearablesTest, EachThingOnAHookPushesOffTheLast) {
  std::string last;
  for (const std::string item : {"Shirt", "Cap", "Beads", "Cloth", "ShoppingBag"}) {
    SCOPED_TRACE(item);
    Drop(item, {4, 0.45f});
    EXPECT_TRUE(Hangs(item));
    EXPECT_THAT(Find(item + "/HangPoint")->GetPosition(), IsNear(kHook));
    if (!last.empty()) {
      EXPECT_LT(Find(last)->GetPosition().y, kFloorTop + 0.1f);
      EXPECT_FALSE(IsUnfolded(last));
    }
    last = item;
  }
}

TEST_F(WearablesTest, AShirtUnfoldsWhenLiftedButAHatOnlyOnAHook) {
  Drop("Cap", {4, 0.45f});
  EXPECT_TRUE(IsUnfolded("Cap"));
  Carry("Cap", {2, 2});
  EXPECT_FALSE(IsUnfolded("Cap"));
  // Frees the finger for the shirt, which is then checked while it is still being carried.
  Release();
  Carry("Shirt", {-2, 2});
  EXPECT_TRUE(IsUnfolded("Shirt"));
}

TEST_F(WearablesTest, AShirtDressesACharacterWhoThrowsOffTheOldOneInItsColours) {
  const SkinColors blue{{0, 0, 1}, {0, 0, 1}};
  // Dresses her in blue first, so that the red shirt has something to replace.
  Kim().GetClothingHandler().PutClothing({CategoryType::Shirt_Casual, "Shirt_Casual/2_Color", blue}, false);
  Drop("Shirt", kOverKim);
  Revisit();
  // The red shirt is worn now, so it must not lie about as an item as well, not even after a
  // reload.
  EXPECT_FALSE(FindLoose("Shirt_Casual/3_Color"));
  EXPECT_EQ(Kim().GetMyAvatarSpineSkinsManager().TryGetSkinColor(CategoryType::Shirt_Casual)->a, Color(1, 0, 0));

  const auto old = FindLoose("Shirt_Casual/2_Color");
  ASSERT_TRUE(old);
  EXPECT_EQ(old->GetMyRenderer().As<SpriteRenderer>()->GetSprite()->GetName(), "Shirt_Casual_2_Color__Folded");
  // The old shirt takes the colours it was worn in, not those its prefab starts with.
  EXPECT_EQ(old->GetMyRenderer()->GetSharedMaterial()->GetColor("_TopColor"), blue.a);
}

TEST_F(WearablesTest, EverySkinThatCanComeOffHasAnItem) {
  int count = 0;
  for (const auto& [name, skin] : Kim().GetMySkeletonAnimation().GetRig()->GetSkins()) {
    const auto category = WenzoUtils::TryGetCategoryTypeFromSkinName(name, false);
    // Skips skins that belong to no category and those whose category is no kind of clothing,
    // since these can't be taken off.
    if (!category || GetLevelClothingType(*category) == ClothingType::None) continue;
    const auto piece = LevelClothingUtils::SpawnClothingItem(*category, name, {});
    ASSERT_TRUE(piece) << name;
    piece->InitIfNeeded();
    // A piece that finds no sprites for its skin removes itself, so a piece marked for destruction
    // here means that its pictures are missing.
    EXPECT_FALSE(piece->IsAboutToBeDestroyed()) << name;
    ++count;
  }
  // Without this the test would pass if the filter skipped every skin.
  EXPECT_GT(count, 0);
}

TEST_F(WearablesTest, APieceWithoutSpritesRemovesItself) {
  const Ref<LevelClothingItem> unknown =
      Instantiate(Templates::Require("Level/ClothesPrefabs/Clothing_Shirt")).GetComponent<LevelClothingItem>();
  // No sprites exist for this skin name. The piece is destroyed during the step, and the reference
  // then reads as false.
  unknown->SetSkinName("Shirt_Casual/999");
  unknown->OnSpawnDuringGameplay();
  Step();
  EXPECT_FALSE(unknown);
}

TEST_F(WearablesTest, ALostPieceComesBackWhereItsSceneHadIt) {
  // Puts the skin on the list of those to restore. The hat is then destroyed in its level, and one
  // step later a piece with the same skin has to be on the shelf.
  AvatarSpineDataManager::GetMakerExcludedSkinNamesToRestore().Add("Hat_D/2");
  GoTo("Level_Fashionshop_L2");
  Settle();
  LevelUtils::DestroyLevelItem(Item("Hat_D_2"), false);
  Step();
  const auto restored = FindLoose("Hat_D/2");
  ASSERT_TRUE(restored);
  EXPECT_EQ(restored->GetObject().GetParent(), Find("PartyHatShelf/Surface"));
}

TEST_F(WearablesTest, ABasketHandsOutItsOwnShirt) {
  AddTemplate("Basket", R"({"from": "Fashion/ShirtBasket",
                            "components": {"LevelSimpleClothingSpawner": {"_skinName": "Shirt_Casual/7"}}})");
  Instantiate(Templates::Require("Basket")).SetPosition({0, 1});
  // Presses on the basket and lets go below the hook, so the shirt that comes out is dragged and
  // hung in one gesture.
  Play("drag @0,1.4 @4,0");
  Settle();
  const auto shirt = FindLoose("Shirt_Casual/7");
  ASSERT_TRUE(shirt);
  EXPECT_EQ(shirt->GetObject().GetParent(), Find("Peg/Hook"));
  EXPECT_EQ(shirt->GetMyRenderer().As<SpriteRenderer>()->GetSprite()->GetName(), "Shirt_Casual_7__Hanged");
}

TEST_F(WearablesTest, TheShopsSecondUkuleleIsThereAlsoInASaveFromBeforeIt) {
  constexpr std::string_view kShopFile = "/PersistantData/Levels/Regular/Level_Fashionshop_L2";
  GoTo("Level_Fashionshop_L2");
  const std::string guid = PDSceneObject::GuidOf(Find("SecondUkulele"));
  ASSERT_FALSE(guid.empty());
  // Leaving the shop writes its file and puts the level out of play, so the edit below is what the
  // next visit reads.
  GoTo("Level_TrainStation");
  // A save from before the shop had it holds no record of it.
  const Folder& files = Profile::Current().GetFiles();
  std::string save = files.Read(kShopFile);
  // The quotes are part of the search, so only a complete guid matches. The position found is that
  // of the opening quote, hence the + 1 below.
  const size_t at = save.find('"' + guid + '"');
  ASSERT_NE(at, std::string::npos);
  // The replacement has the same length, so the rest of the file keeps its place.
  save.replace(at + 1, guid.size(), std::string(guid.size(), '0'));
  files.Write(kShopFile, save);

  GoTo("Level_Fashionshop_L2");
  EXPECT_TRUE(Find("SecondUkulele"));
  EXPECT_TRUE(Find("Ukulele"));
}

TEST_F(WearablesTest, AnInstrumentIsPlayedAcrossVisitsUntilItIsTakenAway) {
  Drop("Ukulele", kOverKim);
  Revisit();
  EXPECT_EQ(Playing(), "Play_Ukulele");
  // The animation draws the instrument while it is played, so the item's own picture is hidden to
  // avoid showing it twice.
  EXPECT_FALSE(Item("Ukulele")->GetMyRenderer()->IsEnabled());
  EXPECT_TRUE(Find<GameSoundPlayer>("Ukulele")->IsPlaying());

  Drop("Ukulele", {3, -4});
  EXPECT_EQ(Playing(), LevelCharacterAnimator::IDLE_STAND_ANIMATINO_NAME);
  EXPECT_TRUE(Item("Ukulele")->GetMyRenderer()->IsEnabled());
  EXPECT_FALSE(Find<GameSoundPlayer>("Ukulele")->IsPlaying());
  // The notes must stop with the music.
  EXPECT_FALSE(Find<ParticleSystem>("Ukulele/Notes")->IsEmissionEnabled());
}

TEST_F(WearablesTest, AParasolReplacesTheInstrumentAndIsHeldByItsGrip) {
  Drop("Ukulele", kOverKim);
  Drop("Parasol", kOverKim);
  EXPECT_FALSE(Item("Ukulele")->GetInCharacter());
  EXPECT_EQ(Playing(), "Twirl_Parasol");
  // The item is shifted so that its grip, not its centre, lies on the point it is attached to.
  EXPECT_THAT(Find("Parasol/Grip")->GetPosition(), IsNear(Find("Parasol")->GetParent()->GetPosition()));
}

TEST_F(WearablesTest, ACharacterLetsGoOfAGarmentToPlay) {
  Hands().PutInHand(*Item("Shirt"), CharacterHandType::LeftHand);
  Settle();
  // Makes sure that she really is in the holding pose, or letting go would prove nothing.
  ASSERT_EQ(Playing(), "CA/Tops/Holding_Tops_Idle");
  Drop("Ukulele", kOverKim);
  EXPECT_FALSE(Item("Shirt")->GetInCharacter());
  EXPECT_EQ(Playing(), "Play_Ukulele");
}

TEST_F(WearablesTest, AnItemWithoutALoopFallsWhenItsAnimationEnds) {
  AddTemplate("Once", R"({"from": "Fashion/Parasol", "components": {"LevelSimpleItemOnCharacter": {"_loop": false}}})");
  LevelItem& item = SpawnItem("Once", {});
  item.SnapItemToCharacter(Kim(), ItemOnCharacterType::Other);
  // The animation ends between 1.5 s and 2.5 s. At the first mark she still holds the parasol, at
  // the second it has dropped.
  Advance(1.5s);
  EXPECT_TRUE(item.GetInCharacter());
  Advance(1s);
  EXPECT_FALSE(item.GetInCharacter());
}

}  // namespace
