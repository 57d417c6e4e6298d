#pragma once

#include <memory>

#include "engine/core/shared.h"

namespace engine {

class AudioClip;

/// How a clip is to sound right now.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  bool loop = false;
  bool isPaused = false;

  bool operator==(const VoiceSettings&) const = default;
};

/// One clip sounding on the sound device. It falls silent when this is destroyed.
class Voice {
 public:
  virtual ~Voice() = default;

  virtual void Apply(const VoiceSettings& settings) = 0;
  /// Lets the clip's last moments be heard after this is destroyed: the device runs a little behind the game.
  virtual void RingOut() = 0;
};

/// The sound device. The game never asks it anything, and runs the same without one.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// A voice that waits at this second for its first settings. Null when the clip is broken or no voice is free.
  virtual std::unique_ptr<Voice> NewVoice(const Shared<AudioClip>& clip, float startSeconds) = 0;
};

}  // namespace engine
