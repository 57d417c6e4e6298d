/*
 * Moves things about in loaded places the way a finger would, then checks where they end up and
 * how their surroundings answer. Bring() aims the camera and drops the item; the tests then read
 * parents, flips and the door's state. The jewel case test is one sequence, each part starting
 * from the state the last one left.
 */
#include "game/behaviours/doors/level_door.h"
#include "game/core/camera/game_camera.h"
#include "support/level_test.h"

namespace game {
namespace {

// Small rules of the places, seen where a child meets them.
class PlacedPiecesTest : public testing_support::LevelTest {
 protected:
  /// Lets it go there, with the camera over the way from where it is.
  void Bring(std::string_view item, Vector2 at) {
    // The midpoint leaves both ends equally far from the middle of the view: from x 2 to x 6, the
    // camera goes to 4.
    GameCamera::Current->FocusOnXPosition((Find(item)->GetPosition().x + at.x) / 2);
    Step();
    Drop(item, at);
  }
};

TEST_F(PlacedPiecesTest, AShoeLetGoOnTheShoeWallTurnsToFaceTheRoom) {
  GoTo("Level_Shoeshop_L6");
  const Ref<LevelItem> shoe = Item("Legs_Shoes_2");
  shoe->SetFlipped(true);
  const Vector2 shelf = Find("ShoeWall/Shelf2")->GetPosition();
  Bring("Legs_Shoes_2", shelf + Vector2(0.7f, 0.5f));
  EXPECT_TRUE(shoe->GetObject().IsChildOf(*Find("ShoeWall/Shelf2")));
  EXPECT_FALSE(shoe->IsFlipped());
}

TEST_F(PlacedPiecesTest, TheSuitesJewelCaseOpensOnceAGemSitsInEachSettingAndStaysOpen) {
  GoTo("Level_LuxuryRoom_Z1B3L2");
  const auto door = Find<LevelDoor>("JewelCase/Door");
  const auto setting = [](std::string_view side) {
    return Find(fmt::format("JewelCase/{}Setting", side))->GetPosition();
  };
  const Vector2 aside{setting("Left").x - 2.5f, -4.2f};
  GameCamera::Current->FocusOnXPosition(Find("JewelCase")->GetPosition().x);
  Step();
  Tap("JewelCase/Door/Closed");
  Settle();
  EXPECT_FALSE(door->IsOpen());

  Bring("Ruby", setting("Left") + Vector2(0, 0.1f));
  EXPECT_TRUE(Find("Ruby")->IsChildOf(*Find("JewelCase/LeftSetting")));
  EXPECT_FALSE(door->IsOpen());
  // Bring() looks items up by name, so the spawned gem gets a name of its own.
  SpawnItem("Luxury/Sapphire", aside).GetObject().SetName("Found");
  Settle();
  Bring("Found", setting("Right") + Vector2(0, 0.1f));
  EXPECT_TRUE(door->IsOpen());

  // Empties the setting first, so that the handbag is turned down for what it is and not because
  // the place is taken.
  Bring("Ruby", aside);
  Bring("Handbag", setting("Left") + Vector2(0, 0.1f));
  EXPECT_FALSE(Find("Handbag")->IsChildOf(*Find("JewelCase/LeftSetting")));
  EXPECT_TRUE(door->IsOpen());
  Revisit();
  EXPECT_TRUE(Find<LevelDoor>("JewelCase/Door")->IsOpen());
}

}  // namespace
}  // namespace game
