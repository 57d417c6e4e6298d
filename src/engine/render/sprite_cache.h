#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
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

  /// The levels of a page that a shape may be drawn from. `wanted` gives it one to two texels a pixel, and is what a
  /// shape that nothing holds yet is drawn at; `coarsest` is the coarsest that still gives it at least one. A level
  /// held already anywhere between the two is kept, so that a shape that grows a little across the line between two
  /// levels does not ask for the finer one, whose page would have to be made and uploaded again.
  struct Levels {
    int wanted = 0;
    int coarsest = 0;

    bool Allows(int level) const { return level >= wanted && level <= coarsest; }
  };

  /// A block of a page, halved `level` times, that the device must copy before it draws.
  struct Copy {
    Surface* page;
    int level;
    PixelRect block;
    Surface* destination;
    Vector2Int corner;
  };

  /// Before each view. A cache that has run full starts afresh here, a few rows at a time: what it holds keeps its
  /// place until new shelves want those rows, and gives way before the next view, so that a view never loses what it
  /// has listed, nor does one frame copy again all that is on show.
  void Begin();
  /// Starts afresh now, as for a new scene, whose sprites would find the room taken by those of the scene before.
  void Clear();
  /// Where the texture, which is a part of a page, now lies: at the finest of the levels that it holds it at, or else
  /// at the level wanted. Nothing when it is large or there is no room.
  std::optional<Texture::Region> Place(const Texture& texture, Levels levels);
  /// Where a picture made at run time now lies: in a page shared with others of its size, with a texel of its own edge
  /// around it, so that it is sampled as it would be alone. Nothing when it is large, or while it is the only one of
  /// its size that has been drawn. The copy's block reaches that texel beyond the picture on each side, which repeats
  /// its edge. It keeps its place while it lasts, across scenes.
  std::optional<Texture::Region> PlacePicture(Surface& picture);
  /// Sprites placed before any view shows them, and the copies that the device must make before it draws from here.
  struct Ahead {
    /// Once the copies come to as many texels, the rest waits.
    int mostTexels = 0;
    int texels = 0;
    std::vector<Copy> copies;
    /// Of sprites that are drawn alone, and the cache's own page, for the device to take up before they are shown.
    std::vector<Surface*> surfaces;
    /// Some had to wait.
    bool isCut = false;
    /// By level, those that found no room, which does not mark the cache full. The room only shrinks, so they are
    /// not sought a place again; they are copied when they are first drawn.
    std::array<std::unordered_set<const Texture*>, kMaxLevel + 1> withoutRoom;
  };

  /// Places it ahead of the view that shows it, if there is room and the copies so far leave it time. One that finds
  /// no room is passed over, and a smaller one after it may still fit.
  void PlaceAhead(const Texture& texture, Levels levels, Ahead& ahead);
  /// The finest of those levels that it holds the texture at.
  std::optional<int> FindLevel(const Texture& texture, Levels levels) const;
  /// It copies the texture at that level, unless it is large, when it is drawn from its page.
  bool Takes(const Texture& texture, int level) const { return GetBlock(texture, level).has_value(); }
  /// Those since `Begin`.
  const std::vector<Copy>& GetCopies() const { return _copies; }
  /// The page that it copies into, made now if it is not yet.
  Surface& GetSurface();

 private:
  /// A row of blocks of about one height, and the levels of the sprites that lie on it.
  struct Shelf {
    int y;
    int height;
    int usedWidth;
    std::vector<std::pair<const Texture*, int>> placed;
  };

  struct Placement {
    Texture::Region region;
    Copy copy;
  };
  /// Where a texture lies at each level, and the view that last placed it or found it there.
  struct LevelPlaces {
    std::array<std::optional<Texture::Region>, kMaxLevel + 1> regions;
    std::array<int, kMaxLevel + 1> lastViews{};
  };

  /// A page of pictures of one size, in a grid of slots.
  struct PicturePage {
    std::shared_ptr<Surface> surface;
    Vector2Int pictureSize;
    Vector2Int slots;
    std::vector<std::weak_ptr<const Surface>> held;
  };
  struct PicturePlace {
    size_t page;
    int slot;
  };

  /// Nothing when it is large, when the shelves from before the cache started afresh still hold the rows that it
  /// needs, or, as `hasNoRoom` then tells, when there is no room in the first `rows` of the page.
  std::optional<Placement> Add(const Texture& texture, int level, bool& hasNoRoom, int rows);
  Shelf* Allocate(int width, int height, int rows, bool& hasNoRoom);
  static std::optional<int> FindLevel(const LevelPlaces& places, Levels levels);
  /// What it copies of the page: the texture with the texels around it that bilinear sampling reaches. Nothing when
  /// it is large.
  std::optional<PixelRect> GetBlock(const Texture& texture, int level) const;
  /// Drops the shelves from before that lie in the rows wanted, and the places on them.
  void GiveWayToNewShelves();
  /// A shelf from before the cache started afresh holds a sprite that a recent view has shown.
  bool IsInUse(const Shelf& shelf) const;
  /// Nothing while it is the only one of its size.
  std::optional<PicturePlace> AllocatePicture(const Surface& picture);
  /// Lets go of the pages whose pictures are all gone.
  void DropEmptyPicturePages();

  int _side;
  std::shared_ptr<Surface> _surface;
  std::unordered_map<const Texture*, LevelPlaces> _places;
  std::vector<Shelf> _shelves;
  /// From before the cache last started afresh.
  std::vector<Shelf> _oldShelves;
  /// The rows, from the top, that the new shelves want of the old ones.
  int _rowsWanted = 0;
  std::vector<Copy> _copies;
  bool _isFull = false;
  int _viewsSinceReset = 0;
  int _views = 0;
  /// Those without a surface are free.
  std::vector<PicturePage> _picturePages;
  std::unordered_map<const Surface*, PicturePlace> _pictures;
  /// The last picture of each size that was drawn alone, as no other of its size had been: a page for one would be
  /// mostly empty.
  std::vector<std::weak_ptr<const Surface>> _alone;
  int _viewsSincePictureSweep = 0;
};

}  // namespace engine
