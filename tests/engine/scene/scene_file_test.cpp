/*
 * Tests how JSON becomes live objects and assets: files are given as strings, loaded, and
 * inspected through lamp components. The tests build on the template Test/Lamp, whose links lead
 * to a child, to a path from its root and to a template, so that overriding and cloning show where
 * such links end up. Mistakes are checked by reading a scene file and comparing the message
 * thrown.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/content.h"
#include "support/app_test.h"

namespace {

using testing::HasSubstr;

struct Shade {
  Color color = Color::White();
  Ref<SceneObject> tassel;
  ENGINE_RECORD(Shade, color, tassel);
};

class FileLamp : public Component {
  ENGINE_TYPE(FileLamp);

 public:
  void SetWatts(int value) { watts = value; }

  int watts = 40;
  Ref<SceneObject> glow;
  Ref<FileLamp> spare;
  Shade shade;
  CallList onSwitched;
  std::string id;

 private:
  // Copies the object's id out of its origin, so that a test can compare the ids of two loads.
  void OnAuthored(const Origin& origin) override { id = origin.objectId; }
};

REGISTER_COMPONENT(FileLamp, Component, watts, glow, spare, shade, onSwitched, id, SetWatts);

class FileDiscoLamp : public FileLamp {
  ENGINE_TYPE(FileDiscoLamp);
};

REGISTER_COMPONENT(FileDiscoLamp, FileLamp);

// Lets an object give watts directly beside its name. In Party the 99 written this way reaches a
// FileDiscoLamp, as that derives from FileLamp.
const Shorthand kWatts("watts", "FileLamp", "watts");

class SceneFileTest : public AppTest {
 protected:
  SceneFileTest() {
    // "Glow" is looked up from the lamp itself, "/Tassel" from the root of this template, and
    // "@Test/Lamp" among the templates. The first call has no "with", so it passes on what the
    // list is called with. The second has no target, so it goes to the lamp's own object, with a
    // fixed 5.
    AddTemplate("Test/Lamp", R"({
      // Comments are welcome.
      "scale": 2,
      "components": {"FileLamp": {"watts": 60, "glow": "Glow", "spare": "@Test/Lamp",
                                  "shade": {"color": "#f00", "tassel": "/Tassel"},
                                  "onSwitched": [{"target": "Glow", "call": "SceneObject.SetActive"},
                                                 {"call": "FileLamp.SetWatts", "with": 5}]}},
      "children": [{"name": "Glow"}, {"name": "Tassel"}, {"name": "Cord"}]})");
  }
};

TEST_F(SceneFileTest, AnObjectBuildsOnATemplateAndOverridesIt) {
  AddTemplate("Test/Disco", R"({"from": "Test/Lamp",
    "components": {"FileDiscoLamp": {"replaces": "FileLamp", "shade": {"color": "#00f"}}},
    "children": [{"name": "Cord", "remove": true}, {"name": "Glow", "position": [0, 1]}, {"name": "Ball"}]})");
  // The Tassel beside the disco is a decoy: "/Tassel" must lead to the one inside the object built
  // from the template.
  AddScene("Party", R"({"children": [{"name": "Tassel"}, {"from": "Test/Disco", "position": [4, 0], "watts": 99}]})");
  LoadScene("Party");

  const auto lamp = Find<FileDiscoLamp>("Disco");
  EXPECT_EQ(lamp->GetObject().ViewComponents().size(), 1u);
  EXPECT_EQ(lamp->watts, 99);
  EXPECT_EQ(lamp->shade.color, Color(0, 0, 1));
  EXPECT_EQ(lamp->shade.tassel, Find("Disco/Tassel"));
  // The template's scale of 2 stretches Glow's offset: (4, 0) + 2 * (0, 1) = (4, 2).
  EXPECT_THAT(lamp->glow->GetPosition(), IsNear({4, 2}));
  // Glow, Tassel and Cord come from the lamp. With Cord removed, Ball moves up to index 2.
  EXPECT_EQ(lamp->GetObject().GetChild(2).GetName(), "Ball");
}

TEST_F(SceneFileTest, ACloneRefersToItsOwnPartsAndStillToTemplates) {
  const Ref<FileLamp> original = Templates::Load<FileLamp>("Test/Lamp");
  FileLamp& first = Instantiate(*original, {.position = Vector2(1, 1)});
  first.watts = 7;
  // A clone of a live object takes its present values, so watts is 7 and not the template's 60.
  FileLamp& second = Instantiate(first, {.parent = first.GetObject()});
  EXPECT_EQ(second.watts, 7);

  second.onSwitched(false);

  EXPECT_EQ(second.watts, 5);
  EXPECT_EQ(second.shade.tassel, second.GetObject().Find("Tassel"));
  EXPECT_FALSE(second.GetObject().Find("Glow")->IsActiveSelf());
  EXPECT_TRUE(first.glow->IsActiveSelf());
  EXPECT_FALSE(original->IsCreated());
}

TEST_F(SceneFileTest, IdsDependOnThePathAloneUnlessPinned) {
  const auto idsOf = [&](std::string children) {
    AddScene("Ids", R"({"children": [)" + children + "]}");
    LoadScene("Ids");
    std::vector<std::string> ids;
    for (const auto& lamp : Scenes::FindAll<FileLamp>()) ids.push_back(lamp->id);
    return ids;
  };
  const auto before = idsOf(R"({"from": "Test/Lamp"}, {"from": "Test/Lamp"}, {"name": "Old", "watts": 1})");
  // New has no lamp and must not shift the ids of the others. The moved lamp keeps its id, and
  // Renamed keeps that of Old through the pinned "id".
  const auto after = idsOf(R"({"name": "New"}, {"from": "Test/Lamp", "position": [1, 1]}, {"from": "Test/Lamp"},
                              {"name": "Renamed", "id": "Old", "watts": 1})");
  EXPECT_NE(before[0], before[1]);
  EXPECT_EQ(before, after);
}

TEST_F(SceneFileTest, AMistakeNamesTheFileAndThePlace) {
  AddTemplate("Test/Ring", R"({"children": [{"from": "Test/Ring"}]})");
  // Only a part of each message is compared. A place gives a child by its name, as in children[A],
  // or by its index if it has none, as in children[0].
  const std::pair<const char*, const char*> kMistakes[] = {
      {R"("components": {"Lmap": {}})", "scenes/Bad.json: children[A].components.Lmap: unknown component"},
      {R"("components": {"FileLamp": {"wats": 1}})", "children[A].components.FileLamp.wats: FileLamp has no such"},
      {R"("watts": "many")", "children[A].watts: expected a whole number, not \"many\""},
      {R"("components": {"FileLamp": {"glow": "Nope"}})", "FileLamp.glow: \"Nope\" leads to no object"},
      {R"("components": {"FileLamp": {"spare": ".."}})", "FileLamp.spare: \"..\" has no FileLamp"},
      {R"("components": {"FileLamp": {"shade": {"colour": 1}}})", "shade.colour: unknown member"},
      {R"("components": {"FileLamp": {"onSwitched": [{"call": "FileLamp.Destroy"}]}})", "no such registered method"},
      {R"("postion": [1, 2])", "children[A].postion: unknown member"},
      {R"("position": [1])", "children[A].position: expected a list"},
      {R"("from": "../scenes/Bad")", "children[A].from: there is no template"},
      {R"("from": "Test/Ring")", "templates/Test/Ring.json: children[0].from: the template \"Test/Ring\" builds on"},
      {R"("from": "Test/Lamp", "children": [{"name": "Glow", "remove": true}])", "templates/Test/Lamp.json: comp"},
      {R"("name": "B")", "the member \"name\" is given twice"},
      {R"(]])", "scenes/Bad.json: parse error at line 1"},
  };
  for (const auto& [members, message] : kMistakes) {
    // The entry lands right after "name": "A", which is why a second "name" is a duplicate and a
    // stray bracket breaks the parse.
    AddScene("Bad", fmt::format(R"({{"children": [{{"name": "A", {}}}]}})", members));
    EXPECT_THAT([] { ReadSceneFile("Bad"); }, testing::ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

class FileRecipe : public DataAsset {
  ENGINE_TYPE(FileRecipe);

 public:
  Ref<FileLamp> outcome;
  Shared<TextAsset> note;
};

REGISTER_TYPE(FileRecipe, DataAsset, outcome, note);

TEST_F(SceneFileTest, ResourcesLoadOnceByTypeAndPath) {
  AddFile("text/Test/Note.txt", "Stir.");
  AddFile("data/Test/B.json", R"({"type": "FileRecipe", "outcome": "@Test/Lamp", "note": "Test/Note"})");
  AddFile("data/Test/A.json", R"({"type": "FileRecipe"})");

  const auto recipes = Resources::LoadAll<FileRecipe>("Test");
  ASSERT_EQ(recipes.size(), 2u);
  // B was added before A yet comes second, so the order of the list is not that of adding.
  EXPECT_EQ(recipes[1], Resources::Load<FileRecipe>("Test/B"));
  EXPECT_EQ(recipes[1]->note->text, "Stir.");
  EXPECT_EQ(recipes[1]->outcome, Templates::Load<FileLamp>("Test/Lamp"));

  EXPECT_FALSE(Resources::Load<FileRecipe>("Test/C"));
  // Asked for twice on purpose, as the second miss must not log the error again.
  EXPECT_FALSE(Resources::Load<FileRecipe>("Test/C"));
  EXPECT_EQ(ExpectError("There is no FileRecipe \"Test/C\""), 1);
  EXPECT_FALSE(Content::Read("../tavro_tests"));
}

}  // namespace
