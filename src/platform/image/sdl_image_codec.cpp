/*
 * Turns PNG and JPEG bytes into an `Image`, and an `Image` into PNG bytes, by way of SDL surfaces.
 * Decoding goes through `Load`, which walks the headers itself and checks the claimed size before
 * SDL_image sees the bytes, then brings the result to one pixel format and copies it row by row.
 * Both directions turn the picture upside down through `GetRow`. A failed check or SDL call ends
 * in a `std::runtime_error`, which `PageLoader` takes as a damaged page.
 */
#include "platform/image/sdl_image_codec.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform {

using namespace engine;

namespace {

// Also keeps the length within the `int` that `Load` casts it to.
constexpr size_t kMaxBytes = 64 << 20;
constexpr int64_t kMaxPixels = 4096 * 4096;
/// A progressive JPEG is gone over once for each of its scans.
constexpr int kMaxJpegScans = 100;
// The length is given because the text holds zero bytes. It ends with the IHDR tag, so the width
// follows at byte 16 and the height at 20.
constexpr std::string_view kPngStart("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
constexpr std::string_view kJpegStart = "\xff\xd8";

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

[[noreturn]] void Fail(const std::string& reason) { throw std::runtime_error(reason); }

SdlSurface Checked(SDL_Surface* surface) {
  if (!surface) Fail(SDL_GetError());
  return {surface, &SDL_FreeSurface};
}

int64_t ReadBigEndian(std::string_view bytes, size_t at, size_t count) {
  if (at + count > bytes.size()) Fail("it is cut short");
  int64_t value = 0;
  // Without the cast, a byte from 0x80 up could be negative and set all the higher bits. 0x01 0x80
  // gives 384.
  for (const char byte : bytes.substr(at, count)) value = value << 8 | static_cast<uint8_t>(byte);
  return value;
}

void CheckSize(int64_t width, int64_t height) {
  // The sides are tested first, so the product of two 32-bit claims cannot overflow.
  if (width < 1 || height < 1 || width > Image::kMaxSide || height > Image::kMaxSide || width * height > kMaxPixels) {
    Fail(fmt::format("it claims to be {}x{} pixels", width, height));
  }
}

/// Walks the markers up to the last one, which the decoder would do without.
void CheckJpeg(std::string_view bytes) {
  constexpr int kEnd = 0xd9;
  constexpr int kScan = 0xda;
  int scans = 0;
  for (size_t at = kJpegStart.size();;) {
    // `at` lands on the byte after the next 0xff. With none left it lands past the end, so the
    // read below fails instead of the search wrapping round to the start.
    at = std::min(bytes.find('\xff', at), bytes.size()) + 1;
    const int64_t marker = ReadBigEndian(bytes, at, 1);
    if (marker == kEnd) return;
    const bool hasLength = marker > 0x01 && marker != 0xff && (marker < 0xd0 || marker > 0xd8);
    if (!hasLength) continue;

    const bool isFrame = (marker & 0xf0) == 0xc0 && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    // After the marker come two bytes of length and one of precision, then height before width.
    if (isFrame) CheckSize(ReadBigEndian(bytes, at + 6, 2), ReadBigEndian(bytes, at + 4, 2));
    if (marker == kScan && ++scans > kMaxJpegScans) Fail("it has too many scans");
    // The length counts its own two bytes but not the marker. With the marker at 3 and a length of
    // 17, the search resumes at 21.
    at += 1 + ReadBigEndian(bytes, at + 1, 2);
  }
}

/// Nothing is decoded before its header has been found harmless, and never in any other format.
SdlSurface Load(std::string_view bytes) {
  if (bytes.size() > kMaxBytes) Fail("the file is too large");
  const bool isPng = bytes.starts_with(kPngStart);
  if (isPng) {
    CheckSize(ReadBigEndian(bytes, kPngStart.size(), 4), ReadBigEndian(bytes, kPngStart.size() + 4, 4));
  } else if (bytes.starts_with(kJpegStart)) {
    CheckJpeg(bytes);
  } else {
    Fail("it is neither a PNG nor a JPEG");
  }
  SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = isPng ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file);
  // Closed before `Checked` can throw, as the loaders leave it open.
  SDL_RWclose(file);
  return Checked(surface);
}

/// SDL keeps a thread's error text in storage that it frees only for threads of its own, so a worker thread that met a
/// bad picture would leave it behind.
struct ThreadStorage {
  ThreadStorage() = default;
  ThreadStorage(const ThreadStorage&) = delete;
  ~ThreadStorage() { SDL_TLSCleanup(); }
};

// The first call on a thread makes the storage, whose destructor runs when that thread ends; later
// calls do nothing.
void FreeThreadStorageAtTheEnd() { thread_local const ThreadStorage storage; }

/// Files run from the top row down.
char* GetRow(const SDL_Surface& surface, int y) {
  // Of four rows, `y` 0 is the file's last, row 3. Rows are `pitch` bytes apart, which may include
  // padding.
  return static_cast<char*>(surface.pixels) + static_cast<size_t>(surface.h - 1 - y) * surface.pitch;
}

}  // namespace

Image SdlImageCodec::Decode(std::string_view bytes) {
  if (std::this_thread::get_id() != _creator) FreeThreadStorageAtTheEnd();
  SdlSurface surface = Load(bytes);
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The old surface is freed only once the new one has been checked.
    surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  Image image({surface->w, surface->h});
  for (int y = 0; y < image.height; ++y) {
    std::copy_n(reinterpret_cast<const Color32*>(GetRow(*surface, y)), image.width, &image.At(0, y));
  }
  return image;
}

std::string SdlImageCodec::EncodePng(const Image& image) {
  if (std::this_thread::get_id() != _creator) FreeThreadStorageAtTheEnd();
  const SdlSurface surface =
      Checked(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(GetRow(*surface, y), image.pixels.data() + y * image.width, image.width * sizeof(Color32));
  }
  std::string bytes;
  SDL_RWops file{};
  file.hidden.unknown.data1 = &bytes;
  file.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // SDL expects the number of items written, not bytes; fewer than `count` would mean failure.
    return count;
  };
  if (IMG_SavePNG_RW(surface.get(), &file, 0) != 0) Fail(SDL_GetError());
  return bytes;
}

}  // namespace platform
