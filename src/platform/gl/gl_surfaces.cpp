#include "platform/gl/gl_surfaces.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace platform {

using namespace engine;

namespace {

/// A page that a new scene has not used by then belonged to the last one.
constexpr int kPageLifeInNewScene = 10;

void Unpremultiply(Image& image) {
  for (Color32 *pixel = image.pixels.data(), *end = pixel + image.pixels.size(); pixel != end; ++pixel) {
    const int alpha = pixel->a;
    if (alpha == 0 || alpha == 255) continue;
    for (uint8_t* channel : {&pixel->r, &pixel->g, &pixel->b}) *channel = std::min(255, *channel * 255 / alpha);
  }
}

void SetWrapMode(WrapMode mode) {
  const GLint wrap = mode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetLevel(int level, Vector2Int size, const Image& image) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
}

/// An empty image leaves its pixels unset. The driver makes room for levels up to `coarsestLevel`, so a texture has
/// only those that are drawn from: a third more for the halved ones of a page that is never drawn small.
GLuint CreateTexture(Vector2Int size, const Image& image, int coarsestLevel = 0) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, coarsestLevel);
  SetWrapMode(WrapMode::Clamp);
  SetLevel(0, size, image);
  return texture;
}

/// A picture's texture is kept that many frames after the picture has gone, in case another of its size comes. Not
/// in the next frames, which the driver may still be drawing.
constexpr int kSpareRest = 2;
constexpr int kSpareLife = 180;
/// The spare textures hold at most that many texels together.
constexpr int64_t kMostSpareTexels = int64_t{1} << 23;

int64_t TexelsOf(Vector2Int size) { return int64_t{size.x} * size.y; }

}  // namespace

GlSurfaces::~GlSurfaces() {
  for (const Spare& spare : _spares) glDeleteTextures(1, &spare.texture);
}

std::vector<GlSurfaces::Spare>::iterator GlSurfaces::FindSpare(Vector2Int size) {
  return std::ranges::find_if(_spares,
                              [&](const Spare& spare) { return spare.size == size && spare.idleFrames >= kSpareRest; });
}

unsigned GlSurfaces::MakeTexture(Vector2Int size, const Image& image) {
  const auto spare = FindSpare(size);
  if (spare == _spares.end()) return CreateTexture(size, image);
  const unsigned texture = spare->texture;
  _spares.erase(spare);
  glBindTexture(GL_TEXTURE_2D, texture);
  SetWrapMode(WrapMode::Clamp);
  if (!image.pixels.empty()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  }
  return texture;
}

GlSurfaces::Copies::iterator GlSurfaces::Forget(Copies::iterator entry) {
  Copy& copy = entry->second;
  const bool canServeAgain = copy.isPicture && copy.texture && !copy.framebuffer && copy.levels == 1 &&
                             copy.level == 0 && TexelsOf(copy.size) <= kMostSpareTexels / 4;
  if (canServeAgain) {
    _spares.push_back({std::exchange(copy.texture, 0), copy.size});
    int64_t texels = 0;
    for (const Spare& spare : _spares) texels += TexelsOf(spare.size);
    // The oldest go first.
    while (texels > kMostSpareTexels) {
      texels -= TexelsOf(_spares.front().size);
      glDeleteTextures(1, &_spares.front().texture);
      _spares.erase(_spares.begin());
    }
  }
  return _copies.erase(entry);
}

void GlSurfaces::CopyRowsToCome(Copy& copy) {
  if (!copy.rowsToCome) return;
  const Image& image = *copy.rowsToCome;
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy.rowsDone, image.width, image.height - copy.rowsDone, GL_RGBA,
                  GL_UNSIGNED_BYTE, image.pixels.data() + static_cast<size_t>(copy.rowsDone) * image.width);
  copy.rowsToCome.reset();
}

GlSurfaces::Copy::~Copy() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
}

GlSurfaces::Copy& GlSurfaces::UpdatePage(Surface& page, int level) {
  if (const auto old = _copies.find(&page); old != _copies.end() && !old->second.original.expired()) {
    Copy& copy = old->second;
    copy.idleFrames = 0;
    copy.isInScene = true;
    // Making the level here would hold up the frame: it is drawn from the level that there is until that one is
    // uploaded. Only a page that has no copy at all is made on the spot.
    if (level < copy.finestLevel && level < copy.askedLevel) {
      copy.askedLevel = level;
      _loader.Request(page, level, copy.finestLevel + copy.levels - 1);
    }
    glBindTexture(GL_TEXTURE_2D, copy.texture);
    return copy;
  }
  // One that a worker has made or is making serves, and one that none has started is made here.
  std::optional<PageLoader::Levels> made = _loader.Take(page, level);
  if (!made) made = PageLoader::Make(page, level, level);
  const int coarsest = made->finestLevel + static_cast<int>(made->images.size()) - 1;
  Copy& copy = Upload(page, std::move(*made));
  if (level < copy.finestLevel) {
    copy.askedLevel = level;
    _loader.Request(page, level, coarsest);
  }
  return copy;
}

GlSurfaces::Copy& GlSurfaces::Update(Surface& surface, int level) {
  if (surface.IsPage()) return UpdatePage(surface, level);
  // A new surface may stand at the address of one that is gone.
  if (const auto old = _copies.find(&surface); old != _copies.end() && old->second.original.expired()) Forget(old);
  Copy& copy = _copies[&surface];
  copy.idleFrames = 0;
  copy.isInScene = true;

  const PixelRect changes = surface.TakeChanges();
  if (!copy.texture) {
    copy.original = surface.weak_from_this();
    copy.isPicture = true;
    copy.size = surface.GetSize();
    std::optional<Image> premultiplied = surface.TakePremultiplied();
    if (!premultiplied) premultiplied = Premultiplied(surface.GetImage());
    copy.texture = MakeTexture(surface.GetSize(), *premultiplied);
    surface.MarkTakenUp();
    return copy;
  }
  // Drawn before all its rows were taken up.
  if (copy.rowsToCome) {
    CopyRowsToCome(copy);
    surface.MarkTakenUp();
  }
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (!changes.IsEmpty()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.x, changes.y, changes.width, changes.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(surface.GetImage().Cut(changes)).pixels.data());
  }
  return copy;
}

bool GlSurfaces::TakeUpRows(Surface& surface, int64_t& texels) {
  auto found = _copies.find(&surface);
  if (found != _copies.end() && found->second.original.expired()) {
    Forget(found);
    found = _copies.end();
  }
  if (surface.IsPage() || (found != _copies.end() && !found->second.rowsToCome)) {
    texels = 0;
    return true;
  }
  int64_t made = 0;
  if (found == _copies.end()) {
    std::optional<Image> premultiplied = surface.TakePremultiplied();
    if (!premultiplied) premultiplied = Premultiplied(surface.GetImage());
    // One that is only drawn into has no rows to copy.
    if (premultiplied->pixels.empty()) {
      Update(surface);
      texels = 0;
      return true;
    }
    surface.TakeChanges();
    Copy& copy = _copies[&surface];
    copy.original = surface.weak_from_this();
    copy.isPicture = true;
    copy.size = surface.GetSize();
    const bool isFresh = FindSpare(copy.size) == _spares.end();
    copy.texture = MakeTexture(copy.size, {});
    copy.rowsToCome = std::move(premultiplied);
    // New memory takes about as long to get as to fill.
    made = isFresh ? TexelsOf(copy.size) : 0;
    found = _copies.find(&surface);
  }
  Copy& copy = found->second;
  const Image& image = *copy.rowsToCome;
  const int rows =
      static_cast<int>(std::clamp<int64_t>((texels - made) / image.width, 1, image.height - copy.rowsDone));
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, copy.rowsDone, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data() + static_cast<size_t>(copy.rowsDone) * image.width);
  copy.rowsDone += rows;
  texels = made + int64_t{rows} * image.width;
  if (copy.rowsDone < image.height) return false;
  copy.rowsToCome.reset();
  surface.MarkTakenUp();
  return true;
}

GlSurfaces::Copy& GlSurfaces::Upload(Surface& page, PageLoader::Levels levels) {
  if (levels.isDamaged) Log::ErrorOnce(fmt::format("The atlas page \"{}\" is missing or damaged", page.GetFile()));
  if (const auto old = _copies.find(&page); old != _copies.end()) {
    if (!old->second.original.expired() && old->second.finestLevel <= levels.finestLevel) {
      old->second.isInScene = true;
      // What the workers made was not what was last asked of them, as they had started on it before.
      old->second.askedLevel = old->second.finestLevel;
      glBindTexture(GL_TEXTURE_2D, old->second.texture);
      return old->second;
    }
    Forget(old);
  }
  Copy& copy = _copies[&page];
  copy.original = page.weak_from_this();
  copy.isInScene = true;
  copy.finestLevel = levels.finestLevel;
  copy.askedLevel = levels.finestLevel;
  copy.levels = static_cast<int>(levels.images.size());
  copy.texture = CreateTexture(levels.images[0].GetSize(), levels.images[0], copy.levels - 1);
  for (int level = 1; level < copy.levels; ++level) {
    SetLevel(level, levels.images[level].GetSize(), levels.images[level]);
  }
  return copy;
}

void GlSurfaces::BindTexture(Surface& surface, WrapMode wrapMode, int level) {
  Copy& copy = Update(surface, level);
  level = std::max(level - copy.finestLevel, 0);
  if (std::exchange(copy.wrapMode, wrapMode) != wrapMode) SetWrapMode(wrapMode);
  if (level >= copy.levels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SpriteCache::kMaxLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    // Mesa's software renderer would let a copy read the new levels while they are still blank.
    glFinish();
    copy.levels = SpriteCache::kMaxLevel + 1;
  }
  if (std::exchange(copy.level, level) != level) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, level);
}

void GlSurfaces::BindFramebuffer(Surface& surface) {
  Copy& copy = Update(surface);
  if (copy.framebuffer) return glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);

  glGenRenderbuffers(1, &copy.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, surface.GetSize().x, surface.GetSize().y);
  glGenFramebuffers(1, &copy.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
}

void GlSurfaces::CopyBlock(const SpriteCache::Copy& order) {
  const PixelRect place{order.corner.x, order.corner.y, order.block.width, order.block.height};
  // A block that waited for a finer level where this one goes has given up its place.
  std::erase_if(_coarseBlocks, [&](const CoarseBlock& waiting) {
    const SpriteCache::Copy& other = waiting.order;
    return other.destination == order.destination &&
           !place.Intersection({other.corner.x, other.corner.y, other.block.width, other.block.height}).IsEmpty();
  });
  BindTexture(*order.page, WrapMode::Clamp, order.level);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  const Copy& page = _copies.at(order.page);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, page.level);
  const int coarser = page.finestLevel + page.level - order.level;
  const unsigned destination = Update(*order.destination).texture;
  const PixelRect& block = order.block;
  if (coarser <= 0) {
    CopyRepeatingEdges(order);
  } else {
    // The level that there is, spread over the block's place until its own level comes.
    GLuint target = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, destination, 0);
    glDisable(GL_SCISSOR_TEST);
    const int scale = 1 << coarser;
    const Vector2Int held = order.page->GetSize() >> (page.finestLevel + page.level);
    glBlitFramebuffer(block.x / scale, block.y / scale,
                      std::clamp((block.x + block.width + scale - 1) / scale, 1, std::max(held.x, 1)),
                      std::clamp((block.y + block.height + scale - 1) / scale, 1, std::max(held.y, 1)), place.x,
                      place.y, place.x + place.width, place.y + place.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDeleteFramebuffers(1, &target);
    // Mesa's software renderer lets go of what a scaled copy read only when it reuses the batch of work that made it,
    // and one made while several were in flight can stay unused for many scenes: a page given up meanwhile would keep
    // its memory. Waiting for each copy keeps to the batches in steady use.
    glFinish();
    _coarseBlocks.push_back({order, order.page->weak_from_this(), order.destination->weak_from_this()});
  }
  glDeleteFramebuffers(1, &source);
  // A picture is drawn from its place in the shared page from now on; its own texture can serve the next of its size,
  // unless a spare one of that size waits already.
  if (!order.page->IsPage()) {
    if (const auto picture = _copies.find(order.page); picture != _copies.end() && IsPlainPicture(picture->second)) {
      const bool isSpareThere =
          std::ranges::any_of(_spares, [&](const Spare& spare) { return spare.size == picture->second.size; });
      isSpareThere ? void(_copies.erase(picture)) : void(Forget(picture));
    }
  }
}

bool GlSurfaces::IsPlainPicture(const Copy& copy) { return copy.isPicture && !copy.framebuffer && !copy.rowsToCome; }

void GlSurfaces::CopyRepeatingEdges(const SpriteCache::Copy& order) {
  const PixelRect& block = order.block;
  const PixelRect inner = block.Intersection({0, 0, order.page->GetSize().x, order.page->GetSize().y});
  if (inner.IsEmpty()) return;
  const auto copy = [&](int x, int y, int width, int height, int fromX, int fromY) {
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, order.corner.x + x - block.x, order.corner.y + y - block.y, fromX, fromY,
                        width, height);
  };
  copy(inner.x, inner.y, inner.width, inner.height, inner.x, inner.y);
  // The texels of the block beyond the source repeat its nearest edge, as sampling it alone would.
  const int right = inner.x + inner.width - 1;
  const int top = inner.y + inner.height - 1;
  for (int y = block.y; y < block.y + block.height; ++y) {
    if (y < inner.y || y > top) copy(inner.x, y, inner.width, 1, inner.x, std::clamp(y, inner.y, top));
  }
  for (int x = block.x; x < block.x + block.width; ++x) {
    if (x >= inner.x && x <= right) continue;
    const int fromX = std::clamp(x, inner.x, right);
    copy(x, inner.y, 1, inner.height, fromX, inner.y);
    for (int y = block.y; y < block.y + block.height; ++y) {
      if (y < inner.y || y > top) copy(x, y, 1, 1, fromX, std::clamp(y, inner.y, top));
    }
  }
}

void GlSurfaces::WarmUpCoarseCopies() {
  if (std::exchange(_areCoarseCopiesWarm, true)) return;
  // The software renderer makes that copy with a program of its own for each source whose width and height are each a
  // power of two or not.
  GLuint framebuffers[2] = {};
  glGenFramebuffers(2, framebuffers);
  const GLuint destination = CreateTexture({3, 3}, {});
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffers[1]);
  glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, destination, 0);
  glDisable(GL_SCISSOR_TEST);
  for (const Vector2Int& size : {Vector2Int(2, 2), Vector2Int(3, 2), Vector2Int(2, 3), Vector2Int(3, 3)}) {
    const GLuint source = CreateTexture(size, {});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[0]);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source, 0);
    glBlitFramebuffer(0, 0, 1, 1, 0, 0, 3, 3, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glDeleteTextures(1, &source);
  }
  glDeleteFramebuffers(2, framebuffers);
  glDeleteTextures(1, &destination);
}

void GlSurfaces::CopyCoarseBlocksAgain() {
  if (_coarseBlocks.empty()) return;
  std::vector<CoarseBlock> waiting = std::exchange(_coarseBlocks, {});
  for (CoarseBlock& block : waiting) {
    if (block.page.expired() || block.destination.expired()) continue;
    const auto page = _copies.find(block.order.page);
    const bool isThere = page != _copies.end() && page->second.finestLevel <= block.order.level;
    isThere ? CopyBlock(block.order) : _coarseBlocks.push_back(std::move(block));
  }
}

Image GlSurfaces::ReadBack(Surface& surface) {
  Image image(surface.GetSize());
  BindFramebuffer(surface);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  Unpremultiply(image);
  return image;
}

void GlSurfaces::PreparePages(std::span<const PageUse> pages, bool isNewScene) {
  if (isNewScene) {
    for (auto& [surface, copy] : _copies) copy.isInScene = false;
  }
  for (const PageUse& use : pages) {
    const auto found = _copies.find(use.page.get());
    const bool isHeld =
        found != _copies.end() && !found->second.original.expired() && found->second.finestLevel <= use.finestLevel;
    if (isHeld) {
      found->second.isInScene = true;
    } else {
      _loader.Request(*use.page, use.finestLevel, use.coarsestLevel);
    }
  }
}

std::optional<int> GlSurfaces::GetFinestLevelHeld(const Surface& page) const {
  const auto found = _copies.find(&page);
  // A page that is gone may have left its copy at the address of this one.
  if (found == _copies.end() || found->second.original.expired()) return std::nullopt;
  return found->second.finestLevel;
}

bool GlSurfaces::AwaitPages(std::chrono::milliseconds most) {
  const auto deadline = std::chrono::steady_clock::now() + most;
  // At least one, so that a short wait in every frame still gets through the pages that are done.
  do {
    std::optional done = _loader.TakeDone(deadline);
    if (!done) break;
    Upload(*done->first, std::move(done->second));
  } while (std::chrono::steady_clock::now() < deadline);
  CopyCoarseBlocksAgain();
  return _loader.IsIdle();
}

void GlSurfaces::UploadDone() {
  // One a frame keeps a frame short; one that is drawn sooner is uploaded then.
  if (std::optional done = _loader.TakeDone()) Upload(*done->first, std::move(done->second));
}

void GlSurfaces::Sweep() {
  UploadDone();
  CopyCoarseBlocksAgain();
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    Copy& copy = entry->second;
    const std::shared_ptr<Surface> original = copy.original.lock();
    const bool isStale =
        !original || (original->IsPage() && !copy.isInScene && ++copy.idleFrames > kPageLifeInNewScene);
    entry = isStale ? Forget(entry) : std::next(entry);
  }
  for (Spare& spare : _spares) ++spare.idleFrames;
  std::erase_if(_spares, [](const Spare& spare) {
    const bool isOld = spare.idleFrames > kSpareLife;
    if (isOld) glDeleteTextures(1, &spare.texture);
    return isOld;
  });
}

}  // namespace platform
