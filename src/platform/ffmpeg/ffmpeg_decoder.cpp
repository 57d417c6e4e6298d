/*
 * Decodes videos into RGBA pictures and 16-bit stereo sound. A stream keeps its source and opens a
 * new `FfmpegTrack` on it for the pictures, for the sound and at each rewind, so decoding sound
 * does not move the picture position. Playing is a loop of `NextPicture`, which steps on and
 * returns when that picture ends, and `ReadPicture`, which converts the current frame. A picture
 * that is not read is thus never scaled. Failures are thrown as exceptions, and the end of the
 * pictures is an empty optional.
 */
#include "platform/ffmpeg/ffmpeg_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "platform/ffmpeg/ffmpeg_track.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kMaxSide = 4096;
constexpr int kBytesPerPixel = 4;
// Stands in for the length of a picture whose frame does not give one.
constexpr double kUsualPictureSeconds = 1.0 / 30;
constexpr int kSoundRate = 44100;
// The scaler's vector code writes a little past the end of a row.
constexpr int kRowSlackBytes = 128;

/// Gathers sound frames of any format as 16-bit stereo.
class SoundGatherer {
 public:
  void Add(const AVFrame& frame) {
    const std::tuple format(frame.format, frame.sample_rate, frame.ch_layout.nb_channels);
    // `exchange` stores the new format and returns the old one. The first frame is compared with
    // an empty optional and so always makes a converter; later ones do so only when the format
    // changes in mid-stream.
    if (std::exchange(_format, format) != format) MakeConverter(frame);

    std::vector<int16_t>& values = _samples.values;
    const size_t filled = values.size();
    // This is an upper bound, so the buffer first grows to it and is cut to the real count
    // afterwards. With 100 values filled, room for 1040 and 1024 frames written, it goes to 2180
    // values and back to 2148.
    const int room = FfmpegTrack::Check(swr_get_out_samples(_converter.get(), frame.nb_samples));
    const size_t needed = filled + static_cast<size_t>(room) * _samples.channels;
    // Checked before the resize, so a sound that is too long fails without taking the memory.
    if (needed > Samples::kMaxValues) throw std::runtime_error("Its sound is too long");
    values.resize(needed);
    auto* target = reinterpret_cast<uint8_t*>(values.data() + filled);
    const int count = FfmpegTrack::Check(swr_convert(
        _converter.get(), &target, room, const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples));
    values.resize(filled + count * _samples.channels);
  }

  Samples Take() { return std::move(_samples); }

 private:
  void MakeConverter(const AVFrame& frame) {
    AVChannelLayout from, to;
    av_channel_layout_default(&from, frame.ch_layout.nb_channels);
    av_channel_layout_default(&to, _samples.channels);
    SwrContext* converter = nullptr;
    FfmpegTrack::Check(swr_alloc_set_opts2(&converter, &to, AV_SAMPLE_FMT_S16, _samples.rate, &from,
                                           static_cast<AVSampleFormat>(frame.format), frame.sample_rate, 0, nullptr));
    // Owned before `swr_init` is checked, so the converter is freed even when that throws.
    _converter.reset(converter);
    FfmpegTrack::Check(swr_init(converter));
  }

  std::optional<std::tuple<int, int, int>> _format;
  std::unique_ptr<SwrContext, void (*)(SwrContext*)> _converter{nullptr, [](SwrContext* old) { swr_free(&old); }};
  Samples _samples{kSoundRate, 2, {}};
};

class FfmpegStream : public VideoStream {
 public:
  /// From bytes in memory, or from a file on disk, which it reads as it plays.
  explicit FfmpegStream(std::variant<std::string, std::filesystem::path> source) : _source(std::move(source)) {
    // Opens the picture track for the first time; `_pictures` is null until then.
    Rewind();
    if (!_pictures->Exists()) throw std::runtime_error("It has no pictures");
    // This size holds for the whole stream: `ReadPicture` scales to it even when a later frame has
    // another one.
    _width = _pictures->GetStream().codecpar->width;
    _height = _pictures->GetStream().codecpar->height;
    if (std::min(_width, _height) < 1 || std::max(_width, _height) > kMaxSide) {
      throw std::runtime_error("Its picture size is out of range");
    }
  }

  Vector2Int GetSize() const override { return {_width, _height}; }

  Samples DecodeSound() override {
    const std::unique_ptr<FfmpegTrack> track = OpenTrack(FfmpegTrack::Kind::Sound);
    if (!track->Exists()) return {};
    SoundGatherer sound;
    while (const AVFrame* frame = track->NextFrame()) sound.Add(*frame);
    return sound.Take();
  }

  std::optional<double> NextPicture() override {
    _frame = _pictures->NextFrame();
    if (!_frame) return std::nullopt;
    const double tick = av_q2d(_pictures->GetStream().time_base);
    // A frame without a timestamp starts where the one before it ended.
    double start = _shownUntil;
    if (_frame->best_effort_timestamp != AV_NOPTS_VALUE) {
      const double stamp = static_cast<double>(_frame->best_effort_timestamp) * tick;
      if (!_firstStamp) _firstStamp = stamp;
      // Times count from the first stamp, as a file need not start at zero. With a tick of 1/1000,
      // stamps 500 and 540 and durations of 40, the pictures start at 0 and 0.04 and end at 0.04
      // and 0.08.
      start = stamp - *_firstStamp;
    }
    const double duration = static_cast<double>(_frame->pkt_duration) * tick;
    return _shownUntil = start + (duration > 0 ? duration : kUsualPictureSeconds);
  }

  Image ReadPicture() override {
    // Needs a frame, so `NextPicture` must have returned a value since the last rewind. The call
    // takes over the old scaler and either returns it or frees it and makes another, which is why
    // it is released here and not just lent.
    _scaler.reset(sws_getCachedContext(_scaler.release(), _frame->width, _frame->height,
                                       static_cast<AVPixelFormat>(_frame->format), _width, _height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("Its pixel format is not supported");
    const size_t rowBytes = _width * kBytesPerPixel;
    // Rounded up to a multiple of the slack, plus one more slack: a width of 100 has 400 bytes of
    // pixels, which become 512 and then 640.
    const int stride = FFALIGN(_width * kBytesPerPixel, kRowSlackBytes) + kRowSlackBytes;
    _topDown.resize(static_cast<size_t>(stride) * _height);
    uint8_t* const planes[4] = {_topDown.data()};
    const int strides[4] = {stride};
    FfmpegTrack::Check(sws_scale(_scaler.get(), _frame->data, _frame->linesize, 0, _frame->height, planes, strides));

    Image picture(GetSize());
    for (int row = 0; row < _height; ++row) {
      // The scaler writes the top row first, while the image starts with the bottom one: of 720
      // rows, row 0 goes to 719. Only `rowBytes` are copied, which leaves the padding behind.
      void* target = &picture.pixels[(_height - 1 - row) * _width];
      std::memcpy(target, &_topDown[row * stride], rowBytes);
    }
    return picture;
  }

  // Opening again works for every container, also for those that cannot seek.
  void Rewind() override {
    _pictures = OpenTrack(FfmpegTrack::Kind::Pictures);
    // The old frame came from the track just replaced and must not be read any more.
    _frame = nullptr;
    _shownUntil = 0;
  }

 private:
  std::unique_ptr<FfmpegTrack> OpenTrack(FfmpegTrack::Kind kind) const {
    if (const auto* file = std::get_if<std::filesystem::path>(&_source))
      return std::make_unique<FfmpegTrack>(*file, kind);
    return std::make_unique<FfmpegTrack>(std::string_view(std::get<std::string>(_source)), kind);
  }

  // Declared before `_pictures` and so destroyed after it, because that track is given a view of
  // these bytes.
  std::variant<std::string, std::filesystem::path> _source;
  std::unique_ptr<FfmpegTrack> _pictures;
  const AVFrame* _frame = nullptr;
  int _width = 0;
  int _height = 0;
  std::optional<double> _firstStamp;
  double _shownUntil = 0;
  std::unique_ptr<SwsContext, void (*)(SwsContext*)> _scaler{nullptr, sws_freeContext};
  std::vector<uint8_t> _topDown;
};

}  // namespace

// The log level belongs to the whole process, so this silences FFmpeg for its other users as well.
FfmpegDecoder::FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

std::unique_ptr<VideoStream> FfmpegDecoder::Open(std::string bytes) {
  return std::make_unique<FfmpegStream>(std::move(bytes));
}

std::unique_ptr<VideoStream> FfmpegDecoder::OpenFile(const std::filesystem::path& file) {
  return std::make_unique<FfmpegStream>(file);
}

}  // namespace platform
