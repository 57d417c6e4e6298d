/*
 * Plays clips through OpenAL, with one source for each voice and one buffer for each live clip,
 * shared by all voices of that clip. `NewVoice` first frees what has fallen silent, then finds or
 * fills the clip's buffer and hands out a source that stays silent until its first `Apply`. A
 * voice told to ring out leaves its source to the output when it dies, and a later `NewVoice`
 * deletes it. Voices hold a plain reference to the output, so it must outlive them.
 */
#include "platform/openal/openal_output.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_decoder.h"
#include "engine/core/log.h"

namespace platform {

using namespace engine;

namespace {

// `AL_STOPPED` is the answer when the query fails, because OpenAL then leaves `state` untouched.
ALint StateOf(ALuint source) {
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  return state;
}

/// Whether the call succeeds.
template <class Call>
bool Try(Call call) {
  // OpenAL keeps an error until it is read, so an older one must be cleared or this call would be
  // blamed for it.
  alGetError();
  call();
  return alGetError() == AL_NO_ERROR;
}

/// Without a sound card, the system's libraries print a screenful of complaints that nobody can act on.
ALCdevice* OpenDeviceQuietly() {
  const int errors = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
  const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Standard error is replaced only when a copy exists to restore it from. Until then, whatever
  // other threads write there is lost too.
  if (errors >= 0) dup2(nowhere, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(errors, STDERR_FILENO);
  close(errors);
  close(nowhere);
  return device;
}

}  // namespace

class OpenAlOutput::SourceVoice : public Voice {
 public:
  SourceVoice(OpenAlOutput& output, ALuint source) : _output(output), _source(source) {}

  ~SourceVoice() override {
    // Deleting a source cuts its sound off at once, so one that rings out is handed to the output
    // instead.
    if (_ringsOut) {
      _output._ringingSources.push_back(_source);
    } else {
      alDeleteSources(1, &_source);
    }
  }

  void Apply(const VoiceSettings& settings) override {
    // `_applied` starts empty and so differs from any settings, which lets the first call through
    // to start the source.
    if (settings == _applied) return;
    _applied = settings;
    alSourcef(_source, AL_GAIN, settings.gain);
    alSourcef(_source, AL_PITCH, settings.pitch);
    alSourcei(_source, AL_LOOPING, settings.loop);
    // A source that got to its end before the game's clock did must not start again.
    const ALint state = StateOf(_source);
    // Pausing a source that has not started leaves it at `AL_INITIAL`, so a voice that begins
    // paused still starts later.
    if (settings.isPaused) {
      alSourcePause(_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || (state == AL_STOPPED && settings.loop)) {
      alSourcePlay(_source);
    }
  }

  void RingOut() override {
    // A source that went on looping would never stop, and `FreeUnused` would never get to delete
    // it.
    alSourcei(_source, AL_LOOPING, AL_FALSE);
    _ringsOut = true;
  }

 private:
  OpenAlOutput& _output;
  ALuint _source;
  std::optional<VoiceSettings> _applied;
  bool _ringsOut = false;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::Open() {
  // Without this, headphones would get a simulated room that dulls every sound.
  const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES, 192, ALC_STEREO_SOURCES, 64, 0};
  ALCdevice* device = OpenDeviceQuietly();
  auto output = device ? Open(device, attributes) : nullptr;
  if (!output) Log::Info("There is no sound device, so the game is silent");
  return output;
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::Open(void* device, const int* attributes) {
  ALCcontext* context = alcCreateContext(static_cast<ALCdevice*>(device), attributes);
  if (!context) {
    // The device was taken over by this call, so it is closed on failure as well.
    alcCloseDevice(static_cast<ALCdevice*>(device));
    return nullptr;
  }
  alcMakeContextCurrent(context);
  return std::shared_ptr<OpenAlOutput>(new OpenAlOutput(context));
}

OpenAlOutput::~OpenAlOutput() {
  // Sources go before buffers, because OpenAL does not delete a buffer that a source still uses.
  for (const ALuint source : _ringingSources) alDeleteSources(1, &source);
  for (const Buffer& buffer : _buffers) alDeleteBuffers(1, &buffer.name);
  auto* context = static_cast<ALCcontext*>(_context);
  // The device can only be asked for while the context exists, and it can only be closed once the
  // context is gone.
  ALCdevice* device = alcGetContextsDevice(context);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

std::unique_ptr<Voice> OpenAlOutput::NewVoice(const Shared<AudioClip>& clip, float startSeconds) {
  // Sources are limited in number, so finished ones are given back before a new one is asked for.
  FreeUnused();
  const ALuint buffer = BufferOf(clip);
  ALuint source = 0;
  if (buffer == 0 || !Try([&] { alGenSources(1, &source); })) return nullptr;
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(source, AL_SEC_OFFSET, startSeconds);
  return std::make_unique<SourceVoice>(*this, source);
}

unsigned OpenAlOutput::BufferOf(const Shared<AudioClip>& clip) {
  for (const Buffer& buffer : _buffers) {
    // Neither owner coming before the other means that both are the same clip. This works for
    // expired clips too, and a new clip at a dead one's address does not match.
    if (!buffer.clip.owner_before(clip) && !clip.owner_before(buffer.clip)) return buffer.name;
  }
  const auto samples = clip->ReadSamples();
  ALuint name = 0;
  if (!samples || !Try([&] { alGenBuffers(1, &name); })) return 0;
  alBufferData(name, samples->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples->values.data(),
               static_cast<ALsizei>(samples->values.size() * sizeof(int16_t)), samples->rate);
  _buffers.push_back({clip, name});
  return name;
}

void OpenAlOutput::FreeUnused() {
  // Sources go first, as each holds on to its buffer. An entry whose deletion fails stays in its
  // list for another try.
  std::erase_if(_ringingSources, [](ALuint source) {
    return StateOf(source) != AL_PLAYING && Try([&] { alDeleteSources(1, &source); });
  });
  // OpenAL refuses to delete a buffer that is still ringing out, and it stays for the next time.
  std::erase_if(_buffers, [](const Buffer& buffer) {
    return buffer.clip.expired() && Try([&] { alDeleteBuffers(1, &buffer.name); });
  });
}

}  // namespace platform
