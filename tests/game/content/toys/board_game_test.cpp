/*
 * Folds and unfolds a board game by tapping it and follows what happens to its pieces. Closing
 * lets the pieces on top fall and turns the board's drop area off; opening turns it on again after
 * a delay. Reloading the level must bring back the closed pose without replaying the sound. The
 * last test moves a piece to a character's hand and checks that the reload returns it there.
 */
#include "../../level/characters/character_test.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/skeleton/track_entry.h"
#include "game/content/toys/level_board_game_board.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

class BoardGameTest : public LevelTest {
 protected:
  // PawnCoral starts on the board and PawnSky on the floor, so one shows what closing does to a
  // piece and the other whether a drop is taken.
  void EnterWithBoard() {
    Enter(R"({"from": "Toys/BoardGame", "position": [2, -3.5], "children": [
               {"name": "Top", "children": [{"from": "Toys/PawnCoral", "position": [-0.8, 0]}]}]},
             {"from": "Toys/PawnSky", "position": [-4, -3.5]})");
    TakeSounds();
  }
  static LevelBoardGameBoard& Board() { return *Find<LevelBoardGameBoard>("BoardGame"); }
  static Ref<SceneObject> ParentOf(std::string_view name) { return Find(name)->GetParent(); }
  static std::string Pose() { return Find<SkeletonRenderer>("BoardGame/Board")->GetCurrent(0)->GetName(); }
  static Vector2 OnTop() { return Find("BoardGame/Top")->GetPosition() + Vector2(0.5f, 0); }
};

TEST_F(BoardGameTest, AClosedBoardLetsItsPiecesFallAndTakesNoneUntilItHasOpened) {
  EnterWithBoard();
  ASSERT_EQ(ParentOf("PawnCoral"), Find("BoardGame/Top"));
  Tap("BoardGame");
  EXPECT_THAT(TakeSounds(), Contains("Board Game Close"));
  Settle();
  EXPECT_FALSE(Board().IsOpen());
  EXPECT_NE(ParentOf("PawnCoral"), Find("BoardGame/Top"));
  EXPECT_NEAR(Find("BoardGame/Board")->GetLocalPosition().x, LevelBoardGameBoard::SPINE_CLOSED_X_POSITION, 1e-4);

  Tap("BoardGame");
  EXPECT_THAT(TakeSounds(), Contains("Board Game Open"));
  // The open sound plays at once, but the drop area is still off. It is on one second later, and a
  // drop before that would not be taken.
  EXPECT_FALSE(Find<LevelDropArea>("BoardGame/Top")->IsEnabled());
  Advance(1s);
  EXPECT_TRUE(Find<LevelDropArea>("BoardGame/Top")->IsEnabled());
  Drop("PawnSky", OnTop());
  EXPECT_EQ(ParentOf("PawnSky"), Find("BoardGame/Top"));
}

TEST_F(BoardGameTest, ABoardRestoredClosedIsFoldedAtOnceSilentlyAndTakesNoPieces) {
  EnterWithBoard();
  Tap("BoardGame");
  Settle();
  // The tap that closed the board made the close sound too. It has to be cleared here, or the
  // check after the reload could not tell a silent restore from a noisy one.
  TakeSounds();
  Revisit();
  EXPECT_FALSE(Board().IsOpen());
  EXPECT_EQ(Pose(), "close_idle");
  EXPECT_NEAR(Find("BoardGame/Board")->GetLocalPosition().x, LevelBoardGameBoard::SPINE_CLOSED_X_POSITION, 1e-4);
  EXPECT_THAT(TakeSounds(), Not(Contains("Board Game Close")));
  EXPECT_FALSE(Find<LevelDropArea>("BoardGame/Top")->IsEnabled());
  Drop("PawnSky", OnTop());
  EXPECT_NE(ParentOf("PawnSky"), Find("BoardGame/Top"));
}

class BoardGamePieceTest : public testing_support::CharacterTest {};

TEST_F(BoardGamePieceTest, APieceTakenOffBeforeTheBoardClosedComesBackWhereItWasLeft) {
  EnterWithKim(R"(, {"from": "Toys/BoardGame", "position": [5, -3.5], "children": [
                 {"name": "Top", "children": [{"from": "Toys/PawnSky", "position": [0.3, 0]}]}]})");
  // The scene text puts the pawn on the board, while the saved state has it in Kim's hand. The
  // reload must end with the saved place.
  Drop("PawnSky", Over(LevelCharacterInteractionHandler::AreaType::RightHand));
  ASSERT_EQ(Item("PawnSky")->GetInCharacter(), &Kim());
  Tap("BoardGame");
  Settle();
  // The board is restored first, while the piece still stands where the scene has it.
  Find("BoardGame")->SetSiblingIndex(0);
  Revisit();
  EXPECT_EQ(Item("PawnSky")->GetInCharacter(), &Kim());
}

}  // namespace
}  // namespace game
