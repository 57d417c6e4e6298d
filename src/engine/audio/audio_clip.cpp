/*
 * Makes clips from the content or from raw bytes, and puts off decoding where it can. A clip holds
 * either a file's path, which the decoder opens on demand, or samples that were decoded
 * beforehand. The readers of length and samples use what is held in memory first and go to the
 * file only without it.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/sound_decoder.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/content.h"

namespace engine {

Shared<AudioClip> AudioClip::LoadAsset(std::string_view path) {
  const std::string file = fmt::format("sounds/{}.wav", path);
  // With no slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
  // name.
  std::string name(path.substr(path.rfind('/') + 1));
  // A file on disk is only located here, so a corrupt one is noticed at the first GetLength or
  // ReadSamples.
  if (const auto onDisk = Content::Locate(file)) return MakeShared<AudioClip>(std::move(name), onDisk->string());
  const auto inMemory = Content::Read(file);
  return inMemory ? MakeShared<AudioClip>(std::move(name), Services::Get<SoundDecoder>().Decode(*inMemory)) : nullptr;
}

std::vector<std::string> AudioClip::ListAssets(std::string_view folder) {
  return Content::ListNames("sounds", folder, ".wav");
}

Shared<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
  auto& decoder = Services::Get<SoundDecoder>();
  try {
    // The name is copied, not moved, because the warning below still needs it.
    return MakeShared<AudioClip>(name, decoder.Decode(bytes));
  } catch (const std::runtime_error& error) {
    Log::Warning("Cannot read the sound {}: {}", name, error.what());
    return nullptr;
  }
}

AudioClip::AudioClip(std::string name, std::string file) : _name(std::move(name)), _file(std::move(file)) {}

// _length reads _samples, so _samples must stay declared before it in the class.
AudioClip::AudioClip(std::string name, Samples samples)
    : _name(std::move(name)),
      _samples(std::make_shared<Samples>(std::move(samples))),
      _length(_samples->GetSeconds()) {}

float AudioClip::GetLength() const {
  if (_length) return *_length;
  try {
    _length = Services::Get<SoundDecoder>().SecondsOfFile(_file);
  } catch (const std::runtime_error& error) {
    ReportBroken(error);
    // The 0 is kept, so later calls do not open the broken file again.
    _length = 0;
  }
  return *_length;
}

std::shared_ptr<const Samples> AudioClip::ReadSamples() const {
  if (_samples) return _samples;
  try {
    return std::make_shared<Samples>(Services::Get<SoundDecoder>().DecodeFile(_file));
  } catch (const std::runtime_error& error) {
    ReportBroken(error);
    return nullptr;
  }
}

void AudioClip::ReportBroken(const std::exception& error) const {
  Log::ErrorOnce(fmt::format("Cannot read the sound {}: {}", _file, error.what()));
}

}  // namespace engine
