#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace platform {

/// Sound through OpenAL.
class OpenAlOutput : public engine::AudioOutput {
 public:
  /// The system's sound device. Null, after one line in the log, when there is none.
  static std::shared_ptr<OpenAlOutput> Open();
  /// Takes over an open `ALCdevice`. Null when it cannot play with these context attributes.
  static std::shared_ptr<OpenAlOutput> Open(void* device, const int* attributes);

  ~OpenAlOutput() override;

  std::unique_ptr<engine::Voice> NewVoice(const engine::Shared<engine::AudioClip>& clip, float startSeconds) override;

 private:
  class SourceVoice;

  /// A clip as OpenAL holds it, for as long as the clip lives.
  struct Buffer {
    std::weak_ptr<engine::AudioClip> clip;
    unsigned name;
  };

  explicit OpenAlOutput(void* context) : _context(context) {}

  /// Zero for a broken clip.
  unsigned BufferOf(const engine::Shared<engine::AudioClip>& clip);
  void FreeUnused();

  void* _context;
  std::vector<Buffer> _buffers;
  std::vector<unsigned> _ringingSources;
};

}  // namespace platform
