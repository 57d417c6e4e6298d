/*
 * Makes sound and video for tests without an encoder or a codec. MakeWav builds a complete sound
 * file in memory, while MakeTestVideo writes only a mark and a number of pictures, which
 * TestVideoDecoder::Open reads back. Open chooses between two silent streams by how the bytes
 * begin. In both, NextPicture moves on and gives a time, ReadPicture then makes the picture that
 * was reached, and Rewind goes back to the start.
 */
#include "support/media.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/strings.h"

namespace testing_support {
namespace {

using namespace engine;

constexpr std::string_view kVideoMark = "pictures:";
constexpr int kPicturesPerSecond = 10;

// Copies the value as it lies in memory, which gives the little-endian numbers of a WAV file on a
// little-endian machine. The type of the argument decides how many bytes are written.
template <class T>
std::string Bytes(T value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

// The length leaves out the eight bytes of name and length. RIFF wants a padding byte after an odd
// length, but the chunks made here all have even ones.
std::string Chunk(const std::string& name, const std::string& bytes) {
  return name + Bytes(static_cast<uint32_t>(bytes.size())) + bytes;
}

class TestStream : public VideoStream {
 public:
  explicit TestStream(int count) : _count(count) {}

  Vector2Int GetSize() const override { return {16, 8}; }
  Samples DecodeSound() override { return {}; }
  // The first call gives 0.1 and reaches picture 0. At the end the counter stays, so ReadPicture
  // still gives the last picture.
  std::optional<double> NextPicture() override {
    if (_read == _count) return std::nullopt;
    return static_cast<double>(++_read) / kPicturesPerSecond;
  }
  // Needs a NextPicture before it. Red is a single byte, so it starts again at 0 with picture 256,
  // after 25.6 seconds.
  Image ReadPicture() override { return Image(GetSize(), {static_cast<uint8_t>(_read - 1), 0, 0, 255}); }
  void Rewind() override { _read = 0; }

 private:
  int _count;
  int _read = 0;
};

// An uncompressed YUV4MPEG2 file with 4:2:0 colour, as the bake films the content's videos: its own pictures, so
// that what a screen shows of a shipped trailer can be looked at.
class Y4mStream : public VideoStream {
 public:
  // "YUV4MPEG2 W640 H360 F30:1" gives 640 by 360 pixels and a thirtieth of a second for each
  // picture. The rate is a fraction, so "F30000:1001" works as well. A number that is missing or
  // cannot be read becomes 0 and is refused below.
  explicit Y4mStream(std::string bytes) : _bytes(std::move(bytes)) {
    const size_t end = _bytes.find('\n');
    if (end == std::string::npos) throw std::runtime_error("The video has no header");
    double rate = 0;
    for (const std::string& word : Split(std::string_view(_bytes).substr(0, end), ' ')) {
      if (word.starts_with('W')) _size.x = ParseInt(std::string_view(word).substr(1)).value_or(0);
      if (word.starts_with('H')) _size.y = ParseInt(std::string_view(word).substr(1)).value_or(0);
      if (word.starts_with('F')) {
        const std::vector<std::string> parts = Split(std::string_view(word).substr(1), ':');
        const int over = parts.size() == 2 ? ParseInt(parts[1]).value_or(0) : 0;
        if (over > 0) rate = static_cast<double>(ParseInt(parts[0]).value_or(0)) / over;
      }
    }
    // The sides must be even, because one colour sample covers a block of two by two pixels.
    if (_size.x <= 0 || _size.y <= 0 || _size.x % 2 != 0 || _size.y % 2 != 0 || _size.x > Image::kMaxSide ||
        _size.y > Image::kMaxSide || rate <= 0) {
      throw std::runtime_error("The video's header is not one of a 4:2:0 film");
    }
    _secondsPerPicture = 1 / rate;
    _start = end + 1;
    _next = _start;
  }

  Vector2Int GetSize() const override { return _size; }
  Samples DecodeSound() override { return {}; }
  // A picture is a line that begins with "FRAME", then the brightness plane and two colour planes
  // of a quarter its size: 128 + 32 + 32 = 192 bytes for 16 by 8. A picture that is cut short ends
  // the film, and the position stays where it was.
  std::optional<double> NextPicture() override {
    const size_t line = _bytes.find('\n', _next);
    const size_t pixels = static_cast<size_t>(_size.x) * _size.y * 3 / 2;
    if (line == std::string::npos || !std::string_view(_bytes).substr(_next).starts_with("FRAME") ||
        _bytes.size() - (line + 1) < pixels) {
      return std::nullopt;
    }
    _picture = line + 1;
    _next = _picture + pixels;
    return ++_read * _secondsPerPicture;
  }
  // Reads at the place that the last successful NextPicture has found.
  Image ReadPicture() override {
    Image image(_size);
    const auto* luma = reinterpret_cast<const uint8_t*>(_bytes.data() + _picture);
    const uint8_t* blue = luma + static_cast<size_t>(_size.x) * _size.y;
    const uint8_t* red = blue + static_cast<size_t>(_size.x / 2) * (_size.y / 2);
    const auto Clamp = [](double value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); };
    for (int y = 0; y < _size.y; ++y) {
      for (int x = 0; x < _size.x; ++x) {
        // Four neighbouring pixels share a colour sample: in a film 16 wide, x = 5 and y = 3 lead
        // to 1 * 8 + 2 = 10.
        const size_t half = static_cast<size_t>(y / 2) * (_size.x / 2) + x / 2;
        // Video brightness runs from 16 for black to 235 for white: 1.164 * 219 is about 255.
        // Values beyond that range are why the results are clamped.
        const double l = 1.164 * (luma[static_cast<size_t>(y) * _size.x + x] - 16);
        const double u = blue[half] - 128, v = red[half] - 128;
        // The file runs from the top row, the image from the bottom one.
        image.At(x, _size.y - 1 - y) = {Clamp(l + 1.596 * v), Clamp(l - 0.392 * u - 0.813 * v), Clamp(l + 2.017 * u),
                                        255};
      }
    }
    return image;
  }
  void Rewind() override {
    _next = _start;
    _read = 0;
  }

 private:
  std::string _bytes;
  Vector2Int _size;
  double _secondsPerPicture = 0;
  size_t _start = 0;
  size_t _next = 0;
  size_t _picture = 0;
  int _read = 0;
};

}  // namespace

std::string MakeWav(float seconds) {
  constexpr uint16_t kPcm = 1, kChannels = 1, kBytesPerFrame = 2, kBits = 16;
  // 16 samples high and 16 low make a wave of 32, which is 250 Hz at 8000 samples a second.
  constexpr int kHalfWave = kToneRate / 500;
  std::string values;
  for (int i = 0; i < std::lround(seconds * kToneRate); ++i) {
    values += Bytes<int16_t>(i / kHalfWave % 2 == 0 ? kToneLevel : -kToneLevel);
  }
  // The types set the layout: two bytes for each uint16_t and four for each int, 16 in all.
  // Another type for one of these constants would shift the fields after it.
  const std::string format = Bytes(kPcm) + Bytes(kChannels) + Bytes(kToneRate) + Bytes(kToneRate * kBytesPerFrame) +
                             Bytes(kBytesPerFrame) + Bytes(kBits);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", values));
}

// 1.5 seconds give "pictures:15".
std::string MakeTestVideo(float seconds) {
  return fmt::format("{}{}", kVideoMark, std::lround(seconds * kPicturesPerSecond));
}

// A mark without a readable number is treated like unknown bytes and gives ten pictures.
std::unique_ptr<VideoStream> TestVideoDecoder::Open(std::string bytes) {
  if (bytes.starts_with("broken")) throw std::runtime_error("It is broken");
  if (bytes.starts_with("YUV4MPEG2 ")) return std::make_unique<Y4mStream>(std::move(bytes));
  const auto count = bytes.starts_with(kVideoMark) ? ParseInt(bytes.substr(kVideoMark.size())) : std::nullopt;
  return std::make_unique<TestStream>(count.value_or(kPicturesPerSecond));
}

}  // namespace testing_support
