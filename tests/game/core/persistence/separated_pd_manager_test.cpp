/*
 * Covers the bulk data that takes objects from one scene to another. Send files a toy under the
 * key "Garden", and TrySpawnObjectsFromBulkData later takes what lies under that key and spawns
 * it. Between the two steps the tests put relaunches, pauses, an unsaved ending or missing
 * records, so they check what reached the disk as well as what is in memory.
 */
#include "game/core/persistence/separated_pd_manager.h"

#include "saved_room.h"

namespace game {
namespace {

using namespace SeparatedPDManager;

class BulkTest : public SavedRoomTest {
 protected:
  static void Send(std::string_view toy) { AddToBulkData("Garden", Find<PDPrefab>(toy)); }
};

TEST_F(BulkTest, ObjectsArriveWithTheirContentsAlsoWhenMoreAreSentAfterARelaunch) {
  Enter("Room");
  Send("Box");
  Find<SavedToy>("Doll")->number = 3;
  // Sending the Box again replaces what was sent before: two roots arrive later, Box and Ball, and
  // the Doll has the number 3 it was given in between.
  Send("Box");
  const std::string doll = GuidOf("Doll");
  Relaunch();
  Enter("Room");
  Send("Ball");
  Relaunch();
  Enter("Garden");

  const auto roots = TrySpawnObjectsFromBulkData("Garden", true).value();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0], Find<PDPrefab>("Box"));
  EXPECT_EQ(Find<SavedToy>("Box/Inside/Doll")->number, 3);
  EXPECT_EQ(GuidOf("Doll"), doll);
  // The first call emptied the key, so asking again yields nothing.
  EXPECT_FALSE(TrySpawnObjectsFromBulkData("Garden", true));
  Pause();
  EXPECT_FALSE(Files().HasFile(GetFileKey("Garden")));
}

TEST_F(BulkTest, WhatArrivesIsInOneFileOrTheOtherAtAllTimes) {
  Enter("Room");
  Send("Ball");
  Enter("Garden");
  TrySpawnObjectsFromBulkData("Garden", true);
  // The scene ends unsaved, as in a crash.
  LoadScene(kEmptyScene);
  Relaunch();

  for (int visit = 0; visit < 2; ++visit) {
    Enter("Garden");
    TrySpawnObjectsFromBulkData("Garden", true);
    // One toy on the first visit means that nothing was lost; one on the second means that it did
    // not arrive twice.
    EXPECT_EQ(Scenes::FindAll<SavedToy>().size(), 1u);
  }
}

TEST_F(BulkTest, WhatIsSentUnderAKeyThatJustArrivedIsKept) {
  Enter("Room");
  Send("Ball");
  Enter("Garden");
  TrySpawnObjectsFromBulkData("Garden", true);
  SpawnToy("Toys/Kite");
  Send("Kite");
  Relaunch();

  ASSERT_TRUE(TryLoadBulkData("Garden"));
  // The Ball left the key on arrival, so the Kite is the one item.
  EXPECT_EQ(TryLoadBulkData("Garden")->items.size(), 1u);
}

TEST_F(BulkTest, ADamagedFileIsSetAsideBeforeMoreIsSent) {
  Enter("Room");
  Files().Subfolder(FOLDER).Create();
  Files().Write(GetFileKey("Garden"), R"({"items": [{)");
  Send("Ball");
  Pause();

  EXPECT_FALSE(TakeErrors().empty());
  EXPECT_EQ(Files().Read(GetFileKey("Garden") + ".damaged"), R"({"items": [{)");
}

/// Saves bytes that are no text.
class Scribble : public Component, public IHasPersistentData {
  ENGINE_TYPE(Scribble);
  PersistentData GetPersistentData() override {
    PersistentData allData;
    // Neither byte can occur in UTF-8.
    allData["Scribble"] = "\xff\xfe";
    return allData;
  }
  void SetPersistentData(const PersistentData&, const SceneObjectMap&) override {}
};
REGISTER_COMPONENT(Scribble, Component);

TEST_F(BulkTest, AComponentWhoseTextCannotBeWrittenDoesNotShiftTheOthers) {
  // Scribble stands ahead of SavedToy: if its record dropped out of a list matched by position,
  // SavedToy would get the wrong one.
  AddTemplate("Toys/Slate", R"({"components": {"PDSceneObject": {}, "PDPrefab": {}, "Scribble": {}, "SavedToy": {}}})");
  Enter("Room");
  SpawnToy("Toys/Slate").GetComponent<SavedToy>()->number = 5;
  Send("Slate");
  Relaunch();
  Enter("Garden");

  TrySpawnObjectsFromBulkData("Garden", true);
  EXPECT_EQ(Find<SavedToy>("Slate")->number, 5);
}

TEST_F(BulkTest, AWriteThatFailedIsTriedAgain) {
  Enter("Room");
  Send("Ball");
  // A folder under the file's own name blocks the write until DeleteAll clears it.
  const Folder obstacle = Files().Subfolder(GetFileKey("Garden")).Create();
  OnSavePersistentData();
  EXPECT_FALSE(TakeErrors().empty());

  obstacle.DeleteAll();
  OnSavePersistentData();
  EXPECT_THAT(Files().Read(GetFileKey("Garden")),
              ::testing::StartsWith(R"({"isDirty":false,"extraData":"","items":[{)"));
  EXPECT_FALSE(TryLoadBulkData("Garden")->isDirty);

  DeleteAllData();
  EXPECT_FALSE(TryLoadBulkData("Garden"));
}

TEST_F(BulkTest, AnObjectWhoseRecordsAreMissingStillArrives) {
  Enter("Room");
  Send("Ball");
  TryLoadBulkData("Garden")->items[0].items[0].sceneObjectsData[0].persistentDataList->clear();
  Enter("Garden");

  EXPECT_EQ(TrySpawnObjectsFromBulkData("Garden", false).value().size(), 1u);
  ExpectError("Ball data parsing failed!");
  DeleteKey("Garden", false);
  EXPECT_FALSE(TryLoadBulkData("Garden"));
}

}  // namespace
}  // namespace game
