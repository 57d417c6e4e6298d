#pragma once

#include <string>
#include <vector>

#include "engine/core/collections.h"
#include "engine/scene/component.h"
#include "engine/tween/animation_clip.h"

namespace engine {

/// A way from one state of an `Animator` to another. From "" it leaves any state; with no trigger it is taken when
/// the clip of its state ends.
struct AnimatorTransition {
  std::string from;
  std::string trigger;
  std::string to;
  ENGINE_RECORD(AnimatorTransition, from, trigger, to);
};

/// Plays one clip per state, and moves between states when triggers are set:
///
///     "Animator": { "_states": [{ "name": "Idle" }, { "name": "Switch", "curves": [...], "events": [...] }],
///                   "_transitions": [{ "trigger": "Switch", "to": "Switch" }, { "from": "Switch", "to": "Idle" }] }
///
/// It starts in its first state whenever it becomes active. A trigger stays set until a transition takes it, and is
/// looked at in the animator's next frame.
class Animator : public Component {
  ENGINE_TYPE(Animator);

 public:
  void SetTrigger(const std::string& trigger);
  void ResetTrigger(const std::string& trigger);
  bool IsTriggerSet(const std::string& trigger) const { return _triggers.Contains(trigger); }
  /// Goes to the state at once, whatever the transitions say. An unknown one is logged.
  void Play(const std::string& state);
  /// Empty while it has no states.
  const std::string& GetCurrentState() const;

 private:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;

  void Enter(const AnimationClip& state);
  /// The first transition from the current state that the trigger, or the end of its clip, opens.
  const AnimatorTransition* FindTransition(bool clipEnded) const;
  const AnimationClip* FindState(std::string_view name) const;

  // Settings
  std::vector<AnimationClip> _states;
  std::vector<AnimatorTransition> _transitions;

  const AnimationClip* _current = nullptr;
  ClipPlayback _playback;
  OrderedSet<std::string> _triggers;
};

}  // namespace engine
