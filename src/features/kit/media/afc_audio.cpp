/*
 * Finds a clip for a key and plays it through an AudioSource on the same object. OnStart asks
 * GetAudioClip for the clip, which is either the app's own, set at once, or one that is downloaded
 * and then read from a file. Both roads lead to the callback that starts playback, while
 * OnActivate serves later activations. UseLocalAudio has to be set before OnStart, because the
 * source is chosen there once.
 */
#include "features/kit/media/afc_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCAudio, Component, _key, _localAudioName, _callType, _onPlayEvent, UseLocalAudio, TryPlayAudio,
                   PlayAudio);

void AFCAudio::OnCreate() {
  _audioSource = GetComponent<AudioSource>();
  if (!_audioSource) _audioSource = GetObject().AddComponent<AudioSource>();
  // PlayAudio has to start the sound, or _onPlayEvent would not run with it.
  _audioSource->SetPlayOnActivate(false);
}

void AFCAudio::OnStart() {
  GetAudioClip({this, [this] {
                  // A download may finish while the object is inactive, so the state is tested at
                  // that moment. With CallType::OnActivate the clip can still play at the next
                  // activation.
                  if (_callType != CallType::None && IsActiveAndEnabled()) PlayAudio();
                }});
}

void AFCAudio::OnActivate() {
  if (_callType == CallType::OnActivate && _audioSource && _audioSource->GetClip() && !_audioSource->IsPlaying()) {
    PlayAudio();
  }
}

void AFCAudio::OnDeactivate() {
  if (_audioSource && _audioSource->IsPlaying()) _audioSource->Stop();
}

void AFCAudio::GetAudioClip(Callback<> onReady) {
  const Shared<AddressablesCloudData>& data = *AddressablesFeatureBase::CurrentData;
  const std::string url = UseLocalAudio || !data ? std::string() : data->GetLocalizedAudioUrl(_key);
  RemoteAssetsManager* remote = RemoteAssetsManager::Instance.Get();
  if (Trim(url).empty() || url == USE_LOCAL || !remote) {
    SetLocalClip();
    return onReady();
  }
  const std::string name = remote->DownloadAudioClipIfNeeded(url);
  // Needs the name that DownloadAudioClipIfNeeded returned.
  remote->PutOnTopOfTheDownloadRequestsQueueIfInQueue(name);
  remote->RequestAudioClip(
      url,
      {this,
       [this, url, onReady](const std::string& assetName) {
         FileManager::instance->TryLoadAudioClip(
             assetName, {this, [this, url, onReady](const Shared<AudioClip>& clip) {
                           if (!clip) {
                             // Without a clip onReady is not called, so there is neither sound nor
                             // _onPlayEvent.
                             return Utils::SystemLogError(fmt::format("audioClip is null! url[{}]", url));
                           }
                           _audioSource->SetClip(clip);
                           onReady();
                         }});
       }},
      {this, [url] { Utils::SystemLogError(fmt::format("Failed to get audio from url[{}]", url)); }});
}

void AFCAudio::SetLocalClip() {
  if (!SoundManager::instance) return;
  if (Shared<AudioClip> clip = SoundManager::instance->GetAudioClip(_localAudioName)) _audioSource->SetClip(clip);
}

void AFCAudio::TryPlayAudio() {
  if (_audioSource && _audioSource->GetClip()) PlayAudio();
}

void AFCAudio::PlayAudio() {
  _audioSource->Play();
  _onPlayEvent();
}

}  // namespace mivo
