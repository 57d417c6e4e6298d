/*
 * Downloads pictures and sounds from a server inside the test and checks how they are named,
 * queued, shared among callers and removed again. A download is stored through the file manager
 * under a name made from its address and reports to _results, while RequestTexture starts none and
 * only waits for the asset, reporting to _answers. Most of this takes several frames, so tests
 * wait for results before they look at files. The last two tests cover the groups that decide
 * which files are still needed.
 */
#include "engine/net/http.h"
#include "framework/storage/remote_assets_gc_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/stored_data.h"
#include "storage_test.h"
#include "support/loopback_server.h"
#include "support/media.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Result = RemoteAssetsManager::ResultType;

class RemoteAssetsTest : public StorageTest {
 protected:
  static RemoteAssetsManager& Remote() { return *RemoteAssetsManager::Instance; }

  // The width is the number plus one, so that picture 0 is not empty and picture 39 can be known
  // by its width of 40. Calling this again with the same number gives the same address.
  std::string Picture(int number) { return _server.Serve(fmt::format("/{}.png", number), Png(number + 1)); }
  RemoteAssetsManager::OnFinish Note() {
    return {TheRun(), [this](Result result) { _results.push_back(result); }};
  }
  void WaitForResults(size_t count) {
    // Returns as soon as enough results are in. A test that wants to rule out further ones has to
    // step on and check the exact list.
    WaitUntil([&] { return _results.size() >= count; });
  }
  /// Notes the asset's name, or "failed".
  void Request(const std::string& url) {
    Remote().RequestTexture(url, {TheRun(), [this](const std::string& name) { _answers.push_back(name); }},
                            {TheRun(), [this] { _answers.push_back("failed"); }});
  }

  LoopbackServer _server;
  std::vector<Result> _results;
  std::vector<std::string> _answers;
};

TEST_F(RemoteAssetsTest, NamesAreAPrefixAndTheDigestOfTheAddress) {
  // The digest is MD5 in capital hex digits. Files are found again by these names, so another way
  // of forming them would leave stored ones unused.
  EXPECT_EQ(Remote().GetTextureNameForUrl("abc"), "RT_900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Remote().GetAudioClipNameForUrl("abc"), "RA_900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Remote().DownloadTextureIfNeeded("", Note()), "");
  Request("");
  EXPECT_EQ(ExpectError("url is null or empty!"), 2);
  EXPECT_THAT(_answers, ElementsAre("failed"));
  // For an empty address the download returns an empty name and does not call its callback,
  // whereas the request does report a failure.
  EXPECT_TRUE(_results.empty());
}

TEST_F(RemoteAssetsTest, FortyDownloadsRunTenAtATimeAndAFailingOneHoldsUpNone) {
  // With the replies held back, the downloads that have started stay open and can be counted.
  _server.Hold();
  // Goes first, so that the failing download takes one of the ten places. With the 39 pictures
  // below it makes forty.
  Remote().DownloadTextureIfNeeded(_server.GetUrl("/missing"), Note());
  for (int i = 1; i < 40; ++i) Remote().DownloadTextureIfNeeded(Picture(i), Note());
  WaitUntil([&] { return _server.GetRequests().size() >= 10; });
  // Gives an eleventh request the time to show up before the count is checked.
  Step(5);
  EXPECT_EQ(_server.GetRequests().size(), 10u);

  _server.Release();
  int mostAtOnce = 0;
  WaitUntil([&] {
    // Sampled each time the condition is tried, so that a moment with more than ten would be
    // noticed while the queue drains.
    mostAtOnce = std::max(mostAtOnce, Http::GetPendingCount());
    return _results.size() == 40;
  });
  EXPECT_EQ(mostAtOnce, 10);
  EXPECT_EQ(std::ranges::count(_results, Result::Success), 39);
  EXPECT_EQ(ExpectError("DownloadTexture: error["), 1);
  EXPECT_EQ(Files().TryLoadTexture(Remote().GetTextureNameForUrl(Picture(39)))->GetWidth(), 40);
}

TEST_F(RemoteAssetsTest, AHurriedDownloadIsTheNextToStart) {
  // All places but one are taken for good, so the rest take turns.
  const LoopbackServer::Reply stalling{.body = "never all", .manner = LoopbackServer::Manner::Stalls};
  for (int i = 0; i < 9; ++i) Remote().DownloadTextureIfNeeded(_server.Serve(fmt::format("/slow{}", i), stalling));
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) names.push_back(Remote().DownloadTextureIfNeeded(Picture(i), Note()));
  Remote().PutOnTopOfTheDownloadRequestsQueueIfInQueue(names[3]);
  WaitForResults(4);
  // The list is in the order of saving and thus of downloading. The first picture took the free
  // place at once, before the fourth was moved to the front, so the order is 0, 3, 1, 2.
  EXPECT_THAT(Files().GetFilesList(), ElementsAre(names[0], names[3], names[1], names[2]));
}

TEST_F(RemoteAssetsTest, AnAddressIsFetchedOnceAndWaitersGetItsName) {
  const std::string url = Picture(1);
  // Nothing is stored or on its way yet, so this fails at once instead of starting a download. The
  // same request further down comes while the download runs and gets the name.
  Request(url);
  const std::string name = Remote().DownloadTextureIfNeeded(url, Note(), /*isSharedAsset=*/true);
  Remote().DownloadTextureIfNeeded(url, Note(), true);
  Request(url);
  WaitUntil([&] { return _answers.size() == 2; });
  EXPECT_THAT(_answers, ElementsAre("failed", name));
  EXPECT_TRUE(Files().SharedTextureExists(name));
  EXPECT_FALSE(Files().TextureExists(name));

  Relaunch();
  Remote().DownloadTextureIfNeeded(url, Note(), true);
  // The second call was told at once that the download was in progress, ahead of the first one's
  // success. The third, after the relaunch, finds the stored file and succeeds without another
  // request to the server.
  EXPECT_THAT(_results, ElementsAre(Result::AlreadyInProgress, Result::Success, Result::Success));
  EXPECT_EQ(_server.GetRequests().size(), 1u);
}

TEST_F(RemoteAssetsTest, DiscardedDownloadsNeverCallBackAndFreeTheirPlaces) {
  // Twelve are more than the ten places, so the discard meets both running and waiting downloads,
  // as well as a waiter.
  for (int i = 0; i < 12; ++i) Remote().DownloadTextureIfNeeded(Picture(i), Note());
  Request(Picture(0));
  Remote().StopAndDiscardAllDownloads();
  const std::string name = Remote().DownloadAudioClipIfNeeded(_server.Serve("/song", MakeWav(1)), Note());
  // The one pending request is the song's: the discarded ones are off the network and no longer
  // take up places.
  EXPECT_EQ(Http::GetPendingCount(), 1);
  WaitForResults(1);
  // Leaves time for a late callback from the discarded downloads, which the exact list below would
  // show.
  Step(2);
  EXPECT_THAT(_results, ElementsAre(Result::Success));
  EXPECT_TRUE(_answers.empty());
  EXPECT_TRUE(Files().AudioClipExists(name));
}

TEST_F(RemoteAssetsTest, ADownloadThatCannotBeSavedFails) {
  const std::string song = _server.Serve("/song", MakeWav(1));
  // A folder stands where each file would go.
  Disk().Subfolder(Remote().DownloadTextureIfNeeded(Picture(1), Note()) + ".png").Create();
  // The call returns the name at once, before the file is written, which leaves time to put a
  // folder in its way. Shared files go to "SharedFiles".
  Disk().Subfolder("SharedFiles/" + Remote().DownloadTextureIfNeeded(Picture(2), Note(), true) + ".png").Create();
  Disk().Subfolder(Remote().DownloadAudioClipIfNeeded(song, Note()) + ".mp3").Create();
  WaitForResults(3);
  EXPECT_THAT(_results, ::testing::Each(Result::Failure));
  EXPECT_EQ(ExpectError("Failed! path["), 3);
}

TEST_F(RemoteAssetsTest, NeitherALocalFileNorAnErrorPageIsTakenForADownload) {
  Files().SaveTexture("photo", Png(1), false);
  const std::string page = _server.Serve("/page", "<html>Please sign in</html>");
  // The photo does exist, so the first two are refused for being local and not for being missing.
  // The page arrives like any other reply but holds neither a picture nor a sound.
  for (const std::string& url : {Disk().PathOf("photo.png"), "file://" + Disk().PathOf("photo.png"), page}) {
    Remote().DownloadTextureIfNeeded(url, Note());
  }
  Remote().DownloadAudioClipIfNeeded(page, Note());
  WaitForResults(4);
  EXPECT_THAT(_results, ::testing::Each(Result::Failure));
  EXPECT_EQ(ExpectError("error["), 4);
  EXPECT_THAT(Disk().ListFiles(), ::testing::Contains("photo.png"));
  EXPECT_THAT(Disk().ListFiles(), ::testing::Each(::testing::Not(::testing::StartsWith("RT_"))));
  EXPECT_THAT(Disk().ListFiles(), ::testing::Each(::testing::Not(::testing::StartsWith("RA_"))));
}

TEST_F(RemoteAssetsTest, AFileGoesWhenTheLastGroupDropsIt) {
  using namespace RemoteAssetsGCManager;
  Files().SaveSharedTexture("both", Png(1), false);
  Files().SaveSharedTexture("one", Png(1), false);
  Files().SaveAudioClip("song", MakeWav(1));
  SetRequiredTextures("Feed", {"one", "both"}, true);
  SetRequiredTextures("Library", {"both"}, true);
  // The groups are stored, so that after a relaunch it is still known who needs what.
  EXPECT_EQ(Disk().Read(Utils::GetKeyForEnvironment("MivoCore_RemoteAssetsGC_Data")),
            R"({"_items":[{"key":"Feed","assetsNames":["one","both"]},{"key":"Library","assetsNames":["both"]}]})");

  Relaunch();
  // "Feed" gives up both files. "one" has no other group and is deleted, while "both" is still
  // held by "Library".
  SetRequiredTextures("Feed", {}, true);
  SetRequiredTextures("Library", {"both"}, true);
  EXPECT_FALSE(Files().SharedTextureExists("one"));
  EXPECT_TRUE(Files().SharedTextureExists("both"));

  SetRequiredAduioClips("AF_Feed", {"song"});
  SetRequiredAduioClips("AF_Feed", {"other"});
  EXPECT_FALSE(Files().AudioClipExists("song"));
}

TEST_F(RemoteAssetsTest, ACollectedFileIsNoLongerHandedToWaiters) {
  const std::string name = Remote().DownloadTextureIfNeeded(Picture(1), Note());
  // A group may name a file that is still being downloaded. The file then stays until the group
  // drops it.
  RemoteAssetsGCManager::SetRequiredTextures("Hub", {name}, false);
  WaitForResults(1);
  Request(Picture(1));
  RemoteAssetsGCManager::SetRequiredTextures("Hub", {}, false);
  // The name given out a moment ago must not be remembered, since the file behind it is now gone.
  Request(Picture(1));
  EXPECT_THAT(_answers, ElementsAre(name, "failed"));
  EXPECT_FALSE(Files().TextureExists(name));
}

}  // namespace
}  // namespace mivo
