/*
 * Checks that a storybook shows its open picture in a character's hand and its closed one on the
 * floor or when lifted.
 */
#include "../../level/characters/character_test.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace game {
namespace {

class BookTest : public testing_support::CharacterTest {
 protected:
  static std::string Look() { return Find<SpriteRenderer>("StoryBook/Look")->GetSprite()->GetName(); }
};

TEST_F(BookTest, ABookLiesOpenInAHandAndShutsWhenItIsPickedUp) {
  EnterWithKim(R"(, {"from": "Toys/StoryBook", "position": [4, -4]})");
  EXPECT_EQ(Look(), "story_book");
  Drop("StoryBook", Over(LevelCharacterInteractionHandler::AreaType::RightHand));
  ASSERT_EQ(Item("StoryBook")->GetInCharacter(), &Kim());
  EXPECT_EQ(Look(), "story_book_open");

  // The book is still held by the touch here, so it must shut on being picked up, before the
  // release.
  Carry("StoryBook", {4, -1});
  EXPECT_EQ(Look(), "story_book");
  Release(0);
}

}  // namespace
}  // namespace game
