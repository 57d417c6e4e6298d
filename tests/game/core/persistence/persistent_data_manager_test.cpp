/*
 * Plays through visits to small scenes and checks what is saved and what comes back. A test enters
 * a scene, changes it and leaves, which writes the scene's file, then enters again and compares.
 * Relaunch stands between visits where the state must survive on disk alone. Other tests damage
 * the file by hand and check the errors logged, the copy kept beside it and the state of the
 * scene. The toys, scenes and the Enter helper come from SavedRoomTest.
 */
#include <filesystem>

#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_prefab_pack.h"
#include "game/core/persistence/prefab_guid_paths.h"
#include "game/core/sound/game_sound_player.h"
#include "saved_room.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using SceneSaveTest = SavedRoomTest;

TEST_F(SceneSaveTest, WhatWasMovedSpawnedAndTakenAwayStaysSoAfterARelaunch) {
  // A first visit counts as a successful load that holds no records, unlike a failed load, which
  // returns no value.
  EXPECT_TRUE(Enter("Room").value().IsEmpty());
  // The placed Doll moves into a Box spawned during play, and the Box that the scene placed is
  // destroyed. The save must therefore bring back the one, leave out the other and find the Doll's
  // new parent.
  Find("Doll")->SetParent(SpawnToy("Toys/Box", {5, 1}).Find("Inside"), false);
  Find("/Box")->Destroy();
  Find("Ball")->SetPosition({-2, 4});
  Find<SavedToy>("Ball")->number = 7;
  Enter("Garden");
  Relaunch();

  // Twice, since the second load reads what a loaded scene saved.
  for (int visit = 0; visit < 2; ++visit) {
    // The records are those of Ball, Doll, the spawned Box and its Inside, which has a
    // PDSceneObject of its own. Only the first three are toys, hence the count of 3 below.
    EXPECT_EQ(Enter("Room").value().Values().size(), 4u);
    EXPECT_THAT(Find("Ball")->GetPosition(), IsNear({-2, 4}));
    EXPECT_EQ(Find<SavedToy>("Ball")->number, 7);
    // The Doll has no offset inside the Box, so it stands where the Box was spawned.
    EXPECT_THAT(Find("Box/Inside/Doll")->GetPosition(), IsNear({5, 1}));
    EXPECT_TRUE(Find<PDPrefab>("Box")->isRuntimeSpawn);
    EXPECT_EQ(Scenes::FindAll<SavedToy>().size(), 3u);
  }
}

TEST_F(SceneSaveTest, TheCameraAndALoopingSoundAreAsTheyWereLeft) {
  AddScene("Stage", R"({"from": "SavedScene", "children": [{"from": "Core/GameCamera"},
    {"name": "Radio", "components": {"PDSceneObject": {}, "GameSoundPlayer": {}}}]})");
  Enter("Stage");
  GameCamera::Current->FocusOnXPosition(3);
  Find<GameSoundPlayer>("Radio")->Play("Button Click 1", true);
  Enter("Garden");
  Relaunch();

  Enter("Stage");
  Advance(2s);
  EXPECT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 3);
  EXPECT_TRUE(Find<GameSoundPlayer>("Radio")->IsPlaying());
}

TEST_F(SceneSaveTest, APauseWritesTheFileWithRecordsAsTextInsideText) {
  Enter("Garden");
  // A fixed guid makes the expected text below predictable.
  SpawnToy("Toys/Ball", {1.5f, -2}).GetComponent<PDSceneObject>()->SetSceneGuid("b");
  // Objects with this tag are left out of the save, so nothing of the Kite appears in the file.
  SpawnToy("Toys/Kite").SetTag("IgnorePersistentData");
  Pause();

  // Each component's record is a string that holds JSON of its own, which is why its quotes are
  // escaped. Prefabs lists spawned objects by template guid, and SceneObjects holds the records by
  // scene guid.
  EXPECT_EQ(Files().Read("/PersistantData/Levels/Regular/Garden"),
            R"({"Prefabs":{")" + PrefabGuidPaths::GuidOf("Toys/Ball") +
                R"(":["{\"sceneObjects\":[\"b\"]}"]},"SceneObjects":{"b":{"TransformPD":)"
                R"("{\"parent\":\"\",\"position\":{\"x\":1.5,\"y\":-2.0}}","SavedToy":"{\"value\":0}"}},)"
                R"("BuildNumber":36})");
}

TEST_F(SceneSaveTest, ADamagedFileIsSetAsideAndTheSceneOpensAsNew) {
  Enter("Room");
  Enter("Garden");
  const std::string good = Files().Read(kRoomFile);

  // The cases are a file cut in half, a root that is not an object, a wrong type in either
  // section, and binary junk. The junk's length is given explicitly because it contains a zero
  // byte, which would otherwise end the string.
  for (const std::string& damaged :
       {good.substr(0, good.size() / 2), std::string("[1, 2]"), std::string(R"({"SceneObjects": 5})"),
        std::string(R"({"SceneObjects": {}, "NewAndSyncedSceneObjects": [1]})"), std::string("\xff\0\x01junk", 7)}) {
    SCOPED_TRACE(damaged);
    Files().Write(kRoomFile, damaged);
    int loads = 0;
    PersistentDataManager::OnDataLoadedAction.Clear();
    PersistentDataManager::OnDataLoadedAction.Add(TheRun(), [&] { ++loads; });

    EXPECT_FALSE(Enter("Room"));
    ExpectError("LoadData Failed");
    // Listeners are told exactly once even when the load fails, so code that waits for the event
    // still goes on.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Has("Ball") && Has("Doll"));
    // The listener holds a reference to this pass's counter, so it must be gone before the pass
    // ends.
    PersistentDataManager::OnDataLoadedAction.Clear();
    Enter("Garden");
    EXPECT_EQ(Files().Read(std::string(kRoomFile) + ".damaged"), damaged);
  }

  // An empty file is not damage: it loads as a scene without records and is only logged.
  Files().Write(kRoomFile, "");
  EXPECT_TRUE(Enter("Room").value().IsEmpty());
  EXPECT_TRUE(WasLogged("is empty"));
}

TEST_F(SceneSaveTest, AFileThatCanBeNeitherLoadedNorCopiedIsNotOverwritten) {
  Enter("Room");
  Enter("Garden");
  Files().Write(kRoomFile, "{");
  // A folder stands where the copy would go, so the damaged file cannot be set aside. Leaving the
  // room must then keep the only copy there is.
  Files().Subfolder(std::string(kRoomFile) + ".damaged").Create();
  Enter("Room");
  Enter("Garden");
  EXPECT_EQ(Files().Read(kRoomFile), "{");
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("is not overwritten")));

  // A file that gives a read error whoever asks.
  Files().Delete(kRoomFile);
  std::filesystem::create_symlink("/proc/self/mem", Files().PathOf(kRoomFile));
  Enter("Room");
  EXPECT_TRUE(Has("Ball"));
  Enter("Garden");
  // A save that replaced the file would have left a plain file in place of the link.
  EXPECT_TRUE(std::filesystem::is_symlink(Files().PathOf(kRoomFile)));
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("is not overwritten")));
}

TEST_F(SceneSaveTest, RecordsThatAComponentFailsOnAreSetAside) {
  Enter("Room");
  Enter("Garden");
  const std::string text = Files().Read(kRoomFile);
  // The scene is redefined so that its Ball throws as soon as its records are handed to it.
  AddScene("Room", R"({"from": "SavedScene", "children": [
    {"from": "Toys/Ball", "components": {"SavedToy": {"isBroken": true}}}]})");

  Enter("Room");
  ExpectError("SetPersistentData Failed");
  // Left broken, the Ball would throw again at the next save, in GetPersistentData.
  Find<SavedToy>("Ball")->isBroken = false;
  EXPECT_EQ(Files().Read(std::string(kRoomFile) + ".damaged"), text);
}

TEST_F(SceneSaveTest, BadEntriesAndBrokenComponentsCostOnlyThemselves) {
  Enter("Room");
  const std::string ball = GuidOf("Ball");
  Enter("Garden");
  // Each entry fails in its own way: an unknown template guid, a value that is not a list, an
  // empty scene guid and a record that is not a string. Only the SavedToy record is sound, and it
  // must still be applied.
  const std::string text = R"({"Prefabs": {"gone": ["{}"], "odd": 1}, "SceneObjects": {"": {}, ")" + ball +
                           R"(": {"TransformPD": 3, "SavedToy": "{\"value\": 9}"}}})";
  Files().Write(kRoomFile, text);

  EXPECT_TRUE(Enter("Room"));
  for (const char* error : {"No path found for prefabGuid[gone]", "prefab is null! [gone]", "instance is null!",
                            "not of type List", "sceneGuid is null or empty!", "dataString is not a string!"}) {
    ExpectError(error);
  }
  EXPECT_EQ(Find<SavedToy>("Ball")->number, 9);
  // The file has no BuildNumber, which reads as 0.
  EXPECT_EQ(PersistentDataManager::Instance->GetLastLoadedDataBuildNumber(), 0);
  // The load succeeded, but it dropped entries, so the whole original text is kept beside the
  // file.
  EXPECT_EQ(Files().Read(std::string(kRoomFile) + ".damaged"), text);

  // A second, broken toy on the same object must not cost the Ball its other records in the save.
  Find("Ball")->AddComponent<SavedToy>().isBroken = true;
  EXPECT_THAT(PersistentDataManager::Instance->GetSceneText(), HasSubstr(ball));
  Quit();
  ExpectError("GetPersistentData Failed");
}

TEST_F(SceneSaveTest, AKeptObjectComesBackOnceWithItsDefaultData) {
  Enter("Room");
  Find<SavedToy>("Ball")->number = 4;
  // The scene as it is now, with the Ball's number at 4, becomes the room's default data.
  AddFile("text/Level/DefaultData/Room.json", PersistentDataManager::Instance->GetSceneText());
  // The mark lets the Ball return although the save written after its removal no longer holds it.
  PersistentDataManager::AddSceneObjectGuidToKeepOnLoad(GuidOf("Ball"));
  Find("Ball")->Destroy();
  Relaunch();
  // A visit that ends unsaved, as in a crash, does not use it up.
  Enter("Room");
  // Loads directly rather than through Enter, so the room is left without being saved.
  LoadScene(kEmptyScene);
  Relaunch();

  Enter("Room");
  EXPECT_EQ(Find<SavedToy>("Ball")->number, 4);
  // The mark was used up by the last visit, so this time the Ball stays away.
  Find("Ball")->Destroy();
  Enter("Room");
  EXPECT_FALSE(Has("Ball"));

  Enter("Garden");
  // With an empty save the room falls back on its default data, which still holds the Ball.
  Files().Write(kRoomFile, "");
  Enter("Room");
  EXPECT_EQ(Find<SavedToy>("Ball")->number, 4);
}

TEST_F(SceneSaveTest, AnItemThatAnUpdateAddsAppearsOnceIfItIsMarkedAsNew) {
  Enter("Garden");
  // The save of the earlier visit holds neither toy. The unmarked Ball is taken for one that the
  // player carried off, while PDNewSceneItem lets the Kite appear. Once a save has known the Kite,
  // removing it is final.
  AddScene("Garden", R"({"from": "SavedScene", "children": [{"from": "Toys/Ball"},
    {"from": "Toys/Kite", "components": {"PDNewSceneItem": {}}}]})");
  Enter("Garden");
  EXPECT_FALSE(Has("Ball"));

  Find("Kite")->Destroy();
  Enter("Garden");
  EXPECT_FALSE(Has("Kite"));
}

TEST_F(SceneSaveTest, APauseDuringTheFadeOrBeforeTheLoadOverwritesNothing) {
  GameSceneManager::CurrentSceneSuffix = "1";
  Enter("Room");
  PersistentDataManager::OverrideGetFolderNameAction.Set(TheRun(), [] { return "Maker"; });
  // The suffix changes just before the new scene loads, so a save made at the wrong moment would
  // create a file named Room_2.
  GameSceneManager::OnBeforeSceneLoadStage3Action.Add(TheRun(), [] { GameSceneManager::CurrentSceneSuffix = "2"; });
  // Reloads without Enter, so LoadProgress is not called. The first pause falls in the fade and
  // the second after the scene has changed but before its data is loaded. Saving then would store
  // an untouched scene over the player's progress.
  GameSceneManager::ReloadCurrentScene();
  Pause();
  Resume();
  Advance(1s);
  Pause();

  EXPECT_THAT(Files().Subfolder("PersistantData/Levels/Maker").ListFiles(), ::testing::ElementsAre("Room_1"));
}

TEST_F(SceneSaveTest, APackFallsApartIntoSpawnsThatAreSavedOneByOne) {
  AddTemplate("Toys/Pack", R"({"components": {"PDPrefab": {}, "PDPrefabPack": {}}, "children": [
    {"from": "Toys/Ball", "position": [1, 0]}, {"from": "Toys/Kite", "active": false}]})");
  Enter("Garden");
  SpawnToy("Toys/Pack", {2, 2});
  // The Kite is inactive, yet it must be set up like any other spawn, or its records could not be
  // saved.
  EXPECT_TRUE(Find<SavedToy>("/Kite")->IsCreated());
  EXPECT_FALSE(Find("Kite")->IsActiveSelf());
  EXPECT_THAT(PersistentDataManager::Instance->GetSceneText(), Not(HasSubstr(PrefabGuidPaths::GuidOf("Toys/Pack"))));

  Enter("Garden");
  // The pack's position (2, 2) plus the Ball's offset (1, 0) within it.
  EXPECT_THAT(Find("/Ball")->GetPosition(), IsNear({3, 2}));
  // Ball and Kite only: the pack itself does not come back and spawns no second set.
  EXPECT_EQ(Scenes::FindAll<PDPrefab>(Include::Inactive).size(), 2u);
}

TEST_F(SceneSaveTest, AReferenceIsATemplatesPathAndSpawnsAtItsOwnOffset) {
  Enter("Room");
  const auto kite = FromJson<PDPrefabReference>(R"("Toys/Kite")");
  // The Kite's template offset (0, 3) is applied relative to the Ball at (1, 0). An unknown path,
  // as below, already fails when the reference is read.
  EXPECT_THAT(kite.Spawn({}, Find("Ball"))->GetObject().GetPosition(), IsNear({1, 3}));
  EXPECT_THROW(FromJson<PDPrefabReference>(R"("Toys/Kyte")"), DataError);

  EXPECT_FALSE(PDPrefabReference().Spawn());
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(SceneSaveTest, AMissingRecordIsLoggedOnlyWhereItIsRequired) {
  // A blank name files the record under its type's name, so the next call replaces this value with
  // 2, and reading with a blank name finds it.
  PersistentData allData = PDUtils::AddData({}, IntPD{1}, "  ");
  PDUtils::AddData(allData, IntPD{2});
  allData["StringPD"] = "{";

  EXPECT_EQ(PDUtils::TryGetData<IntPD>(allData, " ").value().value, 2);
  EXPECT_FALSE(PDUtils::TryGetDataIfExists<BoolPD>(allData));
  EXPECT_TRUE(TakeErrors().empty());
  EXPECT_FALSE(PDUtils::TryGetData<BoolPD>(allData));
  ExpectError("No base data found!");
  // IfExists forgives only a missing record. One that is present but unreadable is still logged.
  EXPECT_FALSE(PDUtils::TryGetDataIfExists<StringPD>(allData));
  EXPECT_THAT(TakeErrors(), ::testing::Contains(HasSubstr("Failed to get data!")));
}

}  // namespace
}  // namespace game
