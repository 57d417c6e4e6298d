/*
 * Plays crafting tools on materials and checks what is left in Kim's hands, what the hint bubble
 * suggests and which hints count as used. A test gives the tool and the material, one to each
 * hand, starts an entry and lets the animation run out before it looks at the hands. The materials
 * are held as Ref, which turns false once the item is gone, so one handle tells a used material
 * from a spared one. The record of used hints is reached through static functions and is asked
 * directly, with or without a bubble.
 */
#include "animation_test.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/background_work.h"
#include "game/animations/hints/level_hint_bubble_state.h"
#include "support/full_disk.h"

using namespace game;

class CraftingTest : public AnimationTest {
 protected:
  /// The picture that the bubble suggests, or nothing while it is hidden.
  static Shared<Texture> Hinted() {
    if (!Find("LevelHintBubble")->IsActiveSelf()) return nullptr;
    return Find<SpriteRenderer>("LevelHintBubble/Left")->GetSprite()->GetTexture();
  }
  static Shared<Texture> PictureOf(const std::string& name) {
    return Resources::Load<Sprite>("held/crafting/" + name)->GetTexture();
  }
  // Ends with the tool in the left hand, whichever hand had it before. The tool is detached first
  // because it may have settled on a parent, and taking it anew makes the bubble choose again.
  void TakeAgain(LevelItem& tool) {
    Hands().FreeHands();
    Settle();
    tool.DetachFromParentIfExists();
    Hands().PutInHand(tool, Hand::LeftHand);
    Advance(0.3s);
  }
};

TEST_F(CraftingTest, ScissorsTurnCardboardIntoTheChosenOutcomeAndItsHintIsNotShownAgain) {
  EnterWithKim();
  Give("Items/Crafting/Scissors", Hand::LeftHand);
  EXPECT_EQ(Hinted(), PictureOf("cardboard"));
  const Ref<LevelItem> cardboard = Give("Items/Crafting/Cardboard", Hand::RightHand);
  EXPECT_FALSE(Hinted());

  Tap("Thumbs/3");
  FinishActing();
  EXPECT_FALSE(cardboard);
  // The scissors began in the left hand and now are in the right: the tool changes hands for its
  // entry, and the outcome is held in the other one.
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand)->GetName(), "Robot");
  EXPECT_EQ(Hands().TryGetHandItem(Hand::RightHand)->GetName(), "Scissors");
  EXPECT_THAT(GetSounds(), ::testing::IsSupersetOf({"Crafting_Prize", "Scissors_02_Z1B5L1_cutting_sound"}));

  Revisit();
  TakeAgain(*Hands().TryGetHandItem(Hand::RightHand));
  EXPECT_NE(Hinted(), PictureOf("cardboard"));
  EXPECT_TRUE(LevelHintBubbleState::IsUsed(LevelHintBubbleType::Crafting, 1, 1));
  // Deleting must reach what is stored too, or the visit that follows would bring the used mark
  // back.
  LevelHintBubbleState::DeleteAllData();
  Revisit();
  EXPECT_FALSE(LevelHintBubbleState::IsUsed(LevelHintBubbleType::Crafting, 1, 1));
}

TEST_F(CraftingTest, WorkThatARelaunchCutShortIsFinished) {
  EnterWithKim();
  Give("Items/Crafting/Scissors", Hand::LeftHand);
  Give("Items/Crafting/Cardboard", Hand::RightHand);
  Act(2);
  Advance(0.2s);
  // Only 0.2 s of the entry has played. The Robot must be there once no normal animation plays, so
  // the work has to survive the visit.
  Revisit();
  FinishActing();
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand)->GetName(), "Robot");
}

TEST_F(CraftingTest, AnOutcomeThatCannotBeHeldLeavesTheMaterial) {
  // This crown has an outcome handler but lists no item component, so there is nothing that a hand
  // could hold.
  AddTemplate("Items/Crafting/Crown", R"({"components": {"PDSceneObject": {}, "PDPrefab": {},
      "LevelCraftingOutcomeItemHandler": {"_thumbSprite": "held/crafting/crown"}}})");
  EnterWithKim();
  Give("Items/Crafting/Scissors", Hand::RightHand);
  const Ref<LevelItem> cardboard = Give("Items/Crafting/Cardboard", Hand::LeftHand);
  Act(0);
  FinishActing();
  EXPECT_TRUE(cardboard);
  EXPECT_FALSE(LevelHintBubbleState::IsUsed(LevelHintBubbleType::Crafting, 1, 1));
}

TEST_F(CraftingTest, ChangingOnesMindStartsTheBrushingAgain) {
  EnterWithKim();
  Give("Items/Crafting/IceCreamBrush", Hand::RightHand);
  const Ref<LevelItem> cone = Give("Items/Crafting/Cone", Hand::LeftHand);
  Act(0);
  Advance(0.8s);
  Act(1);
  Advance(0.8s);
  // The cone still exists 1.6 s after the first entry began, yet is gone 1.1 s after the second:
  // the time counts from the latest choice.
  EXPECT_TRUE(cone);
  Advance(0.3s);
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand)->GetName(), "ChocolateIceCream");
}

TEST_F(CraftingTest, AUsedHintThatFoundTheDiskFullIsSavedTheNextTime) {
  LevelHintBubbleState::MarkAsUsed(LevelHintBubbleType::Crafting, 1, 2);
  // What the launch left to write in the background lands first, so that only this save meets the full disk.
  BackgroundWork::Join();
  {
    const testing_support::FullDisk full(0);
    LevelHintBubbleState::SaveDirtyData();
  }
  ExpectError("SaveTextFile");
  // The failed save must leave the data marked as dirty, otherwise this call would write nothing
  // and the relaunch would lose the mark.
  LevelHintBubbleState::SaveDirtyData();
  Relaunch();
  EXPECT_TRUE(LevelHintBubbleState::IsUsed(LevelHintBubbleType::Crafting, 1, 2));
}

TEST_F(CraftingTest, HintsTakeTurnsAndThenRestForAMinute) {
  EnterWithKim();
  LevelItem& scissors = Give("Items/Crafting/Scissors", Hand::LeftHand);
  // Give has already used the turn of the cardboard, so two pictures are left, and the empty
  // texture stands for a hidden bubble.
  for (const auto& expected : {PictureOf("bottle"), PictureOf("ribbon"), Shared<Texture>()}) {
    TakeAgain(scissors);
    EXPECT_EQ(Hinted(), expected);
  }
  Advance(60s);
  TakeAgain(scissors);
  EXPECT_EQ(Hinted(), PictureOf("cardboard"));
}

TEST_F(CraftingTest, AnEntryWithoutAnOutcomeLeavesTheMaterial) {
  EnterWithKim();
  Give("Items/Crafting/IceCreamBrush", Hand::RightHand);
  const Ref<LevelItem> cone = Give("Items/Crafting/Cone", Hand::LeftHand);
  LevelCAHandlerBase& brush = *Kim().GetRelevantHandlers().back();
  const auto entry = brush.GetAnimations().front();
  // The brush has three outcomes, so 2 is the last valid index and 3 is the first one past the
  // end.
  entry->index = 3;
  Kim().PlayContextualAnimation(brush, entry);
  FinishActing();
  ExpectError("OutOfRange index[3] Count[3]");
  EXPECT_TRUE(cone);

  Act(0);
  FinishActing();
  EXPECT_EQ(Hands().TryGetHandItem(Hand::LeftHand)->GetName(), "StrawberryIceCream");
}

TEST_F(CraftingTest, TwoIngredientsCombineOnlyIfARecipeListsThem) {
  for (const auto* name : {"Test/Flour", "Test/Stone"}) AddItem(name, "LevelRecipeItemHandler");
  AddTemplate("Test/Whisk",
              R"({"from": "Toys/StarBlock", "components": {"LevelRecipeItemHandler": {"_keepItem": true}}})");
  AddFile("data/Level/RecipesAssets/Test.json", R"({"type": "LevelRecipe", "item": "Test/Whisk",
    "results": [{"withItem": "Test/Flour", "outcome": "Items/Crafting/Cone"}]})");
  Enter(R"({"from": "Test/Whisk", "position": [0, -3.5]}, {"from": "Test/Flour", "position": [3, -3.5]},
           {"from": "Test/Stone", "position": [-3, -3.5]})");
  const Ref<LevelItem> flour = Item("Flour"), stone = Item("Stone"), whisk = Item("Whisk");
  // Both things have the recipe handler, but no recipe names the pair, so neither may vanish.
  Drop("Stone", {3, -3.4f});
  EXPECT_TRUE(flour && stone);
  Drop("Stone", {-3, -3.5f});
  // The recipe belongs to the whisk, yet it is the flour that is dropped: the pair matches from
  // this side too. The whisk stays because of its _keepItem.
  Drop("Flour", {0, -3.4f});
  EXPECT_FALSE(flour);
  EXPECT_TRUE(whisk);
  EXPECT_NEAR(Find("Cone")->GetPosition().x, 0, 0.01f);
}
