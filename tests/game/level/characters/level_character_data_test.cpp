/*
 * Checks the saved records that let a character leave one level and turn up in another with
 * whatever it holds. A test places a character, changes the scene or calls Revisit(), then
 * compares the live character list with what LevelCharacterData returns. The stairs tests share
 * the same base but drag the character onto a level switcher instead of spawning it by id. Records
 * outlast a scene change, so a test that edits one has to save it before the visit that should
 * read it.
 */
#include "game/level/characters/level_character_data.h"

#include "character_test.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/characters/level_character_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/level/switching/level_level_switcher.h"

namespace {

using namespace game;
using testing::ElementsAre;
using testing::Optional;
using Part = LevelCharacterInteractionHandler::AreaType;

// Throws when asked for its data, so a save has to get past one failing component without losing
// the object's other entries.
class Unsavable : public Component, public IHasPersistentData {
  PersistentData GetPersistentData() override { throw std::runtime_error("out of ink"); }
  void SetPersistentData(const PersistentData&, const SceneObjectMap&) override {}
};

class LevelCharacterDataTest : public CharacterTest {
 protected:
  // The ids come out in list order, inactive characters included. ElementsAre(), front() and the
  // index lookup in WithId() all rely on that order.
  static std::vector<int> WhoIsHere() {
    std::vector<int> ids;
    for (const Ref<LevelCharacter>& character : LevelCharacter::ListIncludeInactive) ids.push_back(character->GetID());
    return ids;
  }

  void GoToPark() {
    AddScene("Park", R"({"from": "Level/Place"})");
    GoTo("Park");
  }
};

TEST_F(LevelCharacterDataTest, ACharacterCalledElsewhereBringsItsThingsAndLeavesItsOldLevel) {
  // The block is let go 0.36 above the tray's position, so it rests on the tray and has to travel
  // with it once the tray is in the hand.
  EnterWithKim(R"(, {"name": "Tray", "from": "Toys/TeaTray", "position": [4, -4]})");
  Drop("Block", {4, -3.64f});
  Hands().PutInHand(*Item("Tray"), CharacterHandType::RightHand);
  Advance(0.2s);

  GoToPark();
  LevelUtils::SpawnCharacter(kKim, {0, 0})->PerformBasicDrop(true);
  Settle();
  // The first pass looks at what the spawn brought along, the second at what comes back from the
  // saved state after Revisit().
  for (const bool isRelaunched : {false, true}) {
    if (isRelaunched) Revisit();
    ASSERT_THAT(WhoIsHere(), ElementsAre(kKim));
    const auto tray =
        LevelCharacter::List.front()->GetInteractionHandler().TryGetHandItem(CharacterHandType::RightHand);
    ASSERT_TRUE(tray);
    // The tray counts as one of its own items here, so 2 means the tray plus the block on it.
    EXPECT_EQ(Count(tray->GetComponentsInChildren<LevelItem>()), 2);
  }
  EXPECT_THAT(LevelCharacterData::TryGetListOfIds(), Optional(ElementsAre(kKim)));

  GoTo(kLevel);
  EXPECT_THAT(WhoIsHere(), ElementsAre());
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 2) << "only the duck and the ball stayed";
}

class CharacterOnStairsTest : public LevelCharacterDataTest {
 protected:
  static constexpr std::string_view kUpstairs = "Level_GirlsRoom_Z1B1L2";
  static constexpr std::string_view kDownstairs = "Level_GirlsLivingRoom_Z1B1L1";

  // WhoIsHere() walks the same list, so an index into its ids is also the index of the character.
  static LevelCharacter& WithId(int id) { return *LevelCharacter::ListIncludeInactive.at(IndexOf(WhoIsHere(), id)); }

  void TakeStairs(LevelCharacter& character, std::string_view to) {
    const Vector2 stairs = LevelLevelSwitcher::List.front()->GetMyGameShape()->GetWorldBounds().center;
    GameCamera::Current->FocusOnXPosition(stairs.x);
    // The position is set between the begin and the end of the drag, so the release happens over
    // the switcher. The wait for the scene name comes first because the two seconds are meant for
    // the arrival in the new level.
    character.OnBeginDrag({});
    character.GetObject().SetPosition(stairs);
    character.OnEndDrag({});
    AdvanceUntil([&] { return Scenes::GetActive().GetName() == to; });
    Advance(2s);
  }

  static void ExpectArrived(int id) {
    // Exactly one, because a character could otherwise appear twice, once from the scene and once
    // from its record.
    EXPECT_EQ(std::ranges::count(WhoIsHere(), id), 1);
    EXPECT_TRUE(WithId(id).GetInteractionHandler().TryGetHandItem(CharacterHandType::LeftHand));
    EXPECT_FALSE(WithId(id).IsMoving());
    EXPECT_EQ(WithId(id).GetMyRenderer()->GetObject().GetLayer(), Layer::Default);
    EXPECT_TRUE(Contains(*LevelItem::LevelItemListIncludeInactive, &WithId(id)));
  }

  void CarryABlockDownAndUp(int id) {
    WithId(id).GetInteractionHandler().PutInHand(*Item("HeartBlock"), CharacterHandType::LeftHand);
    for (const std::string_view sceneName : {kDownstairs, kUpstairs}) {
      SCOPED_TRACE(sceneName);
      TakeStairs(WithId(id), sceneName);
      ExpectArrived(id);
      Revisit();
      ExpectArrived(id);
    }
    // The last trip went up, so the lower level must no longer bring the character in.
    GoTo(kDownstairs);
    EXPECT_THAT(WhoIsHere(), testing::Not(testing::Contains(id)));
  }
};

TEST_F(CharacterOnStairsTest, AResidentTakesWhatItHoldsDownAndUpAgain) {
  GoTo(kUpstairs);
  CarryABlockDownAndUp(WhoIsHere().at(0));
}

TEST_F(CharacterOnStairsTest, SoDoesOneWhoCameDuringPlay) {
  GoTo(kUpstairs);
  CarryABlockDownAndUp(LevelUtils::SpawnCharacter(7, {0, kFloorY})->GetID());
}

TEST_F(LevelCharacterDataTest, ALevelBringsInWhoIsRecordedThereAndForgetsADeletedAvatar) {
  EnterWithKim();
  LevelUtils::SpawnCharacter(7, {2, kFloorY});
  AvatarSpineDataManager::SaveCharacter({.ID = 7, .SkinsData = {}, .Config = {}});
  GoToPark();
  LevelCharacterData kim = LevelCharacterData::TryGetData(kKim).value();
  // Changing the scene name in the record is enough to move Kim: the next visit to Park has to
  // bring it in without a spawn.
  kim.gameSceneId = "Park";
  kim.Save();
  AvatarSpineDataManager::DeleteAllMakerData();

  // The first visit reads the record edited by hand, the second reads what the game itself kept
  // after that visit.
  for (int visit = 0; visit < 2; ++visit) {
    Revisit();
    Settle();
    ASSERT_THAT(WhoIsHere(), ElementsAre(kKim));
    EXPECT_LE(LevelCharacter::List.front()->GetObject().GetPosition().y, kFloorTop);
  }
  GoTo(kLevel);
  EXPECT_THAT(WhoIsHere(), ElementsAre());
}

TEST_F(LevelCharacterDataTest, OneCharacterTooManySendsTheOldestAway) {
  Enter();
  LevelItem& block = SpawnItem("Toys/StarBlock", {0, kFloorY});
  LevelUtils::SpawnCharacter(1, {0, kFloorY})->GetInteractionHandler().PutInHand(block, CharacterHandType::LeftHand);
  const Ref<LevelItem> held = block;
  // Together with character 1 this makes MAX_CHARACTERS + 2 spawns, so 1 and 2 have to go and 3
  // becomes the front of the list.
  for (int id = 2; id <= LevelManager::MAX_CHARACTERS + 2; ++id) LevelUtils::SpawnCharacter(id, {0, kFloorY});
  Step(2);
  EXPECT_EQ(Count(WhoIsHere()), LevelManager::MAX_CHARACTERS);
  EXPECT_EQ(WhoIsHere().front(), 3);
  EXPECT_FALSE(LevelCharacterData::TryGetData(1));
  // The Ref turns false once its object is destroyed, so this shows that the block outlives the
  // character that held it.
  EXPECT_TRUE(held);
}

TEST_F(LevelCharacterDataTest, WhatCannotBeSavedIsReportedAndKeepsItsPlace) {
  EnterWithKim();
  Drop("Block", Over(Part::LeftHand));
  Unsavable& unsavable = Find("Block")->AddComponent<Unsavable>();
  const LevelCharacterData inPhone = LevelCharacterData::SaveData(Kim(), false).value();
  ExpectError("Block data serialize failed!");
  EXPECT_EQ(inPhone.gameSceneId, "");
  // The failing component leaves "{}" at its own position in the list, after the entry of the item
  // itself.
  EXPECT_THAT(inPhone.items.at(0).sceneObjectsData.at(0).persistentDataList,
              ElementsAre(testing::HasSubstr("LevelItemPD"), "{}"));
  unsavable.Destroy();

  Kim().GetPDSceneObject()->Destroy();
  Step();
  EXPECT_FALSE(LevelCharacterData::SaveData(Kim(), true));
  ExpectError("pdSceneObject is null!");
  Kim().DestroyCharacter(true);
}

TEST_F(LevelCharacterDataTest, ADamagedRecordStillGivesWhatCanBeRead) {
  EnterWithKim();
  Drop("Block", Over(Part::LeftHand));
  GoToPark();
  LevelCharacterData record = LevelCharacterData::TryGetData(kKim).value();
  // Both bad items go ahead of the good one. The first has an unknown prefab id; the second
  // borrows the good prefab's id but carries entries that do not fit it. The block reaches the
  // hand only if loading goes on after each failure.
  record.items.insert(record.items.begin(), {{"gone"}, {record.items[0].prefabGuid, {{"blank"}, {"extra"}}}});
  record.Save();

  const Ref<LevelCharacter> kim = LevelUtils::SpawnCharacter(kKim, {0, kFloorY});
  EXPECT_TRUE(kim->GetInteractionHandler().TryGetHandItem(CharacterHandType::LeftHand));
  for (const char* error :
       {"instance is null for prefabGuid[gone]", "SceneObjects.Length <= i!", "data parsing failed!"}) {
    ExpectError(error);
  }
  TakeErrors();

  EXPECT_TRUE(LevelCharacterData::DeleteAllData());
  EXPECT_FALSE(LevelCharacterData::TryGetData(kKim));
  // Deleting reports whether there was something to delete, and the record went with
  // DeleteAllData().
  EXPECT_FALSE(LevelCharacterData::DeleteData(kKim));
}

}  // namespace
