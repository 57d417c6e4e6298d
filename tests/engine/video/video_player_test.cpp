/*
 * Plays short generated films through a VideoPlayer whose screen is a child with a SpriteRenderer.
 * The fixture records the player's events by name in one list, so a test can check their order and
 * number, while PictureShown tells which picture of the film is up.
 */
#include "engine/video/video_player.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "support/app_test.h"
#include "support/loopback_server.h"
#include "support/media.h"

namespace {

using ::testing::ElementsAre;

class VideoPlayerTest : public AppTest {
 protected:
  void OnLaunched() override {
    AddFile("videos/test/Film.mp4", MakeTestVideo(1));
    // The clip is named without folder and extension: test/Film is the file added above, which
    // therefore has to exist first.
    _player = Spawn(R"({"name": "Tv", "components": {"VideoPlayer": {"_clip": "test/Film", "_screen": "Screen"}},
                        "children": [{"name": "Screen", "components": {"SpriteRenderer": {}}}]})")
                  .GetComponent<VideoPlayer>();
    _player->OnPrepared.Add(TheRun(), [this] { _events.push_back("prepared"); });
    _player->OnStarted.Add(TheRun(), [this] { _events.push_back("started"); });
    _player->OnLoopPoint.Add(TheRun(), [this] { _events.push_back("end"); });
    _player->OnError.Add(TheRun(), [this] { _events.push_back("error"); });
  }

  // The red value of the corner pixel serves as the picture's number. A film of one second runs
  // from 0 to 9, so after 0.35 s picture 3 is up.
  int PictureShown() const { return _player->GetTexture()->GetImage().At(0, 0).r; }

  Ref<VideoPlayer> _player;
  std::vector<std::string> _events;
};

TEST_F(VideoPlayerTest, ItPreparesPlaysPausesAndEnds) {
  _player->Play();
  // Play returns before the film is prepared, and starts it by itself later.
  EXPECT_FALSE(_player->IsPrepared());
  Advance(0.35s);
  EXPECT_EQ(PictureShown(), 3);

  _player->Pause();
  Advance(1s);
  EXPECT_EQ(PictureShown(), 3);
  _player->Play();
  Advance(1s);
  EXPECT_EQ(PictureShown(), 9);
  EXPECT_FALSE(_player->IsPlaying());
  // Resuming after the pause reports a start again but no second preparation.
  EXPECT_THAT(_events, ElementsAre("prepared", "started", "started", "end"));

  _player->SetLoop(true);
  _player->Play();
  // 1.25 s is one whole round and 0.25 s of the next, hence picture 2.
  Advance(1.25s);
  EXPECT_EQ(PictureShown(), 2);
}

TEST_F(VideoPlayerTest, ThePictureTakesThePlaceOfTheScreensSprite) {
  const auto screen = Find<SpriteRenderer>("Screen");
  // 400 by 200 pixels make a sprite of 4 by 2 units. With the pivot at the middle of the bottom
  // edge its centre is at (0, 1); the film must take over both, whatever its own size.
  screen->SetSprite(Sprite::Create(MakeShared<Texture>(Vector2Int(400, 200)), {0.5f, 0}));
  _player->Prepare();
  Step(2);
  EXPECT_EQ(screen->GetSprite()->GetTexture(), _player->GetTexture());
  EXPECT_THAT(screen->GetSprite()->GetSize(), IsNear({4, 2}));
  EXPECT_THAT(screen->GetSprite()->GetArea().GetCenter(), IsNear({0, 1}));
}

TEST_F(VideoPlayerTest, PausingOrDisablingWhileItPreparesHolds) {
  _player->Play();
  _player->SetEnabled(false);
  Step(3);
  _player->SetEnabled(true);
  _player->Play();
  _player->Pause();
  Step(3);
  // Disabling drops the pending start, and so does Pause, so no "started" follows even though the
  // film gets ready.
  EXPECT_THAT(_events, ElementsAre("prepared"));
}

TEST_F(VideoPlayerTest, EveryPreparationOfAnAddressEndsWithOneReport) {
  LoopbackServer server;
  for (const std::string& url : {server.GetUrl("/missing"), server.Serve("/broken", "broken"), std::string(),
                                 std::string("file:///etc/passwd"), server.Serve("/film", MakeTestVideo(1))}) {
    _player->SetUrl(url);
    _player->Prepare();
    // The second call, made while the first is still at work, must not add a report of its own.
    _player->Prepare();
    WaitForNetwork();
    Step(2);
  }
  EXPECT_THAT(_events, ElementsAre("error", "error", "error", "error", "prepared"));
  EXPECT_TRUE(WasLogged("HTTP status 404"));
}

}  // namespace
