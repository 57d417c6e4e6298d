#pragma once

#include "features/kit/core/afc_fallback_handler.h"

namespace engine {
class AudioSource;
}

namespace mivo {

/// Speaks the feature data's audio for a key, downloaded once and then played from the app's files, or the app's
/// own clip when the screen is a fallback, the key names none, or the data says "USE_LOCAL".
class AFCAudio : public Component, public IAFCLocalContentUser {
  ENGINE_TYPE(AFCAudio);

 public:
  ENGINE_NESTED_ENUM(CallType, None = 0, OnActivate = 1, OnStart = 2);

  static constexpr std::string_view USE_LOCAL = "USE_LOCAL";

  bool UseLocalAudio = false;

  /// Plays only when the clip is there.
  void TryPlayAudio();
  void PlayAudio();
  void UseLocalContent() override { UseLocalAudio = true; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void GetAudioClip(Callback<> onReady);
  void SetLocalClip();

  // Settings
  std::string _key;
  std::string _localAudioName;
  CallType _callType = CallType::None;
  CallList _onPlayEvent;

  Ref<AudioSource> _audioSource;
};

}  // namespace mivo
