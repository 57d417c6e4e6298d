/*
 * Plays sounds by clip name or by event name. Clip names lead to resource paths through a table
 * read at creation, and each channel number has its own audio source, added on first use.
 * PlayEvent goes through the sounds of an event, PlayConfingEvent picks one variant of each, and
 * Play sends it to the channel. The variant due next is remembered per event and sound, so
 * repeated plays move through the variants.
 */
#include "framework/sound/sound_manager.h"

#include "engine/audio/audio_source.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/manager.h"
#include "framework/app/settings_manager.h"
#include "framework/sound/background_music.h"
#include "framework/utils/logging.h"
#include "framework/utils/stored_data.h"
#include "framework/utils/timers.h"

namespace mivo {

namespace {

constexpr int kDefaultChannel = 0;

// With 4 steps, step 3 is followed by 0. At random, 1 to 3 is added before wrapping, so the same
// step never comes twice in a row. A single step always gives 0.
int NextStep(int step, int count, bool isRandom) { return (step + (isRandom ? Random::Range(1, count) : 1)) % count; }

}  // namespace

REGISTER_COMPONENT(SoundManager, Component);

void SoundManager::OnCreate() {
  if (!BecomeTheInstance(*this, instance)) return;
  _audioSources[kDefaultChannel] = GetObject().GetOrAddComponent<AudioSource>();
  ReadClipPaths();
}

void SoundManager::ReadClipPaths() {
  const auto table = Utils::LoadFromResources<AudioClipPaths>(SettingsManager::ExtraSettings().audiolClipPaths);
  // Without the table no name has a path, so every later lookup by name finds nothing.
  if (!table) return;
  for (const auto& [name, path] : table->paths) _audioClipsPaths.emplace(name, path);
}

void SoundManager::Play(std::string_view clipName, const SoundOptions& options) {
  const Shared<AudioClip> clip = GetAudioClip(clipName);
  if (!clip) return;

  // The source is shared by all sounds of the channel, so the settings below replace those of the
  // sound before.
  AudioSource& source = GetOrAddSource(options.channel);
  source.SetVolume(options.volume);
  source.SetPitch(options.pitch);
  source.SetLoop(options.loop);
  // A looped or forced sound becomes the source's own clip, in place of the one set before. Any
  // other is played as a one-shot and leaves that clip as it was.
  if (options.loop || options.forceNormalPlay) {
    source.SetClip(clip);
    source.Play();
  } else {
    source.PlayOneShot(clip, options.volume);
  }
}

void SoundManager::PlayDelayed(std::string clipName, float delay, const SoundOptions& options) {
  // The name is moved into the callback and the options are copied, because the caller's own may
  // be gone when the timer fires.
  Utils::SetTimer(*this, delay, [this, clipName = std::move(clipName), options] { Play(clipName, options); });
}

AudioSource& SoundManager::GetOrAddSource(int channel) {
  // Indexing adds an empty entry for a new channel, which the next line fills.
  Ref<AudioSource>& source = _audioSources[channel];
  if (!source) source = GetObject().AddComponent<AudioSource>();
  return *source;
}

void SoundManager::AddAudioEvents(const Name_AudioEvent& audioEvents) {
  for (const auto& [name, event] : audioEvents) _soundsEvents.Add(name, event);
}

const AudioSimultaneousConfigCollection* SoundManager::FindEvent(const std::string& eventName) const {
  const AudioSimultaneousConfigCollection* event = _soundsEvents.Find(eventName);
  if (!event) Utils::SystemLogError(fmt::format("The eventName [{}] was not found!", eventName));
  return event;
}

// The result can be shorter than the event, since a sound without variants is left out. It holds
// the configs as written, without the overrides, and includes those whose clip was not found.
std::vector<AudioConfig> SoundManager::PlayEvent(const std::string& eventName, const SoundEventOptions& options) {
  const AudioSimultaneousConfigCollection* event = FindEvent(eventName);
  if (!event) return {};

  std::vector<AudioConfig> played;
  for (int i = 0; i < Count(event->simultaneousConfigs); ++i) {
    if (const std::optional<AudioConfig> config = PlayConfingEvent(eventName, i, options)) played.push_back(*config);
  }
  return played;
}

std::optional<AudioConfig> SoundManager::PlayConfingEvent(const std::string& eventName, int configIndex,
                                                          const SoundEventOptions& options) {
  const AudioSimultaneousConfigCollection* event = FindEvent(eventName);
  if (!event) return std::nullopt;
  // The index must be that of a sound in the event; at() throws for any other.
  const std::vector<AudioConfig>& steps = event->simultaneousConfigs.at(configIndex).stepConfigs;
  if (steps.empty()) {
    Utils::SystemLogError(fmt::format("configs list is empty for eventName [{}]", eventName));
    return std::nullopt;
  }

  // The first play of a sound starts at a random variant, and later ones go on from the stored
  // step. With 3 variants and a start at 1, the order is 1, 2, 0 unless random steps are asked
  // for.
  const auto [position, isFirstPlay] = _soundEventIndexes.try_emplace({eventName, configIndex});
  int& step = position->second;
  if (isFirstPlay) step = Random::Range(0, Count(steps));

  const AudioConfig& config = steps[step];
  // An override counts only above 0, so an override volume of 0 means the configured volume and
  // not silence.
  Play(config.audioClipId, {.volume = options.overrideVolume > 0 ? options.overrideVolume : config.volume,
                            .pitch = options.overridePitch > 0 ? options.overridePitch : config.pitch,
                            .channel = options.channel});
  step = NextStep(step, Count(steps), options.randomSteps);
  return config;
}

Shared<AudioClip> SoundManager::GetAudioClip(std::string_view clipName, bool logErrorIfNotFound) const {
  // An empty name is logged even if the caller asked for no error on a missing clip.
  if (clipName.empty()) {
    Log::Error("clipName is null or empty!");
    return nullptr;
  }
  if (const auto found = _audioClipsPaths.find(clipName); found != _audioClipsPaths.end())
    return Utils::LoadFromResources<AudioClip>(found->second);
  if (logErrorIfNotFound) Utils::SystemLogError(fmt::format("No AudioClip path found for clipName[{}]", clipName));
  return nullptr;
}

// This is the clip's own length, whatever pitch it is played at, and 0 if there is no clip.
float SoundManager::GetSoundLength(std::string_view clipName) const {
  const Shared<AudioClip> clip = GetAudioClip(clipName);
  return clip ? clip->GetLength() : 0;
}

bool SoundManager::IsPlaying(int channel) const {
  // GetOr only looks, so asking about an unused channel does not add an entry as indexing would.
  const Ref<AudioSource> source = _audioSources.GetOr(channel);
  return !AppLifecycleListener::IsApplicationQuitting() && source && source->IsPlaying();
}

void SoundManager::Stop(int channel) {
  const Ref<AudioSource> source = _audioSources.GetOr(channel);
  // While the application quits, the source is left untouched.
  if (AppLifecycleListener::IsApplicationQuitting() || !source) return;
  source->Stop();
  source->SetClip(nullptr);
}

void SoundManager::SetMute(bool mute, const std::vector<int>& excludeChannels) {
  for (const auto& [channel, source] : _audioSources) {
    if (!Contains(excludeChannels, channel)) source->SetMute(mute);
  }
}

void SoundManager::RemoveNotPlayingAudioSources() {
  // The loop runs over a copy because it removes entries from the map itself.
  const auto sources = _audioSources;
  for (const auto& [channel, source] : sources) {
    // The default channel's source stays even when silent.
    if (channel == kDefaultChannel || source->IsPlaying()) continue;
    source->Destroy();
    _audioSources.Remove(channel);
  }
}

// The excluded channels concern sounds only; the music is muted or unmuted regardless. Both
// instances must exist by now.
void Utils::SetGameSoundMute(bool mute, const std::vector<int>& excludeChannels) {
  BackgroundMusic::instance->SetMute(mute);
  SoundManager::instance->SetMute(mute, excludeChannels);
}

}  // namespace mivo
