#include "platform/ffmpeg/ffmpeg_decoder.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/ffmpeg/ffmpeg_track.h"

namespace platform {

using namespace engine;

namespace {

constexpr int kMaxSide = 4096;
constexpr int kBytesPerPixel = 4;
constexpr double kUsualPictureSeconds = 1.0 / 30;
constexpr int kSoundRate = 44100;
// The scaler's vector code writes a little past the end of a row.
constexpr int kRowSlackBytes = 128;

/// Gathers sound frames of any format as 16-bit stereo.
class SoundGatherer {
 public:
  void Add(const AVFrame& frame) {
    const Frame converted(av_frame_alloc(), [](AVFrame* unused) { av_frame_free(&unused); });
    av_channel_layout_default(&converted->ch_layout, _samples.channels);
    converted->format = AV_SAMPLE_FMT_S16;
    converted->sample_rate = _samples.rate;

    const Frame source(av_frame_clone(&frame), converted.get_deleter());
    // The converter would take a layout with unnamed channels for a change of format at every frame.
    if (source->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&source->ch_layout, frame.ch_layout.nb_channels);
      source->channel_layout = source->ch_layout.u.mask;
    }
    FfmpegTrack::Check(swr_convert_frame(_converter.get(), converted.get(), source.get()));

    const auto* values = reinterpret_cast<const int16_t*>(converted->data[0]);
    _samples.values.insert(_samples.values.end(), values, values + converted->nb_samples * _samples.channels);
    if (_samples.values.size() > Samples::kMaxValues) throw std::runtime_error("Its sound is too long");
  }

  Samples Take() { return std::move(_samples); }

 private:
  using Frame = std::unique_ptr<AVFrame, void (*)(AVFrame*)>;

  std::unique_ptr<SwrContext, void (*)(SwrContext*)> _converter{swr_alloc(), [](SwrContext* old) { swr_free(&old); }};
  Samples _samples{kSoundRate, 2, {}};
};

class FfmpegStream : public VideoStream {
 public:
  explicit FfmpegStream(std::string bytes) : _bytes(std::move(bytes)) {
    Rewind();
    if (!_pictures->Exists()) throw std::runtime_error("It has no pictures");
    _width = _pictures->GetStream().codecpar->width;
    _height = _pictures->GetStream().codecpar->height;
    if (std::min(_width, _height) < 1 || std::max(_width, _height) > kMaxSide) {
      throw std::runtime_error("Its picture size is out of range");
    }
  }

  Vector2Int GetSize() const override { return {_width, _height}; }

  Samples DecodeSound() override {
    FfmpegTrack track(_bytes, FfmpegTrack::Kind::Sound);
    if (!track.Exists()) return {};
    SoundGatherer sound;
    while (const AVFrame* frame = track.NextFrame()) sound.Add(*frame);
    return sound.Take();
  }

  std::optional<double> NextPicture() override {
    _frame = _pictures->NextFrame();
    if (!_frame) return std::nullopt;
    const double tick = av_q2d(_pictures->GetStream().time_base);
    double start = _shownUntil;
    if (_frame->best_effort_timestamp != AV_NOPTS_VALUE) {
      const double stamp = static_cast<double>(_frame->best_effort_timestamp) * tick;
      if (!_firstStamp) _firstStamp = stamp;
      start = stamp - *_firstStamp;
    }
    const double duration = static_cast<double>(_frame->pkt_duration) * tick;
    return _shownUntil = start + (duration > 0 ? duration : kUsualPictureSeconds);
  }

  Image ReadPicture() override {
    _scaler.reset(sws_getCachedContext(_scaler.release(), _frame->width, _frame->height,
                                       static_cast<AVPixelFormat>(_frame->format), _width, _height, AV_PIX_FMT_RGBA,
                                       SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!_scaler) throw std::runtime_error("Its pixel format is not supported");
    const size_t rowBytes = _width * kBytesPerPixel;
    const int stride = FFALIGN(_width * kBytesPerPixel, kRowSlackBytes) + kRowSlackBytes;
    _topDown.resize(static_cast<size_t>(stride) * _height);
    uint8_t* const planes[4] = {_topDown.data()};
    const int strides[4] = {stride};
    FfmpegTrack::Check(sws_scale(_scaler.get(), _frame->data, _frame->linesize, 0, _frame->height, planes, strides));

    Image picture(GetSize());
    for (int row = 0; row < _height; ++row) {
      void* target = &picture.pixels[(_height - 1 - row) * _width];
      std::memcpy(target, &_topDown[row * stride], rowBytes);
    }
    return picture;
  }

  // Opening again works for every container, also for those that cannot seek.
  void Rewind() override {
    _pictures = std::make_unique<FfmpegTrack>(_bytes, FfmpegTrack::Kind::Pictures);
    _frame = nullptr;
    _shownUntil = 0;
  }

 private:
  std::string _bytes;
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

FfmpegDecoder::FfmpegDecoder() { av_log_set_level(AV_LOG_QUIET); }

std::unique_ptr<VideoStream> FfmpegDecoder::Open(std::string bytes) {
  return std::make_unique<FfmpegStream>(std::move(bytes));
}

}  // namespace platform
