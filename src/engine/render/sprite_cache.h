#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// One page into which the device copies the small sprites that are on show, whatever sheet they come from, so that
/// they can share a draw call. An avatar alone is dressed from ten sheets.
class SpriteCache {
 public:
  /// How often a page can be halved before the margins around its sprites are used up.
  static constexpr int kMaxLevel = 2;
  /// No power of two, or the rows of a sprite would compete for the same lines of a processor's cache.
  static constexpr int kSide = 3008;

  /// A page of that many texels a side.
  explicit SpriteCache(int side = kSide) : _side(side) {}

  /// A block of a page, halved `level` times, that the device must copy before it draws.
  struct Copy {
    Surface* page;
    int level;
    PixelRect block;
    Surface* destination;
    Vector2Int corner;
  };

  /// Before each view. A cache that has run full starts afresh here.
  void Begin();
  /// Where the texture, which is a part of a page, now lies. Nothing when it is large or there is no room.
  std::optional<Texture::Region> Place(const Texture& texture, int level);
  /// Those since `Begin`.
  const std::vector<Copy>& GetCopies() const { return _copies; }

 private:
  /// A row of blocks of about one height.
  struct Shelf {
    int y;
    int height;
    int usedWidth;
  };

  std::optional<Texture::Region> Add(const Texture::Region& source, int level);
  std::optional<Vector2Int> Allocate(int width, int height);

  int _side;
  std::shared_ptr<Surface> _surface;
  std::unordered_map<const Texture*, std::array<std::optional<Texture::Region>, kMaxLevel + 1>> _places;
  std::vector<Shelf> _shelves;
  std::vector<Copy> _copies;
  bool _isFull = false;
  int _viewsSinceReset = 0;
};

}  // namespace engine
