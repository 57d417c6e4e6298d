/*
 * Checks the components that put a remote picture or a video clip on an image, with one banner or
 * one trailer spawned under a canvas for each test. Every load is given a callback that appends
 * its outcome to the fixture's list. Tests wait for that list to grow, or check that it does not,
 * and then look at the image, its alpha, the loading indicator and the logged errors. Where timing
 * matters, the local server holds its answer back until the test releases it.
 */
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite_image.h"
#include "engine/video/video_clip.h"
#include "engine/video/video_player.h"
#include "features/media/texture_component.h"
#include "features/media/video_component.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/storage/storage_test.h"
#include "support/loopback_server.h"
#include "support/media.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

/// A banner with a picture from the server and a loading indicator.
class RemoteMediaTextureTest : public StorageTest {
 protected:
  void OnLaunched() override {
    StorageTest::OnLaunched();
    SceneObject& canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    _banner = Spawn(R"({"name": "Banner", "rect": [400, 200], "image": {},
      "components": {"TextureComponent": {"_image": ".", "_textureLoading": "Loading"}},
      "children": [{"name": "Loading", "active": false, "rect": "stretch",
                    "components": {"TextureLoading": {"_shine": "Shine"}},
                    "children": [{"name": "Shine", "rect": [40, 200]}]}]})",
                    {.parent = canvas})
                  .GetComponent<TextureComponent>();
    Step();
  }

  // Every callback made here writes to the same list, so the entries tell how loads ended but not
  // which load each belongs to.
  TextureComponent::OnFinish Note() {
    return {TheRun(), [this](bool isSuccess) { _results.push_back(isSuccess); }};
  }
  // The width identifies the picture, as Png(7) comes out 7 wide. Call it only once a sprite is
  // shown, since nothing here checks for null.
  int WidthShown() const { return _banner->GetTextureImage()->GetSprite()->GetTexture()->GetWidth(); }
  bool IsLoadingShown() const { return Find("Canvas/Banner/Loading")->IsActiveSelf(); }

  LoopbackServer _server;
  Ref<TextureComponent> _banner;
  std::vector<bool> _results;
};

TEST_F(RemoteMediaTextureTest, APictureComesOnceForTwoLoadsAndFadesIn) {
  EXPECT_FLOAT_EQ(_banner->GetAlpha(), 0) << "an empty image waits unseen";
  const std::string url = _server.Serve("/banner.png", Png(7));
  _banner->LoadTexture(url, 0.3f, Note());
  // Starts while the first load of the same address is still under way. Both callbacks are
  // answered, yet the server sees one request.
  _banner->LoadTexture(url, 0.3f, Note());
  WaitUntil([&] { return _results.size() == 2; });
  EXPECT_THAT(_results, ElementsAre(true, true));
  EXPECT_EQ(_server.GetRequests().size(), 1u);
  EXPECT_EQ(WidthShown(), 7);
  EXPECT_EQ(_banner->GetTextureName(), RemoteAssetsManager::Instance->GetTextureNameForUrl(url));
  // Slightly longer than the 0.3 second fade, so the alpha has reached its end.
  Advance(0.35s);
  EXPECT_FLOAT_EQ(_banner->GetAlpha(), 1);
  EXPECT_TRUE(Files().SharedTextureExists(_banner->GetTextureName())) << "shared with the maker's other apps";
}

TEST_F(RemoteMediaTextureTest, TheIndicatorShowsOnlyForAPictureThatIsSlowToCome) {
  const std::string url = _server.Serve("/slow.png", Png(3));
  // With the answer held back, the test alone decides how long the load takes.
  _server.Hold();
  _banner->LoadTexture(url, 0, Note());
  // The indicator is still hidden after 0.05 seconds and visible after 0.15, so its delay lies
  // between the two.
  Advance(0.05s);
  EXPECT_FALSE(IsLoadingShown());
  Advance(0.1s);
  EXPECT_TRUE(IsLoadingShown());
  _server.Release();
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_FALSE(IsLoadingShown());
  EXPECT_FLOAT_EQ(_banner->GetAlpha(), 1);

  // Now it is on the disk.
  _banner->LoadTexture(url, 0, Note());
  // Looks at every frame up to the result, because a brief flash of the indicator would be missed
  // by checking only at the end. If no result comes within 20 frames, the check after the loop
  // fails.
  for (int frame = 0; frame < 20 && _results.size() < 2; ++frame) {
    Step();
    EXPECT_FALSE(IsLoadingShown());
  }
  EXPECT_THAT(_results, ElementsAre(true, true));
}

TEST_F(RemoteMediaTextureTest, AMissingPictureKeepsWhatTheImageShowedAndAnEmptyAddressTellsNothing) {
  const std::string good = _server.Serve("/good.png", Png(5));
  _banner->LoadTexture(good, 0, Note());
  WaitUntil([&] { return !_results.empty(); });

  _banner->LoadTexture(_server.GetUrl("/gone.png"), 0, Note());
  WaitUntil([&] { return _results.size() == 2; });
  EXPECT_FALSE(_results.back());
  EXPECT_EQ(ExpectError("Failed to get texture!"), 1);
  EXPECT_EQ(ExpectError("AssignTextureToImage Error info: textureUrl[" + _server.GetUrl("/gone.png") + "]"), 1);
  TakeErrors();
  // Still the 5 wide picture from the first load: the failure neither cleared nor hid it.
  EXPECT_EQ(WidthShown(), 5);
  EXPECT_FLOAT_EQ(_banner->GetAlpha(), 1);

  // Unlike a failed download, an empty address logs an error without calling back, so the list
  // stays at two entries.
  _banner->LoadTexture("", 0, Note());
  ExpectError("textureUrl is null or empty!");
  Step(5);
  EXPECT_EQ(_results.size(), 2u);
}

TEST_F(RemoteMediaTextureTest, ABannerDestroyedWhileItsPictureComesHearsNothing) {
  _server.Hold();
  _banner->LoadTexture(_server.Serve("/late.png", Png(4)), 0.3f, Note());
  Step();
  // The list belongs to the fixture and outlives the banner, so a late callback would still be
  // noticed.
  _banner->GetObject().Destroy();
  _server.Release();
  // The answer has to arrive before the last frames run, or an empty list would prove nothing.
  WaitForNetwork();
  Step(5);
  EXPECT_TRUE(_results.empty());
}

// A trailer whose RawImage, player and video component share one object, with a generated clip
// added as a file before it is spawned.
class RemoteMediaVideoTest : public StorageTest {
 protected:
  void OnLaunched() override {
    StorageTest::OnLaunched();
    AddFile("videos/test/Trailer.mp4", MakeTestVideo(1));
    SceneObject& canvas = Spawn(R"({"name": "Canvas", "canvas": {}})");
    _video = Spawn(R"({"name": "Trailer", "rect": [400, 200], "components": {
        "RawImage": {}, "VideoPlayer": {}, "VideoComponent": {"_videoImage": ".", "_videoPlayer": "."}}})",
                   {.parent = canvas})
                 .GetComponent<VideoComponent>();
  }

  VideoComponent::OnFinish Note() {
    return {TheRun(), [this](bool isSuccess) { _results.push_back(isSuccess); }};
  }

  Ref<VideoComponent> _video;
  std::vector<bool> _results;
};

TEST_F(RemoteMediaVideoTest, AClipIsPreparedOnceAndShownAndASecondCallMeanwhileIsIgnored) {
  // The resource name leaves out the videos folder and the extension of the file added at launch.
  const Shared<VideoClip> clip = Resources::Load<VideoClip>("test/Trailer");
  _video->SetVideo(clip, true, Note());
  // Comes before the first call has finished and passes false where that one passed true. One
  // result and a playing video show that the first call's arguments stand.
  _video->SetVideo(clip, false, Note());
  Advance(0.2s);
  EXPECT_THAT(_results, ElementsAre(true));
  EXPECT_TRUE(_video->GetMyVideoPlayer()->IsPlaying());
  EXPECT_EQ(Find<RawImage>("Canvas/Trailer")->GetTexture(), _video->GetMyVideoPlayer()->GetTexture());
  EXPECT_THAT(VideoComponent::List, ElementsAre(_video));
}

TEST_F(RemoteMediaVideoTest, OnlyAWebAddressIsFetchedAndAFailureIsToldOnce) {
  _video->SetVideo("file:///etc/passwd", true, Note());
  // Refused within the call itself, as the result is there before any frame has passed.
  EXPECT_THAT(_results, ElementsAre(false));
  ExpectError("Not a web address!");

  LoopbackServer server;
  // The download itself can succeed here, but the content is plain text and not a video, so the
  // failure comes later than for a refused address.
  _video->SetVideo(server.Serve("/broken.mp4", "broken"), true, Note());
  WaitUntil([&] { return _results.size() == 2; });
  // Further frames give a second report of the same failure time to show up.
  Step(5);
  EXPECT_THAT(_results, ElementsAre(false, false));
  TakeErrors();

  _video->SetVideo("", true, Note());
  _video->SetVideo(Shared<VideoClip>(), true, Note());
  EXPECT_EQ(ExpectError("videoUrl is null or empty!"), 1);
  EXPECT_EQ(ExpectError("videoClip is null!"), 1);
  // An empty address and a null clip are logged but not reported to the callback, so the count
  // stays at 2.
  EXPECT_EQ(_results.size(), 2u);

  const Ref<VideoComponent> withoutPlayer =
      Spawn(R"({"rect": [400, 200], "components": {"RawImage": {}, "VideoComponent": {"_videoImage": "."}}})")
          .GetComponent<VideoComponent>();
  // A missing player, in contrast, is both logged and reported, which adds the third false.
  withoutPlayer->SetVideo(Resources::Load<VideoClip>("test/Trailer"), true, Note());
  EXPECT_EQ(ExpectError("videoPlayer is null!"), 1);
  EXPECT_THAT(_results, ElementsAre(false, false, false));
}

}  // namespace
}  // namespace mivo
