#pragma once

#include "engine/tween/tween.h"
#include "features/kit/core/afc_message_driven_handler_base.h"

namespace mivo {

/// A tween of one property of an object, from a value to another, with the ease, delay and loop of the template.
/// Templates hold the ease and the loop as their numbers (`Linear` is 21; loops: none 0, loop 1, ping-pong 2).
class AFCTweenBase : public AFCMessageDrivenHandlerBase {
  ENGINE_TYPE(AFCTweenBase);

 public:
  void PerformAction() override { PlayTween(); }
  virtual void PlayTween() = 0;

 protected:
  /// Gives the tween the template's options and completion event.
  void Configure(const Tween& tween);

  // Settings
  Ref<SceneObject> _target;
  Ease _easeType = Ease::Linear;
  float _duration = 1;
  float _delay = 0;
  LoopType _loopType = LoopType::None;
  CallList _onComplete;
};

/// Fades the target's canvas group, or else its UI graphic.
class AFCTweenFade : public AFCTweenBase {
  ENGINE_TYPE(AFCTweenFade);

 public:
  void PlayTween() override;

 private:
  // Settings
  float _from = 0;
  float _to = 1;
};

/// Moves the target in its parent's space.
class AFCTweenPosition : public AFCTweenBase {
  ENGINE_TYPE(AFCTweenPosition);

 public:
  void PlayTween() override;

 private:
  // Settings
  Vector2 _from;
  Vector2 _to;
};

/// Turns the target in its parent's space, the short way round.
class AFCTweenRotation : public AFCTweenBase {
  ENGINE_TYPE(AFCTweenRotation);

 public:
  void PlayTween() override;

 private:
  // Settings
  float _from = 0;
  float _to = 0;
};

class AFCTweenScale : public AFCTweenBase {
  ENGINE_TYPE(AFCTweenScale);

 public:
  void PlayTween() override;

 private:
  // Settings
  Vector2 _from{1, 1};
  Vector2 _to{1, 1};
};

}  // namespace mivo
