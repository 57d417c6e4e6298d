#include "support/media.h"

#include <cmath>

#include "engine/core/strings.h"

namespace testing_support {
namespace {

using namespace engine;

constexpr std::string_view kVideoMark = "pictures:";
constexpr int kPicturesPerSecond = 10;

template <class T>
std::string Bytes(T value) {
  return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const std::string& name, const std::string& bytes) {
  return name + Bytes(static_cast<uint32_t>(bytes.size())) + bytes;
}

class TestStream : public VideoStream {
 public:
  explicit TestStream(int count) : _count(count) {}

  Vector2Int GetSize() const override { return {16, 8}; }
  Samples DecodeSound() override { return {}; }
  std::optional<double> NextPicture() override {
    if (_read == _count) return std::nullopt;
    return static_cast<double>(++_read) / kPicturesPerSecond;
  }
  Image ReadPicture() override { return Image(GetSize(), {static_cast<uint8_t>(_read - 1), 0, 0, 255}); }
  void Rewind() override { _read = 0; }

 private:
  int _count;
  int _read = 0;
};

}  // namespace

std::string MakeWav(float seconds) {
  constexpr uint16_t kPcm = 1, kChannels = 1, kBytesPerFrame = 2, kBits = 16;
  constexpr int kHalfWave = kToneRate / 500;
  std::string values;
  for (int i = 0; i < std::lround(seconds * kToneRate); ++i) {
    values += Bytes<int16_t>(i / kHalfWave % 2 == 0 ? kToneLevel : -kToneLevel);
  }
  const std::string format = Bytes(kPcm) + Bytes(kChannels) + Bytes(kToneRate) + Bytes(kToneRate * kBytesPerFrame) +
                             Bytes(kBytesPerFrame) + Bytes(kBits);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", values));
}

std::string MakeTestVideo(float seconds) {
  return fmt::format("{}{}", kVideoMark, std::lround(seconds * kPicturesPerSecond));
}

std::unique_ptr<VideoStream> TestVideoDecoder::Open(std::string bytes) {
  if (bytes.starts_with("broken")) throw std::runtime_error("It is broken");
  const auto count = bytes.starts_with(kVideoMark) ? ParseInt(bytes.substr(kVideoMark.size())) : std::nullopt;
  return std::make_unique<TestStream>(count.value_or(kPicturesPerSecond));
}

}  // namespace testing_support
