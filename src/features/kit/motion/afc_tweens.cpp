/*
 * Starts a tween of the target's alpha, position, rotation or scale. Each `PlayTween` checks the
 * target, makes its own tween and hands it to `Configure`, which adds the ease, delay, loop and
 * completion event that all four share. A new kind of tween has to go through `Configure` too, or
 * the template's options have no effect on it.
 */
#include "features/kit/motion/afc_tweens.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "framework/utils/logging.h"

namespace mivo {

REGISTER_COMPONENT(AFCTweenBase, AFCMessageDrivenHandlerBase, _target, _easeType, _duration, _delay, _loopType,
                   _onComplete, PlayTween);
REGISTER_COMPONENT(AFCTweenFade, AFCTweenBase, _from, _to);
REGISTER_COMPONENT(AFCTweenPosition, AFCTweenBase, _from, _to);
REGISTER_COMPONENT(AFCTweenRotation, AFCTweenBase, _from, _to);
REGISTER_COMPONENT(AFCTweenScale, AFCTweenBase, _from, _to);

void AFCTweenBase::Configure(const Tween& tween) {
  tween.With(_easeType).Delay(_delay).With(_loopType).OnComplete(this, [this] { _onComplete(); });
}

void AFCTweenFade::PlayTween() {
  if (!_target) return Utils::SystemLogError("_target is null!");
  // A target with both components has only its canvas group faded.
  if (const Ref<CanvasGroup> group = _target->GetComponent<CanvasGroup>()) {
    group->SetAlpha(_from);
    return Configure(Tween::Value(*_target, _from, _to, _duration).OnUpdate(this, [group](float alpha) {
      if (group) group->SetAlpha(alpha);
    }));
  }
  if (const Ref<Graphic> graphic = _target->GetComponent<Graphic>()) {
    return Configure(Tween::Value(*_target, _from, _to, _duration).OnUpdate(this, [graphic](float alpha) {
      // The colour is read afresh on each step and only its alpha replaced, so a tint that other
      // code sets during the fade is kept.
      if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(alpha));
    }));
  }
  Utils::SystemLogError("No component found!");
}

void AFCTweenPosition::PlayTween() {
  if (!_target) return Utils::SystemLogError("_target is null!");
  // The tween is given only its end point, so the start has to be set first. This also puts z at 0
  // and holds the object at `_from` during a delay.
  _target->SetLocalPosition3D({_from, 0});
  Configure(Tween::MoveLocal(*_target, _to, _duration));
}

void AFCTweenRotation::PlayTween() {
  if (!_target) return Utils::SystemLogError("_target is null!");
  _target->SetLocalRotation(_from);
  Configure(Tween::RotateLocal(*_target, _to, _duration));
}

void AFCTweenScale::PlayTween() {
  if (!_target) return Utils::SystemLogError("_target is null!");
  _target->SetLocalScale(_from);
  Configure(Tween::Scale(*_target, _to, _duration));
}

}  // namespace mivo
