/*
 * Packs sprites into one shared page and run-time pictures of equal size into grid pages, and
 * lists the block copies that fill them. A view starts with `Begin`; after it `Place` and
 * `PlacePicture` return regions and queue the copies that must be made before those regions are
 * sampled. Sprites pass through `Add`, which sizes the block and gets a spot on a shelf from
 * `Allocate`. When the page runs full, `Begin` turns the shelves into old ones, which give up
 * their rows only as new shelves ask for them.
 */
#include "engine/render/sprite_cache.h"

#include <algorithm>
#include <iterator>

#include "engine/render/surface.h"

namespace engine {

namespace {

constexpr int kMaxBlockArea = 640 * 640;
// Shelf heights are multiples of this, so that blocks of nearly equal height can share one.
constexpr int kShelfStep = 16;
/// A single view that does not fit must not refill the cache in every frame.
constexpr int kMinViewsBetweenResets = 120;
/// A sprite shown in as many views as these keeps its shelf when the cache starts afresh: a pan would soon show it
/// again, and copy it again in the frame that gave its shelf up.
constexpr int kViewsInUse = 30;
/// What is placed ahead leaves this share of the rows to what is shown later, at other sizes or spawned.
constexpr int kRowsLeftBehindAheadDivisor = 4;
/// Around each picture, what bilinear sampling reaches beyond its edge.
constexpr int kPictureMargin = 1;
/// A page holds at most that many pictures a side, and is at most that many texels a side unless one alone is wider.
/// Few, as the room of those that do not come is wasted.
constexpr int kMostPicturesASide = 2;
constexpr int kMostPicturePageSide = 2048;
/// How often the pages whose pictures are all gone are looked for.
constexpr int kViewsBetweenPictureSweeps = 60;

}  // namespace

void SpriteCache::Begin() {
  // Goes first, as the copies point at picture pages that the sweep below may destroy.
  _copies.clear();
  ++_views;
  if (++_viewsSincePictureSweep >= kViewsBetweenPictureSweeps) DropEmptyPicturePages();
  // Must come before the shelves are moved below: the rows were asked of the shelves that were old
  // then, and the current ones lie in the same rows and would be dropped with them.
  if (_rowsWanted > 0) GiveWayToNewShelves();
  _viewsSinceReset = std::min(_viewsSinceReset + 1, kMinViewsBetweenResets);
  if (_isFull && _viewsSinceReset >= kMinViewsBetweenResets) {
    std::ranges::move(_shelves, std::back_inserter(_oldShelves));
    // `Allocate` takes old shelves over from the front, so they must run by row; leftovers of an
    // earlier start lie below those just added.
    std::ranges::sort(_oldShelves, {}, &Shelf::y);
    _shelves.clear();
    _isFull = false;
    _viewsSinceReset = 0;
  }
}

std::optional<Texture::Region> SpriteCache::PlacePicture(Surface& picture) {
  const Vector2Int size = picture.GetSize();
  if (size.x <= 0 || size.y <= 0 || size.x * size.y > kMaxBlockArea) return std::nullopt;
  const auto [entry, isNew] = _pictures.try_emplace(&picture);
  // A new picture may stand at the address of one that is gone.
  const auto isHeld = [&](const PicturePlace& place) {
    const PicturePage& page = _picturePages[place.page];
    return page.surface && page.pictureSize == size && place.slot < static_cast<int>(page.held.size()) &&
           page.held[place.slot].lock().get() == &picture;
  };
  // A new entry names page 0, which may not exist, so `isNew` has to be tested first.
  const bool isPlaced = !isNew && isHeld(entry->second);
  if (!isPlaced) {
    std::optional<PicturePlace> place = AllocatePicture(picture);
    if (!place) {
      // An entry without a slot would send the sweep to a page that may not exist.
      _pictures.erase(entry);
      return std::nullopt;
    }
    entry->second = *place;
  }
  PicturePage& page = _picturePages[entry->second.page];
  const int slot = entry->second.slot;
  const Vector2Int slotSize = size + Vector2Int(2 * kPictureMargin);
  // Slots run row by row. With two a side and pictures of 100 x 50, a slot is 102 x 52, and slot 3
  // starts at (102, 52).
  const Vector2Int corner(slot % page.slots.x * slotSize.x, slot / page.slots.x * slotSize.y);
  if (!isPlaced) {
    // Held weakly, so the slot frees itself when the picture goes. The copy is listed only now;
    // later views reuse the place.
    page.held[slot] = picture.weak_from_this();
    _copies.push_back({.page = &picture,
                       .level = 0,
                       .block = {-kPictureMargin, -kPictureMargin, slotSize.x, slotSize.y},
                       .destination = page.surface.get(),
                       .corner = corner});
  }
  const Vector2 pageSize(page.surface->GetSize());
  return Texture::Region{page.surface.get(),
                         {(corner.x + kPictureMargin) / pageSize.x, (corner.y + kPictureMargin) / pageSize.y,
                          size.x / pageSize.x, size.y / pageSize.y}};
}

// Does not mark the slot as taken; `PlacePicture` must do so before the next call, or two pictures
// would get the same one.
std::optional<SpriteCache::PicturePlace> SpriteCache::AllocatePicture(const Surface& picture) {
  const Vector2Int size = picture.GetSize();
  for (size_t index = 0; index < _picturePages.size(); ++index) {
    const PicturePage& page = _picturePages[index];
    if (!page.surface || page.pictureSize != size) continue;
    const auto free = std::ranges::find_if(page.held, [](const auto& held) { return held.expired(); });
    if (free != page.held.end()) return PicturePlace{index, static_cast<int>(free - page.held.begin())};
  }
  // A new page waits for a second picture of the size.
  std::erase_if(_alone, [](const auto& alone) { return alone.expired(); });
  const auto other = std::ranges::find_if(_alone, [&](const auto& alone) {
    const std::shared_ptr<const Surface> shown = alone.lock();
    // The same picture drawn in view after view does not count as a second one.
    return shown->GetSize() == size && shown.get() != &picture;
  });
  if (other == _alone.end()) {
    const auto same = std::ranges::find_if(_alone, [&](const auto& alone) { return alone.lock()->GetSize() == size; });
    same == _alone.end() ? _alone.push_back(picture.weak_from_this()) : void(*same = picture.weak_from_this());
    return std::nullopt;
  }
  // The picture that waited gets its slot when it is next drawn: A waits, B opens the page and
  // takes slot 0, then A finds slot 1 free.
  _alone.erase(other);
  // Emptied pages are reused and never erased, since `_pictures` refers to pages by index.
  auto page = std::ranges::find_if(_picturePages, [](const PicturePage& page) { return !page.surface; });
  if (page == _picturePages.end()) page = _picturePages.insert(page, PicturePage{});
  const Vector2Int slotSize = size + Vector2Int(2 * kPictureMargin);
  page->pictureSize = size;
  // A slot 102 wide would fit 20 times and is held to 2; one 2102 wide fits 0 times and is raised
  // to 1.
  page->slots = {std::clamp(kMostPicturePageSide / slotSize.x, 1, kMostPicturesASide),
                 std::clamp(kMostPicturePageSide / slotSize.y, 1, kMostPicturesASide)};
  page->surface = std::make_shared<Surface>(page->slots * slotSize);
  // Empty weak pointers count as expired, so every slot starts out free.
  page->held.assign(static_cast<size_t>(page->slots.x * page->slots.y), {});
  return PicturePlace{static_cast<size_t>(page - _picturePages.begin()), 0};
}

void SpriteCache::DropEmptyPicturePages() {
  _viewsSincePictureSweep = 0;
  for (PicturePage& page : _picturePages) {
    if (page.surface && std::ranges::all_of(page.held, [](const auto& held) { return held.expired(); })) page = {};
  }
  // Runs after the pages are emptied; an emptied page has no slots, so its surface is checked
  // before the slot is read.
  std::erase_if(_pictures, [&](const auto& entry) {
    const PicturePage& page = _picturePages[entry.second.page];
    return !page.surface || page.held[entry.second.slot].expired();
  });
}

// The surface is kept for reuse, and the picture pages are left alone.
void SpriteCache::Clear() {
  _places.clear();
  _shelves.clear();
  _oldShelves.clear();
  _rowsWanted = 0;
  _isFull = false;
  _viewsSinceReset = 0;
}

void SpriteCache::GiveWayToNewShelves() {
  std::erase_if(_oldShelves, [&](const Shelf& shelf) {
    if (shelf.y >= _rowsWanted) return false;
    for (const auto& [texture, level] : shelf.placed) {
      // A texture has at most one place a level, so this cannot remove one on another shelf. The
      // next `Place` copies it anew.
      if (const auto found = _places.find(texture); found != _places.end()) found->second.regions[level].reset();
    }
    return true;
  });
  _rowsWanted = 0;
}

std::optional<int> SpriteCache::FindLevel(const Texture& texture, Levels levels) const {
  const auto found = _places.find(&texture);
  return found == _places.end() ? std::nullopt : FindLevel(found->second, levels);
}

std::optional<int> SpriteCache::FindLevel(const LevelPlaces& places, Levels levels) {
  // Limits the search to levels that exist: 1 to 3 tries 1 and 2.
  for (int level = std::max(levels.wanted, 0); level <= std::min(levels.coarsest, kMaxLevel); ++level) {
    if (places.regions[level]) return level;
  }
  return std::nullopt;
}

std::optional<Texture::Region> SpriteCache::Place(const Texture& texture, Levels levels) {
  LevelPlaces& places = _places[&texture];
  if (const std::optional<int> held = FindLevel(places, levels)) {
    // `IsInUse` reads this to decide whether the shelf may be given up.
    places.lastViews[*held] = _views;
    return places.regions[*held];
  }
  // Used as an index without clamping, so it must lie between 0 and `kMaxLevel`.
  const int level = levels.wanted;
  std::optional<Texture::Region>& place = places.regions[level];
  bool hasNoRoom = false;
  if (std::optional<Placement> added = Add(texture, level, hasNoRoom, _side)) {
    _copies.push_back(added->copy);
    place = added->region;
    places.lastViews[level] = _views;
  }
  // Stays set until `Begin` starts afresh, even if a smaller sprite fits later in the view.
  _isFull |= hasNoRoom;
  return place;
}

void SpriteCache::PlaceAhead(const Texture& texture, Levels levels, Ahead& ahead) {
  LevelPlaces& places = _places[&texture];
  const int level = levels.wanted;
  if (FindLevel(places, levels) || ahead.withoutRoom[level].contains(&texture)) return;
  std::optional<Texture::Region>& place = places.regions[level];
  // Tested before adding, so the last copy may overshoot the budget by up to one block.
  if (ahead.texels >= ahead.mostTexels) {
    ahead.isCut = true;
    return;
  }
  bool hasNoRoom = false;
  // At 3008 rows, sprites placed ahead may use the first 2256.
  std::optional<Placement> added = Add(texture, level, hasNoRoom, _side - _side / kRowsLeftBehindAheadDivisor);
  if (hasNoRoom) ahead.withoutRoom[level].insert(&texture);
  if (!added) return;
  ahead.texels += added->copy.block.width * added->copy.block.height;
  // Kept apart from `_copies`, which the next `Begin` clears.
  ahead.copies.push_back(added->copy);
  place = added->region;
  // Counts as shown now, so that its shelf is not given up before a view gets to it.
  places.lastViews[level] = _views;
}

std::optional<PixelRect> SpriteCache::GetBlock(const Texture& texture, int level) const {
  const Texture::Region& source = texture.GetRegion();
  const Vector2Int pageSize = source.surface->GetSize() >> level;
  const Vector2 min = source.uv.GetMin() * Vector2(pageSize);
  const Vector2 max = source.uv.GetMax() * Vector2(pageSize);
  // A sprite from 128 to 192 on the halved page gives 127 to 193: one texel more on each side,
  // clipped at the page's edge.
  const Vector2Int first(FloorToInt(min.x - 0.5f), FloorToInt(min.y - 0.5f));
  const PixelRect block =
      PixelRect{first.x, first.y, CeilToInt(max.x + 0.5f) - first.x, CeilToInt(max.y + 0.5f) - first.y}.Intersection(
          {0, 0, pageSize.x, pageSize.y});
  if (block.IsEmpty() || block.width * block.height > kMaxBlockArea ||
      std::max(block.width, block.height) > _side / 2) {
    return std::nullopt;
  }
  return block;
}

std::optional<SpriteCache::Placement> SpriteCache::Add(const Texture& texture, int level, bool& hasNoRoom, int rows) {
  const std::optional<PixelRect> found = GetBlock(texture, level);
  if (!found) return std::nullopt;
  const PixelRect& block = *found;
  const Texture::Region& source = texture.GetRegion();
  const Vector2Int pageSize = source.surface->GetSize() >> level;
  const Vector2 min = source.uv.GetMin() * Vector2(pageSize);
  const Vector2 max = source.uv.GetMax() * Vector2(pageSize);
  Shelf* shelf = Allocate(block.width, block.height, rows, hasNoRoom);
  if (!shelf) return std::nullopt;
  const Vector2Int corner(shelf->usedWidth, shelf->y);
  shelf->usedWidth += block.width;
  shelf->placed.emplace_back(&texture, level);

  // Moves page texels to cache texels. A block at x 127 placed at 300 shifts by 173, so the
  // sprite's edge at 128 lands on 301 and the extra texel stays outside the region.
  const Vector2 shift = corner - Vector2Int(block.x, block.y);
  return Placement{.region = {&GetSurface(), Rect::FromMinMax((min + shift) / static_cast<float>(_side),
                                                              (max + shift) / static_cast<float>(_side))},
                   .copy = {source.surface, level, block, &GetSurface(), corner}};
}

Surface& SpriteCache::GetSurface() {
  if (!_surface) _surface = std::make_shared<Surface>(Vector2Int(_side));
  return *_surface;
}

// Takes the first shelf that suits, or opens one below the last. The pointer holds only until a
// shelf is added, so `Add` uses it at once.
SpriteCache::Shelf* SpriteCache::Allocate(int width, int height, int rows, bool& hasNoRoom) {
  for (Shelf& shelf : _shelves) {
    // A block 40 high takes shelves from 40 to 76 high; a taller one would waste too much of its
    // rows.
    const bool suits = height <= shelf.height && shelf.height <= height * 3 / 2 + kShelfStep;
    if (suits && shelf.usedWidth + width <= _side && shelf.y + shelf.height <= rows) return &shelf;
  }
  // Rounds up: 50 becomes 64.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  while (true) {
    // Relies on the last shelf being the lowest, which taking old ones over in order preserves.
    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (y + shelfHeight > rows) {
      hasNoRoom = true;
      return nullptr;
    }
    // The old shelves lie in order below the new ones, and those in the rows wanted are given up before the next
    // view; but one whose sprites are on show is taken over as it is, with those above it, and the new shelf goes
    // below it.
    const auto isInTheWay = [&](const Shelf& old) { return old.y < y + shelfHeight; };
    const auto inUse =
        std::ranges::find_if(_oldShelves, [&](const Shelf& old) { return isInTheWay(old) && IsInUse(old); });
    if (inUse != _oldShelves.end()) {
      const auto kept = std::next(inUse);
      std::move(_oldShelves.begin(), kept, std::back_inserter(_shelves));
      _oldShelves.erase(_oldShelves.begin(), kept);
      // The last shelf is now lower, so the row is worked out again. Each pass moves at least one
      // old shelf, so the loop ends.
      continue;
    }
    if (std::ranges::any_of(_oldShelves, isInTheWay)) {
      // Not a lack of room, so `hasNoRoom` stays unset: the next `Begin` frees these rows. The
      // largest request of the view counts.
      _rowsWanted = std::max(_rowsWanted, y + shelfHeight);
      return nullptr;
    }
    return &_shelves.emplace_back(Shelf{.y = y, .height = shelfHeight, .usedWidth = 0});
  }
}

bool SpriteCache::IsInUse(const Shelf& shelf) const {
  return std::ranges::any_of(shelf.placed, [&](const auto& placed) {
    const auto found = _places.find(placed.first);
    // Last shown in view 100, it is in use through view 129 and free to go from 130.
    return found != _places.end() && found->second.regions[placed.second] &&
           _views - found->second.lastViews[placed.second] < kViewsInUse;
  });
}

}  // namespace engine
