/*
 * Checks how a picture asked for by a "media/..." address reaches the game's files: from the build
 * when it ships the picture, otherwise from a server, and then only if the build names one. A test
 * asks through Remote() and passes Note(), whose callback adds each result to _results; the test
 * waits on that list before it looks at the files or at the requests the loopback server has
 * received. HeldWrites stalls the writing so that the time between asking and finishing can be
 * examined.
 */
#include <future>

#include "engine/storage/background_work.h"
#include "framework/storage/remote_assets_manager.h"
#include "storage_test.h"
#include "support/loopback_server.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Result = RemoteAssetsManager::ResultType;

/// While it stands, nothing is written into the folder: the writes queue behind it on the folder's lane.
class HeldWrites {
 public:
  // The queued task blocks the lane on the gate's future. A shared future can be copied, so the
  // lambda that holds it can be too, and it keeps the shared state alive if the task is still
  // returning from wait() when this object goes.
  explicit HeldWrites(const Folder& folder) {
    BackgroundWork::Run(FileStore(folder, "HeldWrites").GetWriteLane(),
                        [gate = _gate.get_future().share()] { gate.wait(); });
  }
  HeldWrites(const HeldWrites&) = delete;
  HeldWrites& operator=(const HeldWrites&) = delete;
  // Leaving the scope opens the gate as well, so a test that returns early does not leave the lane
  // stalled.
  ~HeldWrites() { Release(); }

  // May be called twice, since the destructor calls it again after a release by hand. A second
  // set_value() would throw, and the flag prevents that.
  void Release() {
    if (!std::exchange(_isReleased, true)) _gate.set_value();
  }

 private:
  std::promise<void> _gate;
  bool _isReleased = false;
};

class ShippedMediaTest : public StorageTest {
 protected:
  static RemoteAssetsManager& Remote() { return *RemoteAssetsManager::Instance; }

  RemoteAssetsManager::OnFinish Note() {
    return {TheRun(), [this](Result result) { _results.push_back(result); }};
  }

  /// A build that names the loopback server as the place of the media.
  void RelaunchWithMediaServer() {
    // The doubled braces are literal braces to fmt; the single pair takes the address. The
    // template goes in before the relaunch, so that the new run starts with it.
    AddTemplate("MivoCore/Managers/RemoteAssetsManager",
                fmt::format(R"({{ "components": {{ "RemoteAssetsManager": {{ "_mediaBaseUrl": "{}" }} }} }})",
                            _server.GetUrl("/media/")));
    Relaunch();
  }

  LoopbackServer _server;
  std::vector<Result> _results;
};

TEST_F(ShippedMediaTest, AShippedPictureIsFoundForItsAddressWithoutTheNetwork) {
  // The width of 7 marks this picture, so reading 7 back shows that it was this file that arrived.
  AddFile("media/library/sun.png", Png(7));
  const std::string name = Remote().DownloadTextureIfNeeded("media/library/sun.png", Note(), /*isSharedAsset=*/true);
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_THAT(_results, ElementsAre(Result::Success));
  EXPECT_EQ(Files().TryLoadSharedTexture(name)->GetWidth(), 7);
}

TEST_F(ShippedMediaTest, AShippedPictureIsWrittenWhileFramesGoOnAndIsListedOrFailsWhenItCannotBe) {
  AddFile("media/library/sun.png", Png(7));
  AddFile("media/library/moon.png", Png(9));
  // A folder stands where the moon's file would go.
  Disk().Subfolder(Remote().GetTextureNameForUrl("media/library/moon.png") + ".png").Create();
  // Held until the repeat has been asked: a write that is quick enough would end the download inside the first call.
  HeldWrites held(Disk());
  const std::string sun = Remote().DownloadTextureIfNeeded("media/library/sun.png", Note());
  Remote().DownloadTextureIfNeeded("media/library/moon.png", Note());
  // Asked again while its file is written, it is the same download.
  Remote().DownloadTextureIfNeeded("media/library/sun.png", Note());
  // Frames go on although the lane is blocked. By now the repeated request alone has been
  // answered, and the sun has no file yet.
  Step(3);
  EXPECT_THAT(_results, ElementsAre(Result::AlreadyInProgress));
  EXPECT_FALSE(Disk().HasFile(TextureFileOf(sun)));
  held.Release();
  // Three results for three calls: the repeat, the sun written, and the moon refused by the folder
  // in its place. The order in which they come is left open.
  WaitUntil([&] { return _results.size() == 3; });
  EXPECT_THAT(_results, ::testing::UnorderedElementsAre(Result::AlreadyInProgress, Result::Success, Result::Failure));
  EXPECT_TRUE(Files().TextureExists(sun));
  EXPECT_EQ(Files().TryLoadTexture(sun)->GetWidth(), 7);
  EXPECT_EQ(ExpectError("Failed! path["), 1);
}

TEST_F(ShippedMediaTest, OnlyABuildWithAMediaAddressDownloadsWhatItDoesNotShip) {
  // The picture is on offer from the start, so an empty request list means that nobody asked, not
  // that nothing was there.
  _server.Serve("/media/library/moon.png", Png(9));
  Remote().DownloadTextureIfNeeded("media/library/moon.png", Note());
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_THAT(_results, ElementsAre(Result::Failure));
  EXPECT_TRUE(_server.GetRequests().empty());

  RelaunchWithMediaServer();
  // The failure from the first half would otherwise end the next wait at once.
  _results.clear();
  const std::string name = Remote().DownloadTextureIfNeeded("media/library/moon.png", Note());
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_THAT(_results, ElementsAre(Result::Success));
  EXPECT_EQ(Files().TryLoadTexture(name)->GetWidth(), 9);
}

TEST_F(ShippedMediaTest, AnAddressThatLeavesTheMediaIsNeitherReadNorSent) {
  // In turn: a climb out of the folder, an empty segment, a leading slash, a blank, no file name,
  // a "." segment, and a folder that merely begins with the same letters.
  for (const std::string_view url : {"media/library/../../scenes/Home.json", "media//x.png", "/media/x.png",
                                     "media/a b.png", "media/", "media/./x.png", "mediax/y.png"}) {
    EXPECT_FALSE(RemoteAssetsManager::IsShippedMediaAddress(url)) << url;
  }
  EXPECT_TRUE(RemoteAssetsManager::IsShippedMediaAddress("media/feed/feed_1_cover.png"));
  EXPECT_TRUE(RemoteAssetsManager::FindShippedVideo("videos/DuckParade"));
  // The path would lead back to the video found above, so it is the ".." that is refused and not a
  // missing file.
  EXPECT_FALSE(RemoteAssetsManager::FindShippedVideo("videos/../videos/DuckParade"));
  EXPECT_FALSE(RemoteAssetsManager::FindShippedVideo("https://example.org/videos/DuckParade"));

  // With a server named, the empty request list below shows that the address itself was turned
  // down.
  RelaunchWithMediaServer();
  Remote().DownloadTextureIfNeeded("media/../scenes/Home.json", Note());
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_THAT(_results, ElementsAre(Result::Failure));
  EXPECT_TRUE(_server.GetRequests().empty());
  EXPECT_EQ(ExpectError("DownloadTexture: error[Not an http or https address]"), 1);
}

}  // namespace
}  // namespace mivo
