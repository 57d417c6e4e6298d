/*
 * Opens a media container from memory or disk through its own read and seek callbacks, picks the
 * best stream of the asked kind and decodes it. OpenContainer may call Read and Seek at once, so
 * both constructors set up the source and `_size` first; OpenCodec then needs the opened
 * container. NextFrame pulls frames from the decoder and has FeedCodec push packets whenever it
 * runs dry. Both callbacks work on `_position` and reach the object by its address.
 */
#include "platform/ffmpeg/ffmpeg_track.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <cstdio>
#include <stdexcept>

namespace platform {
namespace {

constexpr int kInputBufferBytes = 32 * 1024;
constexpr int64_t kMaxPixels = 4096 * 2304;
// Only containers that are whole in themselves: a playlist could name any file or address.
constexpr const char* kContainers = "mov,mp4,matroska,webm,avi,ogg,yuv4mpegpipe";

}  // namespace

void FfmpegTrack::Free::operator()(AVIOContext* input) const {
  // The library may have replaced the buffer it was given, so the one freed is the one that the
  // context holds now.
  av_freep(&input->buffer);
  avio_context_free(&input);
}
void FfmpegTrack::Free::operator()(AVFormatContext* format) const { avformat_close_input(&format); }
void FfmpegTrack::Free::operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
void FfmpegTrack::Free::operator()(AVPacket* packet) const { av_packet_free(&packet); }
void FfmpegTrack::Free::operator()(AVFrame* frame) const { av_frame_free(&frame); }

int FfmpegTrack::Check(int code) {
  if (code >= 0) return code;
  char reason[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, reason, sizeof reason);
  throw std::runtime_error(reason);
}

FfmpegTrack::FfmpegTrack(std::string_view bytes, Kind kind)
    : _bytes(bytes), _size(static_cast<int64_t>(bytes.size())), _packet(av_packet_alloc()), _frame(av_frame_alloc()) {
  OpenContainer();
  OpenCodec(kind);
}

FfmpegTrack::FfmpegTrack(const std::filesystem::path& file, Kind kind)
    : _file(file, std::ios::binary | std::ios::ate), _packet(av_packet_alloc()), _frame(av_frame_alloc()) {
  if (!_file) throw std::runtime_error("The video cannot be read");
  _size = _file.tellg();
  OpenContainer();
  OpenCodec(kind);
}

void FfmpegTrack::OpenContainer() {
  auto* buffer = static_cast<uint8_t*>(av_malloc(kInputBufferBytes));
  _input.reset(avio_alloc_context(buffer, kInputBufferBytes, 0, this, &Read, nullptr, &Seek));
  AVFormatContext* format = avformat_alloc_context();
  format->pb = _input.get();
  format->format_whitelist = av_strdup(kContainers);
  format->protocol_whitelist = av_strdup("none");
  Check(avformat_open_input(&format, nullptr, nullptr, nullptr));
  // avformat_open_input frees the context itself when it fails, so `_format` takes it only after
  // success.
  _format.reset(format);
}

void FfmpegTrack::OpenCodec(Kind kind) {
  const AVMediaType type = kind == Kind::Pictures ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO;
  const AVCodec* decoder = nullptr;
  const int index = av_find_best_stream(_format.get(), type, -1, -1, &decoder, 0);
  // Leaves `_stream` and `_codec` null, so NextFrame may be called only when Exists() is true.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  _stream = _format->streams[Check(index)];
  _codec.reset(avcodec_alloc_context3(decoder));
  Check(avcodec_parameters_to_context(_codec.get(), _stream->codecpar));
  _codec->max_pixels = kMaxPixels;
  _codec->pkt_timebase = _stream->time_base;
  Check(avcodec_open2(_codec.get(), decoder, nullptr));
}

const AVFrame* FfmpegTrack::NextFrame() {
  int code;
  while ((code = avcodec_receive_frame(_codec.get(), _frame.get())) == AVERROR(EAGAIN)) FeedCodec();
  if (code == AVERROR_EOF) return nullptr;
  Check(code);
  return _frame.get();
}

void FfmpegTrack::FeedCodec() {
  int code;
  // Skips the packets of other streams, and empty ones, which the decoder would take for the end
  // of the stream.
  do {
    av_packet_unref(_packet.get());
    code = av_read_frame(_format.get(), _packet.get());
  } while (code >= 0 && (_packet->stream_index != _stream->index || _packet->size == 0));
  if (code != AVERROR_EOF) Check(code);
  // No packet tells the codec to give up the frames that it still holds.
  Check(avcodec_send_packet(_codec.get(), code == AVERROR_EOF ? nullptr : _packet.get()));
}

int FfmpegTrack::Read(void* track, uint8_t* target, int count) {
  auto& self = *static_cast<FfmpegTrack*>(track);
  int copied = 0;
  if (self._file.is_open()) {
    // A read that reached the end has set the stream's error flags, and later reads would fail
    // until they are cleared.
    self._file.clear();
    self._file.seekg(self._position).read(reinterpret_cast<char*>(target), count);
    copied = static_cast<int>(self._file.gcount());
  } else if (self._position < self._size) {
    copied = static_cast<int>(self._bytes.copy(reinterpret_cast<char*>(target), count, self._position));
  }
  self._position += copied;
  // With 100 bytes and `_position` at 90, a request for 32 gives 10, and the next one gives
  // AVERROR_EOF.
  return copied > 0 ? copied : AVERROR_EOF;
}

int64_t FfmpegTrack::Seek(void* track, int64_t offset, int from) {
  auto& self = *static_cast<FfmpegTrack*>(track);
  const int64_t size = self._size;
  from &= ~AVSEEK_FORCE;
  if (from == AVSEEK_SIZE) return size;
  const int64_t base = from == SEEK_SET ? 0 : from == SEEK_CUR ? self._position : size;
  // Compared this way, the sum below cannot overflow. With a size of 100 and SEEK_CUR at 40, an
  // offset of -41 is refused and 60 lands on the end, which is allowed.
  if (offset < -base || offset > size - base) return AVERROR(EINVAL);
  return self._position = base + offset;
}

}  // namespace platform
