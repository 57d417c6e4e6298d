/*
 * Runs a library screen against a local server to check when its pictures load, when their
 * textures are let go and what still holds them. The fixture serves both list pictures at launch,
 * so a test starts with the near one already due to load. Tests then scroll the list or advance
 * the clock, and compare the screen's usage count for a texture name with what the images show. A
 * second, static count covers uses outside the screen and also keeps a texture in memory.
 */
#include <nlohmann/json.hpp>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/sprite_image.h"
#include "features/library/screen/library_manager.h"
#include "features/library/screen/library_texture_component.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/storage/storage_test.h"
#include "support/loopback_server.h"

namespace mivo {
namespace {

/// A bare library screen, without a catalogue: a list whose visible area is where pictures load, with two pictures
/// in it, and two loose images.
class LibraryTexturesTest : public StorageTest {
 protected:
  // The open flag is static, so it is set by hand for a screen that is spawned directly, and
  // TearDown clears it again before the next test.
  void OnLaunched() override {
    StorageTest::OnLaunched();
    *LibraryManager::IsSceneOpen = true;
    // The list shows 400 units of a content 2000 high. Near, at -100, lies inside that area from
    // the start, while Far, at -1500, stays well below it until the content is moved.
    Spawn(R"({"name": "Screen", "canvas": {},
      "components": {"LibraryManager": {"_canvas": ".", "_scrollRect": "List"}},
      "children": [
        {"name": "List", "rect": [600, 400], "mask": {}, "scroll": {"content": "Content"},
         "children": [{"name": "Content", "rect": {"anchor": "top-bar", "height": 2000}, "children": [
           {"name": "Near", "from": "MivoCore/AF/Library/Prefabs/Picture", "rect": {"anchor": "top", "size": [200, 150], "position": [0, -100]}},
           {"name": "Far", "from": "MivoCore/AF/Library/Prefabs/Picture", "rect": {"anchor": "top", "size": [200, 150], "position": [0, -1500]}}]}]},
        {"name": "A", "rect": [100, 100], "components": {"RawImage": {}}},
        {"name": "B", "rect": [100, 100], "image": {}}]})");
    _screen = Find<LibraryManager>("Screen");
    _near = Find<LibraryTextureComponent>("Near");
    _far = Find<LibraryTextureComponent>("Far");
    _near->SetTexture(_server.Serve("/near.png", Png(3)));
    _far->SetTexture(_server.Serve("/far.png", Png(4)));
  }

  void TearDown() override {
    *LibraryManager::IsSceneOpen = false;
    StorageTest::TearDown();
  }

  // Returns the texture name at once, before the download ends, so a test can ask for its usage
  // count later. Success or failure arrives through the callback.
  std::string Assign(const char* image, const std::string& url) {
    return _screen->AssignTextureToImage(Find<Graphic>(image), url,
                                         {TheRun(), [this](bool isSuccess) { _results.push_back(isSuccess); }});
  }
  // The extra frame lets the screen react to the new position before the test goes on.
  void ScrollTo(float y) {
    _screen->ScrollRect()->GetContent().SetAnchoredY(y);
    Step();
  }
  // False also when the picture's image is missing or is not a SpriteImage.
  static bool Shows(const LibraryTextureComponent& picture) {
    const Ref<SpriteImage> image = picture.GetImage().As<SpriteImage>();
    return image && image->GetSprite();
  }

  LoopbackServer _server;
  Ref<LibraryManager> _screen;
  Ref<LibraryTextureComponent> _near;
  Ref<LibraryTextureComponent> _far;
  // One entry for each finished Assign, in order of completion, so its size tells how many have
  // been answered.
  std::vector<bool> _results;
};

TEST_F(LibraryTexturesTest, OnlyPicturesInTheVisibleAreaLoadOnceTheScreenIsBuilt) {
  WaitUntil([&] { return Shows(*_near); });
  Advance(0.4s);
  EXPECT_FLOAT_EQ(_near->GetAlpha(), 1) << "faded in";
  EXPECT_FALSE(_far->DidLoadTexture());
  // A single request shows that the far picture was not even asked for, rather than just not
  // displayed yet.
  EXPECT_EQ(_server.GetRequests().size(), 1u);

  // Moves the visible area to 1400 through 1800, which takes in Far at 1500 and leaves Near
  // behind.
  ScrollTo(1400);
  WaitUntil([&] { return Shows(*_far); });
  EXPECT_EQ(_screen->GetTextureUsageCount(_far->GetTextureName()), 1);
}

TEST_F(LibraryTexturesTest, APictureHiddenForTwoSecondsIsReleasedAndShowsAgainWhenScrolledBack) {
  WaitUntil([&] { return Shows(*_near); });
  const std::string name = _near->GetTextureName();

  ScrollTo(1400);
  Advance(1.5s);
  ScrollTo(0);
  // By now 2.5 seconds have passed since the picture was first hidden, but only 1.5 of them out of
  // view. A countdown that went on after the return would have released it.
  Advance(1s);
  EXPECT_TRUE(Shows(*_near)) << "back within two seconds, it kept its texture";
  EXPECT_EQ(_screen->GetTextureUsageCount(name), 1);

  // The second hiding counts from zero: 1.9 seconds keep the texture and 2.1 release it. Had the
  // earlier 1.5 seconds been carried over, it would be gone after another 0.5.
  ScrollTo(1400);
  Advance(1.9s);
  EXPECT_TRUE(Shows(*_near));
  Advance(0.2s);
  EXPECT_FALSE(Shows(*_near));
  EXPECT_FALSE(_near->DidLoadTexture());
  EXPECT_EQ(_screen->GetTextureUsageCount(name), 0);

  ScrollTo(0);
  WaitUntil([&] { return Shows(*_near); });
  EXPECT_EQ(_screen->GetTextureUsageCount(name), 1);
  // The far picture's own download may still be on its way to the server, so only the near one's are counted.
  EXPECT_EQ(std::ranges::count(_server.GetRequests(), "/near.png", &LoopbackServer::Request::path), 1)
      << "the second time it comes from the disk";
}

TEST_F(LibraryTexturesTest, ASecondAddressReplacesTheFirstPicture) {
  WaitUntil([&] { return Shows(*_near); });
  const std::string first = _near->GetTextureName();
  _near->SetTexture(_server.Serve("/other.png", Png(9)));
  // The old sprite may still be up, so Shows alone could be true at once. The changed name makes
  // the wait last until the second picture is there.
  WaitUntil([&] { return _near->GetTextureName() != first && Shows(*_near); });
  EXPECT_EQ(_screen->GetTextureUsageCount(first), 0);
  EXPECT_EQ(_near->GetImage().As<SpriteImage>()->GetSprite()->GetTexture()->GetWidth(), 9);
}

TEST_F(LibraryTexturesTest, ATextureStaysWhileAnImageOrACountOutsideTheScreenHoldsIt) {
  const std::string url = _server.Serve("/banner.png", Png(5));
  const std::string name = Assign("A", url);
  // The same address on a second image adds to the same name, hence a count of 2 below.
  Assign("B", url);
  WaitUntil([&] { return _results.size() == 2; });
  EXPECT_EQ(_results, (std::vector<bool>{true, true}));
  EXPECT_EQ(_screen->GetTextureUsageCount(name), 2);
  // Kept for comparison: getting this same texture back later shows that it stayed in memory and
  // was not read anew.
  const Shared<Texture> shown = Find<RawImage>("A")->GetTexture();

  _screen->RemoveTextureUsageForImage(name, Find<Graphic>("A"));
  EXPECT_EQ(_screen->GetTextureUsageCount(name), 1);
  EXPECT_TRUE(Find<RawImage>("A")->GetTexture()) << "an image keeps its picture while another shows it";
  EXPECT_EQ(Files().TryLoadSharedTexture(name), shown) << "still in memory";

  // The hub's banner shows it as well, so the screen's cleanup leaves it.
  LibraryManager::IncrementTextureOutsideOfSceneRefCount(name);
  // B was the last image on the screen to use the name, so its sprite goes, but the outside count
  // of 1 still keeps the texture loaded.
  _screen->RemoveTextureUsageForImage(name, Find<Graphic>("B"));
  EXPECT_FALSE(Find<SpriteImage>("B")->GetSprite());
  EXPECT_EQ(Files().TryLoadSharedTexture(name), shown);

  LibraryManager::DecrementTextureOutsideOfSceneRefCount(name);
  // Both counts are zero here, and the call still removes nothing because a screen exists.
  LibraryManager::RemoveOutsideTextureFromMemoryIfNeeded(name);
  EXPECT_EQ(Files().TryLoadSharedTexture(name), shown) << "not while a screen is up";
}

TEST_F(LibraryTexturesTest, CountsOutsideTheScreenAddUpAndAnUnknownNameChangesNothing) {
  // Taking from a name that was never counted leaves 0, not -1.
  LibraryManager::DecrementTextureOutsideOfSceneRefCount("nobody");
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount("nobody"), 0);
  LibraryManager::IncrementTextureOutsideOfSceneRefCount("banner");
  LibraryManager::IncrementTextureOutsideOfSceneRefCount("banner");
  LibraryManager::DecrementTextureOutsideOfSceneRefCount("banner");
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount("banner"), 1);
  LibraryManager::DecrementTextureOutsideOfSceneRefCount("banner");
  EXPECT_EQ(LibraryManager::GetTextureOutsideOfSceneRefCount("banner"), 0);

  // An empty name is refused with an error by both calls, which makes the two counted below.
  LibraryManager::IncrementTextureOutsideOfSceneRefCount("");
  _screen->RemoveTextureUsageForImage("", Find<Graphic>("A"));
  EXPECT_EQ(ExpectError("textureName is null or empty!"), 2);
}

TEST_F(LibraryTexturesTest, AMissingPictureLeavesTheImageEmpty) {
  Assign("A", _server.GetUrl("/gone.png"));
  WaitUntil([&] { return !_results.empty(); });
  EXPECT_FALSE(_results.front());
  ExpectError("Failed to get texture!");
  // Takes whatever else the failed download logged, as only the one message matters here.
  TakeErrors();
  EXPECT_FALSE(Find<RawImage>("A")->GetTexture());
}

}  // namespace
}  // namespace mivo
