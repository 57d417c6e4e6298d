#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"

namespace engine {

/// Plays named clips on its object when asked, the first one by default:
///
///     "ClipPlayer": { "_clips": [{ "name": "Pop", "curves": [...] }], "_playOnActivate": true }
class ClipPlayer : public Component {
  ENGINE_TYPE(ClipPlayer);

 public:
  /// The first clip, from its start.
  void Play();
  /// An unknown name is logged.
  void PlayClip(const std::string& name);
  /// Where it is now.
  void Stop() { _playback.Stop(); }
  bool IsPlaying() const { return _playback.IsPlaying(); }
  bool IsPlaying(std::string_view name) const;
  bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  const AnimationClip* FindClip(std::string_view name) const;

  // Settings
  std::vector<AnimationClip> _clips;
  bool _playOnActivate = false;

  ClipPlayback _playback;
};

}  // namespace engine
