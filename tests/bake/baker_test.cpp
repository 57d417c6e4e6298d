/*
 * Tests the baker's bookkeeping: which jobs run again, which outputs are removed, and how faults
 * in the sources are reported. Most tests bake, change a source or an output, bake again and
 * compare the job count, the errors or the files left. The last three tests look for components
 * that neither the baked content nor the source code uses, and the small component types at the
 * top exist for them. Those tests need a live App on the baked content while they search.
 */
#include "bake/bake_test.h"
#include "bake/unused_components.h"
#include "engine/scene/app.h"

namespace bake {
namespace {

using namespace engine;
using namespace testing;

const std::string kDot = "<g id='dot'><circle r='5'/></g>";

// Never named in content or code here, so it counts as used just through the types derived from
// it.
class BakedBase : public Component {
  ENGINE_TYPE(BakedBase);
};
REGISTER_TYPE(BakedBase, Component);

class BakedLamp : public BakedBase {
  ENGINE_TYPE(BakedLamp);
};
REGISTER_TYPE(BakedLamp, BakedBase);

// Stands for the component that a search should report; one test puts it in a template to show the
// opposite.
class BakedNever : public Component {
  ENGINE_TYPE(BakedNever);
};
REGISTER_TYPE(BakedNever, Component);

class BakedAdded : public BakedBase {
  ENGINE_TYPE(BakedAdded);
};
REGISTER_TYPE(BakedAdded, BakedBase);

// Derives straight from Component, so nothing but its own mention can mark it as used.
class BakedOrAdded : public Component {
  ENGINE_TYPE(BakedOrAdded);
};
REGISTER_TYPE(BakedOrAdded, Component);

TEST_F(BakeTest, RedoesOnlyWhatChangedOrWasLost) {
  PutSheet("home", kDot);
  Put("sounds/ui.json", R"({"tap": {}, "pop": {"like": "tap"}, "ding": {}})");
  Put("text/hello.txt", "Hello");
  // One sheet, three sounds and one copied text make five jobs.
  EXPECT_EQ(Bake(), 5);
  EXPECT_EQ(Bake(), 0);

  Put("sounds/ui.json", R"({"tap": {"notes": "G4"}, "pop": {"like": "tap"}, "ding": {}})");
  // Pop is like tap, so the new notes reach both sounds; ding stays as it is.
  EXPECT_EQ(Bake(), 2);
  std::filesystem::remove(_options.content / "atlas/home.0.png");
  // No source changed, but a missing output is enough to run its job again.
  EXPECT_EQ(Bake(), 1);
  _options.version.Add("new code");
  // The version is part of what every job depends on, so a change to it runs all five. An
  // unreadable ledger has the same effect, and is no error.
  EXPECT_EQ(Bake(), 5);
  WriteFile(_options.content / ".ledger", "damaged");
  EXPECT_EQ(Bake(), 5);
}

TEST_F(BakeTest, RemovesWhatIsNoLongerMade) {
  PutSheet("home", kDot);
  Put("sounds/ui.json", R"({"tap": {"also": ["click"]}})");
  Bake();
  // A name under "also" gets a file of its own, which has to go once the name is dropped.
  EXPECT_THAT(Baked(), ElementsAre("atlas/home.0.png", "atlas/home.json", "sounds/ui/click.wav", "sounds/ui/tap.wav"));

  std::filesystem::remove(_options.assets / "art/home.svg");
  Put("sounds/ui.json", R"({"tap": {}})");
  Bake();
  EXPECT_THAT(Baked(), ElementsAre("sounds/ui/tap.wav"));
}

TEST_F(BakeTest, LeavesAFolderAloneThatItDidNotFill) {
  // The folder holds a file but no ledger of an earlier bake, so the baker must stop before it
  // adds or deletes anything.
  WriteFile(_options.content / "diary.txt", "Dear diary");
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("did not write")));
  EXPECT_THAT(Baked(), ElementsAre("diary.txt"));
}

TEST_F(BakeTest, TwoSourcesMayNotMakeOneFile) {
  Put("sounds/ui.json", R"({"tap": {"notes": "C4"}})");
  Bake();
  const std::string tap = ReadFile(_options.content / "sounds/ui/tap.wav");

  Put("sounds/ui.json", R"({"tap": {"notes": "C4"}, "pop": {"notes": "G5", "also": ["tap"]}})");
  // Pop claims tap.wav through "also", although tap itself makes that file.
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("makes sounds/ui/tap.wav, and so does")));

  Put("sounds/ui.json", R"({"tap": {"notes": "C4"}})");
  Bake();
  // Whatever the clash did to the file, the next good bake must restore it. Comparing inside
  // EXPECT_TRUE keeps a mismatch from printing whole sound files.
  EXPECT_TRUE(ReadFile(_options.content / "sounds/ui/tap.wav") == tap);
}

TEST_F(BakeTest, EachFaultIsReportedWithItsFileEveryTime) {
  const struct {
    // An empty reason matches any message, so the broken JSON is checked for its file name alone.
    std::string file, text, reason;
  } faults[] = {
      {"scenes/Home.json", "{", ""},
      {"scenes/Home.json", R"({"children": [{"name": "A", "components": {"Nonsense": {}}}]})", "Nonsense"},
      {"templates/Toys/Ball.json", R"({"from": "Toys/Gone"})", "Toys/Gone"},
      {"templates/Ball.json", R"({"sprite": "home/gone"})", "home/gone"},
      {"data/Prices.json", R"({"type": "Nonsense"})", "unknown kind"},
      {"rigs/Cat/body.json",
       R"({"bones": {"root": {}}, "slots": {"Fur": "root"}, "skins": {"a": {"Fur": "cat/gone"}}})", "cat/gone"},
      {"scene-order.json", R"(["Gone"])", "Gone"},
      {"fonts.json", R"([{"name": "A", "regular": "gone.ttf"}])", "not installed"},
      {"sounds/ui.json", R"({"tap": {"notes": "C4 H4"}})", R"(tap.notes: "H4" is not a note)"},
      {"sounds/ui.json", R"({"tap": {"voices": [{"loop": true}]}})", "no such setting"},
      {"sounds/ui.json", R"({"tap": {"step": 0}})", "expected a number from"},
      {"sounds/ui.json", R"({"a": {"like": "b"}, "b": {"like": "a"}})", "circle"},
      {"sounds/ui.json", R"({"tap": {"notes": "-"}})", "silent"},
      {"sounds/ui.json", R"({"tap": {"notes": "C4:1e30"}})", "three minutes"},
      {"sounds/ui.json", R"({"../../../tap": {}})", "inside the content"},
      {"art/home.svg", "<svg>\n<g></svg>", "line 2"},
      {"art/home.svg", "<svg><g id='a'/></svg>", "a: it draws nothing"},
      {"art/home.svg", "<svg><g id='a'/>\n<g id='a'/></svg>", "line 2: the id"},
      {"art/home.svg", "<svg><g id='a' transform='translate(1 1) scale(2)'/></svg>", "plain translate"},
      {"art/home.svg", "<svg><g id='a'><use href='#gone'/></g></svg>", "#gone"},
      {"art/home.svg", "<svg><g id='a' data-bounds='0 0 9'/></svg>", "data-bounds cannot be"},
  };
  for (const auto& [file, text, reason] : faults) {
    Put(file, text);
    // A job that failed must not be recorded as done, or the second attempt would stay silent.
    for (int attempt = 0; attempt < 2; ++attempt) {
      // Exactly one error is allowed, so a fault may not set off further reports.
      EXPECT_THAT(BakeErrors(), ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason)))) << text;
    }
    // The next fault starts with no sources, but the content folder and its ledger carry over.
    std::filesystem::remove_all(_options.assets);
  }
}

TEST_F(BakeTest, ARemovedTemplateBreaksTheSceneThatUsesIt) {
  Put("templates/Ball.json", "{}");
  Put("scenes/Home.json", R"({"children": [{"name": "Ball", "from": "Ball"}]})");
  Bake();
  std::filesystem::remove(_options.assets / "templates/Ball.json");
  // The scene's own text is the same as before; its check must run again because the template it
  // depended on is gone.
  EXPECT_THAT(BakeErrors(), ElementsAre(HasSubstr("scenes/Home.json")));
}

TEST_F(BakeTest, AssetsBuildOnABaseWithoutRepeatingIt) {
  Put("templates/Ball.json", "{}");
  Put("text/same.txt", "Same");
  Bake();
  // The first bake's content becomes the base of a second, separate one. RedBall finds its parent
  // Ball there, and same.txt is left out because the base already has it with equal text.
  _options = {.assets = _root / "more", .content = _root / "more-content", .base = _options.content};
  Put("templates/RedBall.json", R"({"from": "Ball"})");
  Put("text/same.txt", "Same");
  Bake();
  EXPECT_THAT(Baked(), ElementsAre("templates/RedBall.json"));
}

TEST_F(BakeTest, ListsTheComponentsThatNothingUses) {
  Put("templates/Lamp.json", R"({"children": [{"name": "Off", "active": false, "components": {"BakedLamp": {}}}]})");
  Bake();
  // The app is not passed to the search, yet it supplies the content, so it has to exist before
  // the call.
  const App app({.contentFolders = {_options.content}});
  // Lamp's component counts although its object is inactive, and it marks BakedBase as used too.
  // The list may hold other registered types, so it is not compared whole.
  EXPECT_THAT(FindUnusedComponents({}), AllOf(Contains("BakedNever"), Each(Not(AnyOf("BakedLamp", "BakedBase")))));
}

TEST_F(BakeTest, TheServersBundlesCountWithTheShippedTemplatesTheyBuildOn) {
  Put("templates/Ball.json", R"({"components": {"BakedNever": {}}})");
  Bake();
  const std::filesystem::path shipped = _options.content;
  _options = {.assets = _root / "remote", .content = _root / "remote-content", .base = shipped};
  Put("templates/Remote/RedBall.json",
      R"({"from": "Ball", "children": [{"from": "Ball", "components": {"BakedLamp": {}}}]})");
  Bake();
  // Both folders are needed: BakedLamp appears in the new content and BakedNever just in the
  // shipped Ball.
  const App app({.contentFolders = {_options.content, shipped}});
  EXPECT_THAT(FindUnusedComponents({}), Each(Not(AnyOf("BakedLamp", "BakedBase", "BakedNever"))));
}

TEST_F(BakeTest, ComponentsThatTheCodeAddsAreUsed) {
  Bake();
  const App app({.contentFolders = {_options.content}});
  // With empty content and no source folder, even a base type is unused.
  EXPECT_THAT(FindUnusedComponents({}), IsSupersetOf({"BakedBase", "BakedAdded", "BakedOrAdded", "BakedNever"}));

  // BakedAdded has a namespace before it and BakedOrAdded has spaces around it, and both count.
  // BakedNever appears in two comments, in a HasComponent and after a longer function name, none
  // of which adds it.
  WriteFile(_root / "src/game/shop.cpp", R"(
    void Shop::OnCreate() {
      GetObject().AddComponent<game::BakedAdded>([](BakedAdded& added) { added.SetEnabled(false); });
      // GetObject().AddComponent<BakedNever>();
      /* Once GetOrAddComponent<BakedNever>() */
      if (!HasComponent<BakedNever>()) child.GetOrAddComponent< BakedOrAdded >();
      MyAddComponent<BakedNever>();
    })");
  // The same call in a text file is not code, so BakedNever must still be listed.
  WriteFile(_root / "src/game/notes.txt", "AddComponent<BakedNever>();");
  const std::vector<std::string> unused = FindUnusedComponents(_root / "src");
  EXPECT_THAT(unused, AllOf(Contains("BakedNever"), Each(Not(AnyOf("BakedAdded", "BakedBase", "BakedOrAdded")))));
}

}  // namespace
}  // namespace bake
