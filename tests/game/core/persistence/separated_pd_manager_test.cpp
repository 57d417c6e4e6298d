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
  EXPECT_FALSE(Files().HasFile(GetFileKey("Garden")));
  EXPECT_FALSE(TrySpawnObjectsFromBulkData("Garden", true));
}

TEST_F(BulkTest, AWriteThatFailedIsTriedAgain) {
  Enter("Room");
  Send("Ball");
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
