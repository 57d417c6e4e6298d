/*
 * Runs short scripts through ScriptPlayer in a room made for them, then checks which pointer
 * events the probes heard, how many frames passed, or how a failure is worded. OnLaunched adds the
 * room and loads it, so the tests find it ready. Scripts that should succeed mostly go through
 * Play, while Try hands back the failure, or nothing, and takes a seed. The probes share one log,
 * which PointerProbe::Take gives in the order of the events.
 */
#include "app/script_player.h"

#include <fstream>
#include <sstream>

#include "game/core/camera/game_camera.h"
#include "support/app_test.h"
#include "support/pointer_probe.h"

namespace {

using ::testing::HasSubstr;

class ScriptPlayerTest : public AppTest {
 protected:
  void OnLaunched() override {
    // Ball's position is relative to Shelf, so it lies at (-3, 2) in the world. The rug's offset
    // puts its left end at x 0, and it runs on far past the right edge of the screen.
    AddScene("ProbeRoom", R"({"children": [
      {"name": "Camera", "components": {"Camera": {}, "ColliderRaycaster": {}, "EventSystem": {}}},
      {"name": "Shelf", "position": [-3, 0], "children": [
        {"name": "Ball", "position": [0, 2], "components": {"BoxCollider": {"_size": [0.4, 0.4]}, "PointerProbe": {}}}]},
      {"name": "Long Rug", "position": [0, -3],
        "components": {"BoxCollider": {"_size": [100, 1], "_offset": [50, 0]}, "PointerProbe": {}}},
      {"name": "Doll", "from": "Avatars/Avatar", "position": [5, 0]},
      {"name": "Hidden", "active": false},
      {"name": "FarAway", "position": [40, 0]}
    ]})");
    LoadScene("ProbeRoom");
  }

  std::optional<app::ScriptPlayer::Failure> Try(std::string_view script, uint64_t seed = 1) {
    // The player does not advance the game itself: it calls Step whenever a frame has to pass.
    return app::ScriptPlayer(GetApp(), [this] { Step(); }, seed).Play(script);
  }
};

TEST_F(ScriptPlayerTest, TargetsAreObjectsPixelsOrWorldPoints) {
  for (const char* target : {"Ball", "Shelf/Ball", "429,501", "@-3,2"}) {
    // The script also mixes a CRLF line end, a blank line, an indent and a trailing comment, none
    // of which may disturb the tap.
    Play(fmt::format("# A comment\r\n\n  tap {}  # and another", target));
    EXPECT_EQ(PointerProbe::Take(), "Ball:down Ball:up Ball:click") << target;
  }
}

TEST_F(ScriptPlayerTest, OfThingsThatShareANameACountPicksOne) {
  Spawn(R"({"name": "Rack", "position": [3, 0], "children": [
    {"name": "Ball", "components": {"BoxCollider": {"_size": [0.4, 0.4]}, "PointerProbe": {}}}]})");
  // Shelf's Ball counts first and the new one second. With a path the count covers just the
  // matches of that path, so Rack/Ball[1] is the same object as Ball[2].
  Play("tap Ball[2]\nexpect Rack/Ball[1]\nexpect-not Ball[3]");
  EXPECT_EQ(PointerProbe::Take(), "Ball:down Ball:up Ball:click");
  EXPECT_EQ(Find<PointerProbe>("Shelf/Ball")->last.position, Vector2()) << "the first heard nothing";
  EXPECT_NE(Find<PointerProbe>("Rack/Ball")->last.position, Vector2());
}

TEST_F(ScriptPlayerTest, ItAimsAtTheVisibleMiddleOfWhatIsTouchable) {
  Play(R"(tap "Long Rug")");
  // The rug covers world x 0 to 100, but the screen shows it from pixel 640 to 1280, whose middle
  // is 960. At about 70.3 pixels a unit, y -3 is 210.9 below the middle row at 360, which gives
  // 149.06.
  EXPECT_THAT(Find<PointerProbe>("Long Rug")->last.position, IsNear({960, 149.06f}, 0.1f));
}

TEST_F(ScriptPlayerTest, ShowMovesTheCameraToAnObject) {
  // The shelf goes to x -45, far outside a view about 18 units wide but within bounds that reach
  // from -50 to 50, so the tap can hit Ball after the camera has moved.
  Find("Camera")->AddComponent<game::GameCamera>().SetBounds(Bounds::FromSize({}, {100, 10}));
  Find("Shelf")->SetX(-45);
  Play("show Ball\ntap Ball");
  EXPECT_EQ(PointerProbe::Take(), "Ball:down Ball:up Ball:click");
}

TEST_F(ScriptPlayerTest, FingersAreNumbered) {
  Play("press Ball 3\npress \"Long Rug\"\nmove 10,10 3\nrelease\nrelease 3");
  // A press without a number uses finger 0. Finger 3 leaves Ball before its release, so Ball hears
  // a drag and no click, while the rug's finger stays put and clicks.
  EXPECT_EQ(PointerProbe::Take(),
            "Ball:down Long Rug:down Ball:begin Ball:drag Long Rug:up Long Rug:click Ball:up Ball:end");
}

TEST_F(ScriptPlayerTest, TimeStandsStillInAPauseAndNothingRunsAfterQuit) {
  const int start = Time::GetFrame();
  Play("wait 0.5\npause\nwait 9\nresume\nwait 1\nquit\nwait 9\nnonsense");
  // Half a second and one second at 60 frames a second make 90. The paused wait adds no frames,
  // and the line after quit is not even checked as a command.
  EXPECT_EQ(Time::GetFrame() - start, 90);
}

TEST_F(ScriptPlayerTest, SceneLoadsEvenTheActiveOneAnew) {
  const Ref<SceneObject> oldBall = Find("Ball");
  Play("scene ProbeRoom\nuntil-scene ProbeRoom\nuntil Ball\nexpect Shelf/Ball\nexpect-not Hidden");
  // The Ref turns empty when its object is destroyed, so this tells a real reload from a scene
  // that was merely kept.
  EXPECT_FALSE(oldBall);
}

TEST_F(ScriptPlayerTest, AFailureNamesItsLineAndItsReason) {
  // Each pair is a command and a part of the message it must give. Writing to /dev/full fails on
  // Linux as if the disk were full.
  const std::pair<const char*, const char*> cases[] = {
      {"jump", "no such command"},
      {"drag Ball", "expected \"drag TARGET TARGET [FINGER]\""},
      {"back now", "expected \"back\""},
      {"wait nan", "not a number of seconds"},
      {"wait -1", "not a number of seconds"},
      {"tap \"Ball", "not closed"},
      {"tap Ball 10", "not a finger"},
      {"wheel up", "not a number of notches"},
      {"tap Dragon", "no object \"Dragon\""},
      {"tap Ball[2]", "no object \"Ball[2]\""},
      {"tap Ball[0]", "counts from 1"},
      {"tap Hidden", "not active"},
      {"tap FarAway", "off the screen"},
      {"show FarAway", "off the screen"},
      {"release", "finger 0 is not down"},
      {"expect Hidden", "no such object"},
      {"expect-not Ball", "\"Shelf/Ball\" is active"},
      {"expect-wearing Ball Hat_D/1", "no such figure"},
      {"expect-wearing Doll Hat_D/1", "it has only"},
      {"expect-playing Doll Eat", "it has only"},
      {"until Hidden", "gave up"},
      {"until-scene Moon", "gave up"},
      {"scene Moon", "no such scene"},
      {"dump /dev/full", "cannot write"},
  };
  for (const auto& [command, reason] : cases) {
    // The command stands on the third line, after a blank one, so blank lines must count in the
    // number reported.
    const auto failure = Try(fmt::format("wait 0\n\n{}\nquit", command));
    ASSERT_TRUE(failure) << command;
    EXPECT_EQ(failure->line, 3);
    EXPECT_THAT(failure->message, HasSubstr(reason));
  }
  EXPECT_THAT(Try("pause\nmonkey 1").value().message, HasSubstr("paused"));
}

TEST_F(ScriptPlayerTest, TheMonkeyFollowsItsSeedAndFindsSmallThings) {
  const auto play = [this](uint64_t seed) {
    // A relaunch gives every run the same starting state, which leaves the seed as the one
    // difference between them.
    Relaunch();
    EXPECT_FALSE(Try("monkey 20", seed));
    return PointerProbe::Take();
  };
  const std::string first = play(1);
  // Ball is 0.4 units wide, about 28 pixels on the screen, so twenty evenly scattered pokes could
  // easily miss it.
  EXPECT_THAT(first, testing::AllOf(HasSubstr("Ball:click"), HasSubstr("Ball:end")));
  EXPECT_EQ(play(1), first);
  EXPECT_NE(play(2), first);
}

TEST_F(ScriptPlayerTest, ADumpListsEachObjectWithItsPlacesAndComponents) {
  const std::filesystem::path file = GetProfile() / "new-folder/dump.json";
  Play(fmt::format("dump \"{}\"", file.string()));
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  // Parsing and writing the text again removes differences in layout before the patterns are
  // matched.
  EXPECT_THAT(WriteJson(*ParseJson(text.str())),
              testing::AllOf(testing::StartsWith(R"({"scene":"ProbeRoom",)"),
                             testing::ContainsRegex(R"("Shelf/Ball","active":true,"world":\[-3.0,2.0\],)"
                                                    R"("screen":\[429.[0-9]+,500.[0-9]+\],)"
                                                    R"("components":\["BoxCollider","PointerProbe"\])")));
}

}  // namespace
