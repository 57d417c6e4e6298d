/*
 * Checks who turns up in a level, by three routes: a randomizer that draws visitors from a pool,
 * the arrival of a newly finished avatar, and a caller that fetches one set character. The tests
 * write their pools, outfits and configs as files, build a small scene around them, and then read
 * Present() or the character itself. Visitors change as time passes between visits, so the order
 * of Revisit() and ReturnAfter() calls matters. One test reads the game's own maps and pools
 * instead, to keep residents and visitors apart.
 */
#include "cloud/client/mivo_game_mode_manager.h"
#include "engine/render/material.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/skin.h"
#include "engine/storage/stored_settings.h"
#include "framework/utils/stored_data.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/level/areas/level_drop_area.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/population/level_character_caller.h"
#include "game/level/population/level_characters_randomizer.h"
#include "game/level/population/level_new_character_manager.h"
#include "game/level/scene_data/level_scene_maps.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Takes the character off its parent first, so that it is not still attached to its old place when
// it is seated.
void SitOnTheBench(LevelCharacter& character) {
  character.DetachFromParentIfExists();
  character.GetInteractionHandler().SitOn(*Scenes::FindObject("Bench/LeftSeat")->GetComponent<LevelSitArea>(), true);
}

// Checks the state and the animation separately, since a character could have left its seat and
// still be playing a sitting pose.
void ExpectStanding(LevelCharacter& character) {
  EXPECT_FALSE(character.GetInteractionHandler().IsSitting());
  EXPECT_EQ(character.GetMySkeletonAnimation().GetCurrent(0)->GetName(), "Idle_Stand_1");
}

class VisitorsTest : public LevelTest {
 protected:
  /// A bench and a spot on the floor, for visitors who stay for a minute.
  void EnterWith(std::string_view settings, std::string pool = R"({"ids": [100006, 100008, 100009]})") {
    // The pool is added before the level is entered, because the randomizer there refers to it by
    // name. The settings are spliced into the component's JSON, so they must be bare key and value
    // pairs without braces around them; the doubled braces in the format come out as single ones.
    AddFile("text/Pool.json", std::move(pool));
    Enter(fmt::format(R"({{"from": "Furniture/Bench", "position": [0, -3]}}, {{"name": "Spot", "position": [5, -3]}},
        {{"name": "Visitors", "components": {{"PDSceneObject": {{}}, "LevelCharactersRandomizer": {{
          "_interval": 60, "_charactersFile": "Pool", "_points": ["/Bench/LeftSeat", "/Bench/RightSeat", "/Spot"],
          {}}}}}}})",
                      settings));
  }
};

TEST_F(VisitorsTest, TheyStayForTheIntervalAndThenTakeTurns) {
  EnterWith(R"("_useOrderedSpawn": true)");
  // Taking turns does not start at the front of the pool: of 100006, 100008 and 100009, Zuri
  // (100008) comes first, then Ravi (100009), and then it wraps round to Nell (100006).
  EXPECT_THAT(Present(), ElementsAre(kZuri));
  Revisit();
  EXPECT_THAT(Present(), ElementsAre(kZuri));
  ReturnAfter(5);
  EXPECT_THAT(Present(), ElementsAre(kRavi));
  // A clock that has gone back must not count as time gone by, so Ravi stays. The next return is
  // past the interval again and brings the next visitor.
  ReturnAfter(-3);
  EXPECT_THAT(Present(), ElementsAre(kRavi));
  ReturnAfter(5);
  EXPECT_THAT(Present(), ElementsAre(kNell));
}

TEST_F(VisitorsTest, NobodyComesTwiceAndThoseAtSeatsSit) {
  // Five are asked for, but the pool holds three, so three come, one to a point. The bench seats
  // two of them and the spot on the floor leaves the third standing.
  EnterWith(R"("_minCount": 5, "_maxCount": 5)");
  EXPECT_THAT(Present(), UnorderedElementsAre(kNell, kZuri, kRavi));
  const auto isSitting = [](const auto& character) { return character->GetInteractionHandler().IsSitting(); };
  EXPECT_EQ(std::ranges::count_if(*LevelCharacter::List, isSitting), 2);
}

TEST_F(VisitorsTest, TheirHairKeepsItsGradientInALitLevel) {
  EnterWith(R"("_maxCount": 1)", R"({"ids": [100009]})");
  SkeletonRenderer& avatar = LevelUtils::FindCharacter(kRavi)->GetMySkeletonAnimation();
  const Shared<Material> hair = avatar.FindSkin("Hair_Front/8_Color")->GetMaterials().front();
  // The overrides are looked up by the skin's own material and give the one used in its place, so
  // the shader is read from there.
  EXPECT_EQ(avatar.GetMaterialOverrides()[hair]->GetShader(), Shader::SkeletonGradient);
}

TEST_F(VisitorsTest, PropsLeaveWithTheirVisitor) {
  AddTemplate("Test/Traveller", R"({"components": {"PDPrefab": {}, "PDPrefabPack": {}}, "children": [
      {"from": "Level/LevelCharacter"}, {"from": "Travel/RedSuitcase", "position": [2, 0]}]})");
  EnterWith(R"("_useOrderedSpawn": true, "_prefabOverrides": {"100008": "Test/Traveller"})");
  // Zuri (100008) comes first and has the override, so the suitcase is in this count. Ravi has
  // none, and one visitor for another leaves the list shorter by just the suitcase.
  const size_t withProps = LevelItem::LevelItemListIncludeInactive.size();
  ReturnAfter(5);
  EXPECT_THAT(Present(), ElementsAre(kRavi));
  EXPECT_EQ(LevelItem::LevelItemListIncludeInactive.size(), withProps - 1);
}

TEST_F(VisitorsTest, TheyComeInTheirOutfitAndThrowNothingOff) {
  AddFile("text/Outfits.json", R"({"sets": [{"items": ["Hat_A/2", "Shirt_Casual/5"]}]})");
  EnterWith(R"("_clothesFile": "Outfits")", R"({"ids": [100009]})");
  std::vector<std::string> worn;
  for (const SkinData& skin : AvatarSpineDataManager::TryLoadAvatarSpineData(kRavi)->SkinsData) {
    worn.push_back(skin.SkinName);
  }
  EXPECT_THAT(worn, testing::IsSupersetOf({"Hat_A/2", "Shirt_Casual/5"}));
  // A garment thrown off would lie about as an item of its own and raise this count.
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 1);
}

// A visit would take a resident from its home for good, and reset its clothes.
TEST_F(VisitorsTest, NobodyLivesInTwoPlacesOrIsBothAResidentAndAVisitor) {
  std::vector<int> ids;
  for (const auto& map : Resources::LoadAll<LevelSceneCharacterMap>("Level/SceneCharacterMap")) {
    // An id that was gathered before is refused, so a resident fails the test when repeated within
    // one map or in two.
    for (const auto& resident : map->characters) EXPECT_TRUE(AddUnique(ids, resident.id)) << resident.id;
  }
  const auto pools = Resources::LoadAll<TextAsset>("Visitors");
  // Keeps the test from passing on nothing when the maps or the pools are not found.
  ASSERT_FALSE(ids.empty() || pools.empty());
  for (const auto& pool : pools) {
    // A pool that cannot be parsed has no value to read, so it fails the test instead of passing
    // as empty.
    const auto visitors =
        Utils::TryLoadSerializableClassFromString<LevelCharactersRandomizer::CharactersConfig>(pool->text);
    for (const int id : visitors.value().ids) EXPECT_FALSE(Contains(ids, id)) << id;
  }
}

TEST_F(VisitorsTest, AnEmptyPoolIsLoggedAndPlacesNobody) {
  EnterWith(R"("_maxCount": 2)", R"({"ids": []})");
  ExpectError("pool of visitors is empty");
  EXPECT_THAT(Present(), IsEmpty());
}

class ArrivalTest : public LevelTest {
 protected:
  static bool WasAskedToRate() {
    return StoredSettings::GetInt(LevelNewCharacterManager::GetRateAppStoredSettingKey(), 0) == 1;
  }

  void Finish(int id) {
    // The id and the flag are set between the two scenes, because the level acts on them as it
    // loads. Set after GoTo(kLevel), they would come too late for this arrival.
    GoTo(kEmptyScene);
    *AvatarMakerManager::CurrentCharacterID = id;
    *LevelNewCharacterManager::IsNewCharacter = true;
    GoTo(kLevel);
  }
};

TEST_F(ArrivalTest, AFinishedAvatarArrivesInViewAndTheRatingIsAskedForOnce) {
  Enter(R"({"from": "Furniture/Bench", "position": [-10, -3]},
      {"name": "Point", "position": [8, -3], "components": {"PDSceneObject": {}}},
      {"name": "Arrival", "position": [8, -3], "components": {"LevelNewCharacterManager": {"_parent": "/Point"}}})");
  EXPECT_THAT(Present(), IsEmpty());
  // Under store review, as the game counts until the cloud says otherwise, it is never asked for.
  Finish(kNell);
  // The prompt follows an arrival with a delay, so its absence means something only after the same
  // 2.5 s that bring it up further down.
  Advance(2.5s);
  EXPECT_FALSE(WasAskedToRate());

  mivo::MivoGameModeManager::Instance->IsGameInReview = false;
  Finish(kNell);
  ASSERT_THAT(Present(), ElementsAre(kNell));
  EXPECT_FALSE(WasAskedToRate());
  Advance(2.5s);
  EXPECT_TRUE(WasAskedToRate());
  Play("expect RateUs_Landscape");

  // Edited again, it comes back from wherever it was left.
  SitOnTheBench(*LevelUtils::FindCharacter(kNell));
  GameCamera::Current->FocusOnXPosition(-10);
  // The relaunch shows that having asked is remembered in storage: Nell arrives again, yet the
  // prompt stays away.
  Relaunch();
  Finish(kNell);
  Advance(2.5s);
  ASSERT_THAT(Present(), ElementsAre(kNell));
  EXPECT_THAT(LevelUtils::FindCharacter(kNell)->GetObject().GetPosition(), IsNear({8, -3}));
  ExpectStanding(*LevelUtils::FindCharacter(kNell));
  // The camera was left at -10 before the relaunch, so the arrival itself has brought it to the
  // point at 8.
  EXPECT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 8);
  // The arrival uses the flag up; if it stayed set, the next load would look like another new
  // avatar.
  EXPECT_FALSE(*LevelNewCharacterManager::IsNewCharacter);
  Play("expect-not RateUs_Landscape");
}

using CallerTest = LevelTest;

TEST_F(CallerTest, TheCalledOneBringsADishAndIsFetchedOnlyFromOutOfView) {
  AddFile("data/Waiter.json", R"({"type": "LevelCharacterCallerConfig", "id": 100009,
      "shouldCallOnlyIfOutOfCameraView": true, "shouldholdItemInRightHand": true,
      "plateToUsePrefab": "Household/Plate", "prefabsToHoldInHand": ["Household/PinkCup"]})");
  Enter(R"({"from": "Furniture/Bench", "position": [-15, -3]},
      {"name": "Bell", "position": [2, -3], "components": {"LevelCharacterCaller": {"_config": "Waiter"}}})");
  const auto call = [this] {
    Find<LevelCharacterCaller>("Bell")->CallCharacter();
    Settle();
  };

  call();
  const Ref<LevelCharacter> waiter = LevelUtils::FindCharacter(kRavi);
  ASSERT_TRUE(waiter);
  const Ref<LevelItem> plate = waiter->GetInteractionHandler().TryGetHandItem(CharacterHandType::RightHand);
  ASSERT_TRUE(plate);
  // The cup lies on the plate as a child of its drop area, so the hand itself holds just the
  // plate.
  EXPECT_TRUE(plate->GetFirstArea<LevelDropArea>()->GetFirstChildItem());

  // At x -3 the waiter is still in view, so the call leaves him there. The bench at x -15 is out
  // of view, and from it the later call brings him to the bell at x 2 and on his feet.
  waiter->GetObject().SetX(-3);
  call();
  EXPECT_FLOAT_EQ(waiter->GetObject().GetPosition().x, -3);

  SitOnTheBench(*waiter);
  Step(2);
  call();
  EXPECT_FLOAT_EQ(waiter->GetObject().GetPosition().x, 2);
  ExpectStanding(*waiter);
  // The same character has been moved; a second copy made by the repeated calls would be listed
  // here.
  EXPECT_THAT(Present(), ElementsAre(kRavi));
}

}  // namespace
}  // namespace game
