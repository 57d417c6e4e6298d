/*
 * Keeps one audio source playing across scenes and changes its track when a loaded scene has an
 * entry in the music table. AddAudio fills that table by scene name, so it must run before the
 * scene loads for the entry to count. Both LoadBackgroundMusic overloads end in
 * PlayBackgroundMusicIfNeeded.
 */
#include "framework/sound/background_music.h"

#include "engine/audio/audio_source.h"
#include "framework/app/manager.h"
#include "framework/sound/sound_manager.h"

namespace mivo {

REGISTER_COMPONENT(BackgroundMusic, Component);

void BackgroundMusic::OnCreate() {
  if (!BecomeTheInstance(*this, instance)) return;
  _audioSource = GetComponent<AudioSource>();
  Scenes::OnLoaded.Add(this, [this](const Scene& scene, LoadMode) { LoadBackgroundMusic(scene); });
}

void BackgroundMusic::AddAudio(const Name_Audio& audios) {
  for (const auto& [sceneName, music] : audios) _bgMusics.Add(sceneName, music);
}

void BackgroundMusic::LoadBackgroundMusic(const Scene& scene) {
  if (const BackgroundMusicConfig* music = _bgMusics.Find(scene.GetName()))
    PlayBackgroundMusicIfNeeded(music->audioClip, music->volume, music->pitch);
}

void BackgroundMusic::LoadBackgroundMusic(std::string_view clipName, float volume, float pitch) {
  // An unknown name leaves the current track running, whereas a scene entry without a clip
  // silences it.
  if (const Shared<AudioClip> clip = SoundManager::instance->GetAudioClip(clipName))
    PlayBackgroundMusicIfNeeded(clip, volume, pitch);
}

void BackgroundMusic::PlayBackgroundMusicIfNeeded(const Shared<AudioClip>& audioClip, float volume, float pitch) {
  // Without this check, moving between two scenes that share a track would start it again from the
  // beginning.
  if (audioClip == _audioSource->GetClip()) return;
  _audioSource->SetClip(audioClip);
  _audioSource->SetVolume(volume);
  _audioSource->SetPitch(pitch);
  _audioSource->Play();
}

void BackgroundMusic::SetMute(bool mute) { _audioSource->SetMute(mute); }

}  // namespace mivo
