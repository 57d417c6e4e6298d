#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A sound that belongs to a place in the world, and fades as the camera moves away. A loop is saved with its scene.
class GameSoundPlayer : public Component, public IHasPersistentData {
  ENGINE_TYPE(GameSoundPlayer);

 public:
  static inline PerRun<std::vector<Ref<GameSoundPlayer>>> List;

  /// Gives the clip's length in seconds, or 0 when there is no such clip.
  float Play(std::string_view clipName, bool loop = false, float volume = 1);
  void Stop();
  bool IsPlaying() const;
  /// As heard in the middle of the view.
  void SetVolume(float volume);
  void SetMute(bool mute);
  AudioSource& GetAudioSource();

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnActivate() override;

  /// Also when a sound resumes because its object is active again.
  virtual void OnPlay() {}
  virtual void OnStop() {}
  /// 1 at the camera, and below 0 from well outside the view.
  virtual float GetVolumeFactorForDistance(Vector2 cameraPosition, Vector2 sourcePosition) const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnTeardown() override { RemoveFirst(List, this); }
  void SyncVolumeToCameraPosition();

  // Settings
  bool _ignoreDistance = false;
  bool _ignorePD = false;
  /// The larger, the sooner it fades.
  float _distanceFactor = 1;

  Ref<AudioSource> _audioSource;
  bool _shouldBePlaying = false;
  bool _isLoop = false;
  bool _isMuted = false;
  float _baseVolume = 1;
};

namespace WenzoUtils {
/// The music, the framework's channels and every player that exists now.
void SetGameSoundMute(bool mute);
}  // namespace WenzoUtils

}  // namespace game
