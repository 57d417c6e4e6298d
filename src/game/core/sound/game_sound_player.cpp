/*
 * Plays clips through an audio source that is added to the object on first need, and fades them by
 * the camera's horizontal distance. The volume asked for is kept apart from the faded one, so each
 * camera move can work the fade out afresh. What should be playing is also remembered apart from
 * what is, which lets a sound resume on activation and a loop be saved and restored.
 */
#include "game/core/sound/game_sound_player.h"

#include "engine/audio/audio_source.h"
#include "engine/core/strings.h"
#include "framework/sound/sound_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/records/scene_records.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/core/utils/view.h"

namespace game {

namespace {
/// How far the view's edge lies on the way from the camera to silence.
constexpr float kEdgeShare = 0.6f;
}  // namespace

REGISTER_COMPONENT(GameSoundPlayer, Component, _ignoreDistance, _ignorePD, _distanceFactor);

void GameSoundPlayer::OnCreate() {
  // Joined on creation and left on teardown, so a mute also reaches a player that has been
  // deactivated in between.
  List.emplace_back(this);
  PersistentDataManager::OnDataLoadedAction.Add(this, &GameSoundPlayer::SyncVolumeToCameraPosition);
}

void GameSoundPlayer::OnStart() {
  // Without a camera there is nothing to follow, and SetVolume then uses a factor of 1.
  if (!GameCamera::Current) return;
  GameCamera::Current->OnChangePositionAction.Add(this, &GameSoundPlayer::SyncVolumeToCameraPosition);
}

void GameSoundPlayer::OnActivate() {
  if (!_audioSource || !_shouldBePlaying || IsPlaying()) return;
  _audioSource->Play();
  // Has to follow Play, because the sync skips a player that is not playing.
  SyncVolumeToCameraPosition();
  OnPlay();
}

float GameSoundPlayer::Play(std::string_view clipName, bool loop, float volume) {
  if (Trim(clipName).empty()) {
    Log::Error("clipName is null or white space!");
    return 0;
  }
  AudioSource& source = GetAudioSource();
  const Shared<AudioClip> clip = SoundManager::instance->GetAudioClip(clipName);
  if (!clip) {
    WenzoUtils::LogErrorWithInfo(fmt::format("audioClip is null for clipName[{}]", clipName), this);
    return 0;
  }
  source.SetLoop(loop);
  source.SetClip(clip);
  SetVolume(Clamp01(volume));
  source.Play();
  _isLoop = loop;
  _shouldBePlaying = true;
  // Comes once the source has its clip and is started, since an override may work on it, as
  // GameSyncedSoundPlayer does when it sets the time.
  OnPlay();
  return clip->GetLength();
}

void GameSoundPlayer::Stop() {
  // A loop that is silent only because its object is inactive must not come back with it.
  const bool isLoopWaiting = _isLoop && _shouldBePlaying && _audioSource;
  if (!IsPlaying() && !isLoopWaiting) return;
  _audioSource->Stop();
  _shouldBePlaying = false;
  OnStop();
}

bool GameSoundPlayer::IsPlaying() const { return _audioSource && _audioSource->IsPlaying(); }

void GameSoundPlayer::SetVolume(float volume) {
  // Kept unfaded and even without a source. Were the faded value stored, each camera move would
  // fade it again.
  _baseVolume = volume;
  if (!_audioSource) return;
  float factor = 1;
  if (!_ignoreDistance && GameCamera::Current) {
    factor = GetVolumeFactorForDistance(GameCamera::Current->GetPosition(), GetObject().GetPosition());
  }
  _audioSource->SetVolume(Clamp01(factor) * volume);
}

void GameSoundPlayer::SyncVolumeToCameraPosition() {
  if (IsPlaying() && !_ignoreDistance) SetVolume(_baseVolume);
}

float GameSoundPlayer::GetVolumeFactorForDistance(Vector2 cameraPosition, Vector2 sourcePosition) const {
  const float screenExtent = WenzoUtils::GetViewWidth() / 2;
  // With a view 20 wide and a distance factor of 1, a source 10 away is at the edge: 10 / 10 * 0.6
  // = 0.6, and 1 - 0.6^4 is about 0.87. The fourth power keeps the sound nearly full inside the
  // view and drops it quickly outside.
  const float share = std::abs(cameraPosition.x - sourcePosition.x) * _distanceFactor / screenExtent * kEdgeShare;
  return 1 - std::pow(share, 4.0f);
}

void GameSoundPlayer::SetMute(bool mute) {
  _isMuted = mute;
  if (_audioSource) _audioSource->SetMute(mute);
}

AudioSource& GameSoundPlayer::GetAudioSource() {
  if (!_audioSource) {
    _audioSource = GetObject().GetOrAddComponent<AudioSource>();
    _audioSource->SetPlayOnActivate(false);
    // A mute that came before there was a source is made good here.
    if (_isMuted) _audioSource->SetMute(true);
  }
  return *_audioSource;
}

PersistentData GameSoundPlayer::GetPersistentData() {
  if (_ignorePD || !_audioSource || !_audioSource->GetClip()) return {};
  // A sound that is not a loop is recorded with a false flag, which SetPersistentData reads as
  // nothing to start. The volume is the unfaded one, as Play expects.
  return PDUtils::AddData(
      {}, GameSoundPlayerPD{_isLoop && _shouldBePlaying, _audioSource->GetClip()->GetName(), _baseVolume});
}

void GameSoundPlayer::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  if (_ignorePD) return;
  const auto saved = PDUtils::TryGetDataIfExists<GameSoundPlayerPD>(allData);
  if (saved && saved->isPlayingLoop) Play(saved->clipName, true, saved->volume);
}

void WenzoUtils::SetGameSoundMute(bool mute) {
  Utils::SetGameSoundMute(mute);
  for (const Ref<GameSoundPlayer>& player : GameSoundPlayer::List) player->SetMute(mute);
}

}  // namespace game
