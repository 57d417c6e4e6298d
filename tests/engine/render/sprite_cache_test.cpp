#include "engine/render/sprite_cache.h"

#include <gtest/gtest.h>

#include "engine/render/surface.h"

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
  cache.PlaceAhead(Sprite(0), 0, ahead);
  cache.PlaceAhead(Sprite(0), 0, ahead);
  cache.PlaceAhead(Sprite(0), 1, ahead);
  ASSERT_EQ(ahead.copies.size(), 2u);
  EXPECT_EQ(ahead.copies[0].page, _page.get());
  EXPECT_EQ(ahead.copies[0].block.width, 42);
  EXPECT_EQ(ahead.copies[1].level, 1);
  EXPECT_EQ(ahead.copies[1].block.width, 22);
  EXPECT_EQ(ahead.texels, 42 * 42 + 22 * 22);
  EXPECT_FALSE(ahead.isCut || ahead.isFull);

  cache.Begin();
  const std::optional<Texture::Region> placed = cache.Place(Sprite(0), 0);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->surface, ahead.copies[0].destination);
  EXPECT_TRUE(cache.GetCopies().empty());
  cache.Place(Sprite(1), 0);
  EXPECT_EQ(cache.GetCopies().size(), 1u);
}

TEST_F(SpriteCacheTest, PlacingAheadStopsAtItsTimeAndLeavesRoomForWhatComesLater) {
  SpriteCache cache(192);
  SpriteCache::Ahead brief{.mostTexels = 1000};
  for (int i = 0; i < 3; ++i) cache.PlaceAhead(Sprite(i), 0, brief);
  EXPECT_EQ(brief.copies.size(), 1u);
  EXPECT_TRUE(brief.isCut);

  // Three shelves of four fill the three quarters of the rows that it may take.
  SpriteCache::Ahead ahead{.mostTexels = 1 << 20};
  for (int i = 0; i < 20; ++i) cache.PlaceAhead(Sprite(i), 0, ahead);
  EXPECT_EQ(ahead.copies.size(), 11u);
  EXPECT_TRUE(ahead.isFull);

  cache.Begin();
  EXPECT_TRUE(cache.Place(Sprite(12), 0));
  EXPECT_TRUE(cache.Place(Sprite(13), 0));
}

}  // namespace
}  // namespace engine
