#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/sound_decoder.h"
#include "engine/render/image.h"

namespace engine {

/// An open video, read one picture after another. Reading throws `std::runtime_error` where it is damaged.
class VideoStream {
 public:
  virtual ~VideoStream() = default;

  virtual Vector2Int GetSize() const = 0;
  /// The whole sound track; empty when there is none.
  virtual Samples DecodeSound() = 0;

  /// Moves on to the next picture, and tells until which second of the video it shows. None at the end.
  virtual std::optional<double> NextPicture() = 0;
  /// The current picture. One that is skipped is never converted.
  virtual Image ReadPicture() = 0;
  /// Goes back to before the first picture.
  virtual void Rewind() = 0;
};

/// The platform's reader of video files.
class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;

  /// Throws `std::runtime_error` for bytes that are not a video it can play.
  virtual std::unique_ptr<VideoStream> Open(std::string bytes) = 0;
  /// The same for a file, which one that can reads as it plays rather than holding the whole of it.
  virtual std::unique_ptr<VideoStream> OpenFile(const std::filesystem::path& file);
};

}  // namespace engine
