#include "engine/render/sprite_cache.h"

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/render/render_device.h"
#include "engine/render/surface.h"
#include "support/app_test.h"
#include "support/blank_render_device.h"

namespace engine {
namespace {

class SpriteCacheTest : public testing::Test {
 protected:
  /// Sprites of 40 by 40 texels side by side, each of which takes a block of 42 by 42 in the cache.
  const Texture& Sprite(int index) {
    while (static_cast<int>(_sprites.size()) <= index) {
      const int i = static_cast<int>(_sprites.size());
      _sprites.push_back(
          std::make_unique<Texture>(_page, PixelRect{8 + i % 16 * 50, 8 + i / 16 * 50, 40, 40}, Vector2Int(40), false));
    }
    return *_sprites[index];
  }

  std::shared_ptr<Surface> _page = std::make_shared<Surface>("atlas/toys.0.png", Vector2Int(1024));
  std::vector<std::unique_ptr<Texture>> _sprites;
};

TEST_F(SpriteCacheTest, WhatIsPlacedAheadIsCopiedOnceAndTheViewsFindItThere) {
  SpriteCache cache(512);
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  cache.PlaceAhead(Sprite(0), {0, 0}, ahead);
  cache.PlaceAhead(Sprite(0), {0, 0}, ahead);
  cache.PlaceAhead(Sprite(0), {1, 1}, ahead);
  ASSERT_EQ(ahead.copies.size(), 2u);
  EXPECT_EQ(ahead.copies[0].page, _page.get());
  EXPECT_EQ(ahead.copies[0].block.width, 42);
  EXPECT_EQ(ahead.copies[1].level, 1);
  EXPECT_EQ(ahead.copies[1].block.width, 22);
  EXPECT_EQ(ahead.texels, 42 * 42 + 22 * 22);
  EXPECT_FALSE(ahead.isCut);
  EXPECT_TRUE(ahead.withoutRoom[0].empty() && ahead.withoutRoom[1].empty());

  cache.Begin();
  const std::optional<Texture::Region> placed = cache.Place(Sprite(0), {0, 0});
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->surface, ahead.copies[0].destination);
  EXPECT_TRUE(cache.GetCopies().empty());
  cache.Place(Sprite(1), {0, 0});
  EXPECT_EQ(cache.GetCopies().size(), 1u);
}

// A sprite that grows a little across the line between two levels would otherwise be copied again from a finer level
// of its page, which the device must then make and upload.
TEST_F(SpriteCacheTest, ABlockIsKeptAtAnyLevelThatItIsNotEnlargedAtAndANewOneGetsTheLevelWanted) {
  SpriteCache cache(512);
  const std::optional<Texture::Region> coarse = cache.Place(Sprite(0), {1, 1});
  ASSERT_TRUE(coarse);
  cache.Begin();
  const std::optional<Texture::Region> grown = cache.Place(Sprite(0), {0, 1});
  ASSERT_TRUE(grown);
  EXPECT_EQ(grown->uv, coarse->uv);
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  cache.PlaceAhead(Sprite(0), {0, 1}, ahead);
  EXPECT_TRUE(cache.GetCopies().empty() && ahead.copies.empty());
  EXPECT_EQ(cache.FindLevel(Sprite(0), {0, 1}), 1);

  cache.Place(Sprite(0), {0, 0});
  cache.Place(Sprite(1), {0, 1});
  cache.PlaceAhead(Sprite(2), {0, 1}, ahead);
  ASSERT_EQ(cache.GetCopies().size(), 2u);
  ASSERT_EQ(ahead.copies.size(), 1u);
  EXPECT_EQ(cache.GetCopies()[0].level, 0) << "enlarged at the level held";
  EXPECT_EQ(cache.GetCopies()[1].level, 0) << "first seen";
  EXPECT_EQ(ahead.copies[0].level, 0) << "first seen";
  EXPECT_EQ(cache.FindLevel(Sprite(0), {0, 1}), 0) << "the finer of two held";
}

TEST_F(SpriteCacheTest, PicturesOfOneSizeShareAPageWithTheirEdgeAroundEachWhileTheyLast) {
  SpriteCache cache;
  const auto picture = [](Vector2Int size = {100, 50}) { return std::make_shared<Surface>(Image(size)); };
  std::vector<std::shared_ptr<Surface>> pictures;
  for (int i = 0; i < 6; ++i) pictures.push_back(picture());
  EXPECT_FALSE(cache.PlacePicture(*pictures[0])) << "alone of its size, it would leave a page mostly empty";
  EXPECT_FALSE(cache.PlacePicture(*pictures[0]));
  std::vector<Texture::Region> places;
  for (int i : {1, 0, 2, 3}) places.push_back(cache.PlacePicture(*pictures[i]).value());
  EXPECT_EQ(places[3].surface, places[0].surface) << "four to a page";
  EXPECT_FALSE(cache.PlacePicture(*pictures[4])) << "the first for a new page";
  for (int i : {5, 4}) places.push_back(cache.PlacePicture(*pictures[i]).value());
  EXPECT_NE(places[4].surface, places[0].surface);
  EXPECT_EQ(places[5].surface, places[4].surface);
  ASSERT_EQ(places[0].surface->GetSize(), Vector2Int(204, 104));
  ASSERT_EQ(cache.GetCopies().size(), 6u);
  const SpriteCache::Copy& second = cache.GetCopies()[1];
  EXPECT_EQ(second.page, pictures[0].get());
  EXPECT_EQ(second.block, (PixelRect{-1, -1, 102, 52})) << "a texel beyond each side, which repeats the edge";
  EXPECT_EQ(second.destination, places[0].surface);
  EXPECT_EQ(second.corner, Vector2Int(102, 0));
  EXPECT_FLOAT_EQ(places[1].uv.x * 204, 103);
  EXPECT_FLOAT_EQ(places[1].uv.width * 204, 100);
  EXPECT_FLOAT_EQ(places[2].uv.y * 104, 53);

  cache.Begin();
  cache.Clear();
  EXPECT_EQ(cache.PlacePicture(*pictures[0])->uv, places[1].uv) << "placed already, whatever the scene";
  EXPECT_TRUE(cache.GetCopies().empty());
  const std::shared_ptr<Surface> tall = picture({50, 100}), tallToo = picture({50, 100});
  cache.PlacePicture(*tall);
  EXPECT_NE(cache.PlacePicture(*tallToo)->surface, places[0].surface) << "another size";
  EXPECT_FALSE(cache.PlacePicture(*picture({700, 700}))) << "too large";

  // The place of one that is gone serves the next, which is copied there, and a page whose pictures are all gone is
  // let go.
  pictures[0].reset();
  cache.Begin();
  const std::shared_ptr<Surface> next = picture();
  EXPECT_EQ(cache.PlacePicture(*next)->uv, places[1].uv);
  ASSERT_EQ(cache.GetCopies().size(), 1u);
  EXPECT_EQ(cache.GetCopies()[0].page, next.get());
  const std::weak_ptr<Surface> secondPage = places[4].surface->shared_from_this();
  pictures[4].reset();
  pictures[5].reset();
  for (int views = 0; views < 60; ++views) cache.Begin();
  EXPECT_TRUE(secondPage.expired());
  EXPECT_EQ(cache.PlacePicture(*pictures[1])->surface, places[0].surface);
}

TEST_F(SpriteCacheTest, PlacingAheadStopsAtItsTimeAndLeavesRoomForWhatComesLater) {
  SpriteCache cache(192);
  SpriteCache::Ahead brief{.mostTexels = 1000};
  for (int i = 0; i < 3; ++i) cache.PlaceAhead(Sprite(i), {0, 0}, brief);
  EXPECT_EQ(brief.copies.size(), 1u);
  EXPECT_TRUE(brief.isCut);

  // Three shelves of four fill the three quarters of the rows that it may take.
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  for (int i = 0; i < 20; ++i) cache.PlaceAhead(Sprite(i), {0, 0}, ahead);
  EXPECT_EQ(ahead.copies.size(), 11u);
  EXPECT_FALSE(ahead.withoutRoom[0].empty());

  cache.Begin();
  EXPECT_TRUE(cache.Place(Sprite(12), {0, 0}));
  EXPECT_TRUE(cache.Place(Sprite(13), {0, 0}));
}

TEST_F(SpriteCacheTest, ASpriteWithoutRoomAheadIsPassedOverAndSmallerOnesAfterItStillFit) {
  SpriteCache cache(256);
  // Once two shelves of 48 rows stand, its shelf of 112 would end beyond the 192 that may be filled ahead.
  const Texture large(_page, PixelRect{8, 600, 100, 100}, Vector2Int(100), false);
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  for (int i = 0; i < 7; ++i) cache.PlaceAhead(Sprite(i), {0, 0}, ahead);
  cache.PlaceAhead(large, {0, 0}, ahead);
  EXPECT_TRUE(ahead.withoutRoom[0].contains(&large));
  for (int i = 7; i < 13; ++i) cache.PlaceAhead(Sprite(i), {0, 0}, ahead);
  cache.PlaceAhead(large, {0, 0}, ahead);
  EXPECT_EQ(ahead.copies.size(), 13u);
  EXPECT_FALSE(ahead.isCut);

  // It is copied when it is first drawn, into the rows left behind.
  cache.Begin();
  EXPECT_TRUE(cache.Place(large, {0, 0}));
}

TEST_F(SpriteCacheTest, WhatIsPlacedAheadKeepsOutOfTheQuarterLeftBehindEvenOnAShelfThatReachesIt) {
  SpriteCache cache(192);
  // Shelves of 48 rows, four blocks each: the fourth shelf lies in the last quarter.
  for (int i = 0; i < 13; ++i) ASSERT_TRUE(cache.Place(Sprite(i), {0, 0}));
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  cache.PlaceAhead(Sprite(13), {0, 0}, ahead);
  EXPECT_TRUE(ahead.copies.empty());
  EXPECT_TRUE(ahead.withoutRoom[0].contains(&Sprite(13)));
  EXPECT_TRUE(cache.Place(Sprite(13), {0, 0}));
}

// As in a pan: the first eight sprites have gone out of sight and four new ones have come on show, which find no room.
TEST_F(SpriteCacheTest, ACacheThatRanFullStartsAfreshAShelfAtATimeAndWhatIsOnShowKeepsItsPlace) {
  // Four shelves of four blocks.
  SpriteCache cache(192);
  std::vector<Rect> first;
  for (int i = 0; i < 16; ++i) first.push_back(cache.Place(Sprite(i), {0, 0}).value().uv);
  const auto showPannedOn = [&] {
    cache.Begin();
    for (int i = 8; i < 20; ++i) cache.Place(Sprite(i), {0, 0});
    return cache.GetCopies().size();
  };
  const auto keepsItsPlaces = [&] {
    for (int i = 8; i < 16; ++i) {
      if (cache.Place(Sprite(i), {0, 0}).value().uv != first[i]) return false;
    }
    return true;
  };
  // It starts afresh at the 120th view after it ran full, and the new ones wait a view for the rows of the first shelf.
  for (int view = 0; view < 120; ++view) ASSERT_EQ(showPannedOn(), 0u);
  EXPECT_FALSE(cache.Place(Sprite(16), {0, 0}));
  EXPECT_EQ(showPannedOn(), 4u);
  EXPECT_TRUE(keepsItsPlaces());
  EXPECT_EQ(cache.Place(Sprite(16), {0, 0}).value().uv.y, first[0].y);

  // One that comes back takes the rows of the next shelf that is out of sight.
  EXPECT_EQ(showPannedOn(), 0u);
  EXPECT_FALSE(cache.Place(Sprite(0), {0, 0}));
  EXPECT_EQ(showPannedOn(), 0u);
  EXPECT_EQ(cache.Place(Sprite(0), {0, 0}).value().uv.y, first[4].y);
  EXPECT_EQ(cache.GetCopies().size(), 1u);
  EXPECT_TRUE(keepsItsPlaces());
}

TEST_F(SpriteCacheTest, StartingAfreshATallShelfGoesBelowTheShelvesOnShowAndTakesOnlyRowsOutOfSight) {
  // Four shelves of four blocks of 48 rows each, then one that needs a shelf of 96.
  SpriteCache cache(192);
  std::vector<Rect> first;
  for (int i = 0; i < 16; ++i) first.push_back(cache.Place(Sprite(i), {0, 0}).value().uv);
  const Texture tall(_page, PixelRect{8, 600, 40, 90}, Vector2Int(40, 90), false);
  // The first and the last shelves stay on show.
  const auto show = [&] {
    cache.Begin();
    for (const int i : {0, 1, 2, 3, 12, 13}) cache.Place(Sprite(i), {0, 0});
    cache.Place(tall, {0, 0});
    return cache.GetCopies().size();
  };
  for (int view = 0; view < 120; ++view) ASSERT_EQ(show(), 0u);
  // The rows of the second and third shelves are given up before the next view, and the tall one is copied there.
  EXPECT_EQ(show(), 1u);
  EXPECT_EQ(cache.Place(tall, {0, 0}).value().uv.y, first[4].y);
  for (const int i : {0, 1, 2, 3, 12, 13}) EXPECT_EQ(cache.Place(Sprite(i), {0, 0}).value().uv, first[i]) << i;
  EXPECT_EQ(show(), 0u);
  EXPECT_FALSE(cache.FindLevel(Sprite(5), {0, 0}));
  EXPECT_TRUE(cache.FindLevel(Sprite(15), {0, 0}));

  // With no rows out of sight it is drawn from its page, and what is on show keeps its place.
  SpriteCache full(192);
  for (int i = 0; i < 16; ++i) full.Place(Sprite(i), {0, 0});
  for (int view = 0; view < 125; ++view) {
    full.Begin();
    for (int i = 0; i < 16; ++i) full.Place(Sprite(i), {0, 0});
    EXPECT_FALSE(full.Place(tall, {0, 0}));
    ASSERT_EQ(full.GetCopies().size(), 0u) << view;
  }
}

/// Counts the copies that it is asked to make ahead.
class AheadCountingDevice : public testing_support::BlankRenderDevice {
 public:
  void MakeReady(const SpriteCache::Ahead& ahead) override {
    copies += ahead.copies.size();
    for (const Surface* surface : ahead.surfaces) takenUp.push_back(surface->GetSize());
  }

  size_t copies = 0;
  std::vector<Vector2Int> takenUp;
};

class SpritesAheadTest : public testing_support::AppTest {
 protected:
  void OnLaunched() override { Services::Provide<RenderDevice, AheadCountingDevice>(); }
  static size_t TakeCopiesAhead() {
    return std::exchange(static_cast<AheadCountingDevice&>(Services::Get<RenderDevice>()).copies, 0);
  }
};

TEST_F(SpritesAheadTest, ANewSceneCopiesItsSpritesAheadWhateverTheSceneBeforeLeftInTheCache) {
  // Three shelves of four blocks 602 texels a side and two of blocks 202 high, two to a shelf, leave less of the rows
  // that may be filled ahead than a small sprite needs.
  std::string hall = R"({"name": "Camera", "components": {"Camera": {"_size": 0.5}}})";
  for (int i = 0; i < 15; ++i) {
    AddSprite(fmt::format("hall{}/big", i), Image(i < 12 ? Vector2Int(600) : Vector2Int(1200, 200)));
    hall += fmt::format(R"(, {{"name": "Big{}", "position": [{}, 0], "sprite": "hall{}/big"}})", i, i * 10, i);
  }
  AddScene("Hall", fmt::format(R"({{"children": [{}]}})", hall));
  AddSprite("den/small", Image({40, 40}));
  AddScene("Den", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}},
    {"name": "Small", "sprite": "den/small"}]})");

  LoadScene("Hall");
  EXPECT_TRUE(Graphics::CopySpritesAhead(1 << 30));
  EXPECT_EQ(TakeCopiesAhead(), 15u);
  LoadScene("Den");
  EXPECT_TRUE(Graphics::CopySpritesAhead(1 << 30));
  EXPECT_EQ(TakeCopiesAhead(), 1u);
}

// Making a texture the size of the cache takes longer than a frame, which the first small sprite to come on show
// would otherwise wait for.
TEST_F(SpritesAheadTest, TheCachesOwnPageIsHandedToTheDeviceAheadWithNothingToCopyYet) {
  AddScene("Empty", R"({"children": [{"name": "Camera", "components": {"Camera": {"_size": 0.5}}}]})");
  LoadScene("Empty");
  EXPECT_TRUE(Graphics::CopySpritesAhead(1 << 30));
  EXPECT_EQ(TakeCopiesAhead(), 0u);
  const std::vector<Vector2Int>& takenUp = static_cast<AheadCountingDevice&>(Services::Get<RenderDevice>()).takenUp;
  EXPECT_NE(std::ranges::find(takenUp, Vector2Int(SpriteCache::kSide)), takenUp.end());
}

}  // namespace
}  // namespace engine
