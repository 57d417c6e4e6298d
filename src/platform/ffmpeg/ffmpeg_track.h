#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct AVStream;

namespace platform {

/// Decodes the pictures or the sound of a file, in memory or on disk, frame by frame. Failures throw
/// `std::runtime_error`.
class FfmpegTrack {
 public:
  enum class Kind { Pictures, Sound };

  /// The bytes must outlive the track.
  FfmpegTrack(std::string_view bytes, Kind kind);
  /// Reads the file as it goes.
  FfmpegTrack(const std::filesystem::path& file, Kind kind);
  FfmpegTrack(const FfmpegTrack&) = delete;
  FfmpegTrack& operator=(const FfmpegTrack&) = delete;

  /// False when the file has no track of this kind.
  bool Exists() const { return _stream != nullptr; }
  const AVStream& GetStream() const { return *_stream; }
  /// Null at the end. Valid until the next call.
  const AVFrame* NextFrame();

  /// Throws for one of FFmpeg's error codes, and passes any other number through.
  static int Check(int code);

 private:
  struct Free {
    void operator()(AVIOContext* input) const;
    void operator()(AVFormatContext* format) const;
    void operator()(AVCodecContext* codec) const;
    void operator()(AVPacket* packet) const;
    void operator()(AVFrame* frame) const;
  };

  void OpenContainer();
  void OpenCodec(Kind kind);
  void FeedCodec();
  static int Read(void* track, uint8_t* target, int count);
  static int64_t Seek(void* track, int64_t offset, int from);

  std::string_view _bytes;
  /// Open when the track reads from disk.
  std::ifstream _file;
  int64_t _size = 0;
  int64_t _position = 0;
  std::unique_ptr<AVIOContext, Free> _input;
  std::unique_ptr<AVFormatContext, Free> _format;
  std::unique_ptr<AVCodecContext, Free> _codec;
  std::unique_ptr<AVPacket, Free> _packet;
  std::unique_ptr<AVFrame, Free> _frame;
  AVStream* _stream = nullptr;
};

}  // namespace platform
