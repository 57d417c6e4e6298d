// What a scene change lets go of, and what it keeps.

#include "engine/render/sprite.h"
#include "support/app_test.h"

namespace {

// Holds both kinds of link under test: a Ref, which turns false once its object is gone, and a
// Shared, which keeps its asset alive as long as the component lives.
class Keepsake : public Component {
  ENGINE_TYPE(Keepsake);

 public:
  Ref<SceneObject> other;
  Shared<TextAsset> note;
};

REGISTER_COMPONENT(Keepsake, Component, other, note);

// Links to a template from data and not from a scene, to show that an asset that is held keeps a
// template in use.
class KeepsakeList : public DataAsset {
  ENGINE_TYPE(KeepsakeList);

 public:
  Ref<SceneObject> first;
};

REGISTER_TYPE(KeepsakeList, DataAsset, first);

class SceneChangeTest : public AppTest {
 protected:
  // Kitchen reaches Pot, through it Lid and Recipe, and also Spoon and Poem. Pantry shares Pot
  // with Kitchen, Hall uses only Coat, and Attic nothing. The tests rest on this split, so a new
  // link in one scene may keep alive what a test expects to lose.
  SceneChangeTest() {
    AddFile("text/Test/Recipe.txt", "Stir.");
    AddFile("text/Test/Poem.txt", "Roses.");
    AddTemplate("Test/Lid", "{}");
    AddTemplate("Test/Pot", R"({"components": {"Keepsake": {"other": "@Test/Lid", "note": "Test/Recipe"}}})");
    AddTemplate("Test/Spoon", "{}");
    AddTemplate("Test/Coat", "{}");
    AddTemplate("Test/Hat", "{}");
    AddTemplate("Test/Bowl", R"({"from": "Test/Spoon"})");
    AddScene("Kitchen", R"({"children": [
      {"name": "Stove", "components": {"Keepsake": {"other": "@Test/Pot"}}},
      {"name": "Drawer", "components": {"Keepsake": {"other": "@Test/Spoon", "note": "Test/Poem"}}}]})");
    AddScene("Hall", R"({"children": [{"name": "Door", "components": {"Keepsake": {"other": "@Test/Coat"}}}]})");
    AddScene("Pantry", R"({"children": [{"name": "Shelf", "components": {"Keepsake": {"other": "@Test/Pot"}}}]})");
    AddScene("Attic", "{}");
  }
};

TEST_F(SceneChangeTest, LeavingASceneLetsGoOfWhatOnlyItUsedAndComingBackReadsItAgain) {
  LoadScene("Kitchen");
  const Ref<SceneObject> pot = Templates::Load("Test/Pot");
  const Ref<SceneObject> lid = Templates::Load("Test/Lid");
  // Held weakly, as a Shared here would itself keep the asset alive and hide whether the scene
  // change dropped it.
  const std::weak_ptr<TextAsset> recipe = Resources::Load<TextAsset>("Test/Recipe");
  const std::weak_ptr<TextAsset> poem = Find<Keepsake>("Drawer")->note;
  ASSERT_TRUE(pot && lid && !recipe.expired() && !poem.expired());

  // The scene before stays for one more change, as it may well come back.
  LoadScene("Hall");
  EXPECT_TRUE(pot);
  EXPECT_TRUE(lid);
  EXPECT_FALSE(recipe.expired());
  // The Drawer's component was the poem's only holder and went with its scene, whereas the recipe
  // is held by the pot, a template that is still kept.
  EXPECT_TRUE(poem.expired());

  // The second change since Kitchen. Neither Hall nor Attic uses the pot, so it goes, and the lid
  // and the recipe with it.
  LoadScene("Attic");
  EXPECT_FALSE(pot);
  EXPECT_FALSE(lid);
  EXPECT_TRUE(recipe.expired());

  LoadScene("Kitchen");
  const Keepsake& stove = *Find<Keepsake>("Stove");
  // Stops the test on a null link, which the lines below would dereference.
  ASSERT_TRUE(stove.other);
  EXPECT_EQ(stove.other, Templates::Load("Test/Pot"));
  const Keepsake& potsOwn = *stove.other->GetComponent<Keepsake>();
  EXPECT_EQ(potsOwn.other, Templates::Load("Test/Lid"));
  EXPECT_EQ(potsOwn.note->text, "Stir.");
  EXPECT_EQ(Find<Keepsake>("Drawer")->note->text, "Roses.");
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(SceneChangeTest, WhatTheNextSceneOrAnythingThatStaysUsesIsKept) {
  AddFile("data/Test/Keepsakes.json", R"({"type": "KeepsakeList", "first": "@Test/Bowl"})");
  LoadScene("Kitchen");
  const Ref<SceneObject> pot = Templates::Load("Test/Pot");
  // Referred to by the pot, which the next scene uses too.
  const Ref<SceneObject> lid = Templates::Load("Test/Lid");
  // Held by something that lives on.
  const Shared<TextAsset> poem = Resources::Load<TextAsset>("Test/Poem");
  // Data that is held may refer to templates.
  const Shared<KeepsakeList> keepsakes = Resources::Load<KeepsakeList>("Test/Keepsakes");
  // What stays across scenes may refer to what the scene that it was made in asked for.
  SceneObject& umbrella = Spawn(R"({"name": "Umbrella", "components": {"Keepsake": {"other": "@Test/Hat"}}})");
  umbrella.KeepAcrossScenes();

  LoadScene("Pantry");
  EXPECT_TRUE(pot);
  EXPECT_EQ(Find<Keepsake>("Shelf")->other, pot);
  EXPECT_TRUE(lid);
  // A load must give the very object that is still held, not a second one for the same path.
  EXPECT_EQ(Resources::Load<TextAsset>("Test/Poem"), poem);
  EXPECT_TRUE(keepsakes->first);
  EXPECT_TRUE(umbrella.GetComponent<Keepsake>()->other);

  // The umbrella's hat and the list's bowl stay for good, as they may be referred to from anywhere.
  LoadScene("Hall");
  LoadScene("Attic");
  EXPECT_TRUE(umbrella.GetComponent<Keepsake>()->other);
  EXPECT_TRUE(keepsakes->first);
  EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
}

TEST_F(SceneChangeTest, ASheetReadAgainSharesThePagesThatAreStillHeld) {
  // One page with two halves of 8 by 8, so that Red and Blue are separate sprites on a common
  // picture.
  const Image page({16, 8}, Color32{255, 0, 0, 255});
  AddFile("atlas/Sheet.png", page.EncodePng());
  AddFile("atlas/Sheet.json", R"({"pages": [{"file": "atlas/Sheet.png", "size": [16, 8]}], "sprites": {
    "Red": {"page": 0, "rect": [0, 0, 8, 8], "size": [8, 8], "pivot": [4, 4]},
    "Blue": {"page": 0, "rect": [8, 0, 8, 8], "size": [8, 8], "pivot": [4, 4]}}})");
  LoadScene("Kitchen");
  const Shared<Sprite> red = Resources::Load<Sprite>("Sheet/Red");
  const std::weak_ptr<Sprite> blue = Resources::Load<Sprite>("Sheet/Blue");
  ASSERT_TRUE(red && !blue.expired());

  LoadScene("Hall");
  EXPECT_TRUE(blue.expired());
  const Shared<Sprite> blueAgain = Resources::Load<Sprite>("Sheet/Blue");
  // Blue is a new sprite, yet it must use the surface that red still holds. A page decoded afresh
  // would leave two surfaces for one file.
  EXPECT_EQ(blueAgain->GetTexture()->GetRegion().surface, red->GetTexture()->GetRegion().surface);
  EXPECT_EQ(Resources::Load<Sprite>("Sheet/Red"), red);
}

}  // namespace
