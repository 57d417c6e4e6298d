#include "platform/gl/gl_surfaces.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>

#include <bit>

#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kPageLifeInFrames = 60 * Time::kFramesPerSecond;
/// A page that a new scene has not used by then belonged to the last one.
constexpr int kPageLifeInNewScene = 10;

Image Premultiplied(Image image) {
  if (image.pixels.empty()) return image;
  // SDL offers this for one format only, but all that matters of it is that alpha comes last in memory.
  static_assert(std::endian::native == std::endian::little);
  const int pitch = image.width * static_cast<int>(sizeof(Color32));
  SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch,
                       SDL_PIXELFORMAT_ARGB8888, image.pixels.data(), pitch);
  return image;
}

/// Each pixel is the mean of four, as in OpenGL's own next level.
Image Halved(const Image& image) {
  Image half({std::max(image.width / 2, 1), std::max(image.height / 2, 1)});
  const int right = image.width > 1 ? 1 : 0;
  const int up = image.height > 1 ? image.width : 0;
  const Color32* whole = image.pixels.data();
  Color32* out = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      const Color32* corner = whole + 2 * y * image.width + 2 * x;
      const auto mean = [&](uint8_t Color32::* channel) {
        return static_cast<uint8_t>(
            (corner->*channel + corner[right].*channel + corner[up].*channel + corner[up + right].*channel + 2) / 4);
      };
      *out++ = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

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

/// An empty image leaves its pixels unset.
GLuint CreateTexture(Vector2Int size, const Image& image) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SpriteCache::kMaxLevel);
  SetWrapMode(WrapMode::Clamp);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return texture;
}

}  // namespace

GlSurfaces::Copy::~Copy() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteRenderbuffers(1, &stencil);
  glDeleteTextures(1, &texture);
}

GlSurfaces::Copy& GlSurfaces::Update(Surface& surface, int level) {
  if (const auto old = _copies.find(&surface); old != _copies.end()) {
    // A new surface may stand at the address of one that is gone.
    if (old->second.original.expired() || old->second.finestLevel > level) _copies.erase(old);
  }
  Copy& copy = _copies[&surface];
  copy.idleFrames = 0;

  const PixelRect changes = surface.TakeChanges();
  if (!copy.texture) {
    copy.original = surface.weak_from_this();
    Image image = Premultiplied(surface.IsPage() ? surface.ReadPage() : surface.GetImage());
    for (; surface.IsPage() && copy.finestLevel < level; ++copy.finestLevel) image = Halved(image);
    copy.texture = CreateTexture(surface.IsPage() ? image.GetSize() : surface.GetSize(), image);
    return copy;
  }
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  if (!changes.IsEmpty()) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, changes.x, changes.y, changes.width, changes.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    Premultiplied(surface.GetImage().Cut(changes)).pixels.data());
  }
  return copy;
}

void GlSurfaces::BindTexture(Surface& surface, WrapMode wrapMode, int level) {
  Copy& copy = Update(surface, level);
  level -= copy.finestLevel;
  if (std::exchange(copy.wrapMode, wrapMode) != wrapMode) SetWrapMode(wrapMode);
  if (level > 0 && !std::exchange(copy.hasLevels, true)) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // Mesa's software renderer would let a copy read the new levels while they are still blank.
    glFinish();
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
  BindTexture(*order.page, WrapMode::Clamp, order.level);
  GLuint source = 0;
  glGenFramebuffers(1, &source);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  const Copy& page = _copies[order.page];
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page.texture, page.level);
  Update(*order.destination);
  const PixelRect& block = order.block;
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, order.corner.x, order.corner.y, block.x, block.y, block.width, block.height);
  glDeleteFramebuffers(1, &source);
}

Image GlSurfaces::ReadBack(Surface& surface) {
  Image image(surface.GetSize());
  BindFramebuffer(surface);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  Unpremultiply(image);
  return image;
}

void GlSurfaces::Sweep() {
  const ObjectId scene = Scenes::GetActive().GetId();
  const bool isNewScene = std::exchange(_scene, scene) != scene;
  for (auto entry = _copies.begin(); entry != _copies.end();) {
    Copy& copy = entry->second;
    if (isNewScene) {
      copy.idleFrames = std::max(copy.idleFrames, kPageLifeInFrames - kPageLifeInNewScene);
    }
    const std::shared_ptr<Surface> original = copy.original.lock();
    const bool isStale = !original || (original->IsPage() && ++copy.idleFrames > kPageLifeInFrames);
    entry = isStale ? _copies.erase(entry) : std::next(entry);
  }
}

}  // namespace platform
