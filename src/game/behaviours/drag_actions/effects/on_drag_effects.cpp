/*
 * Passes an item's begin and end of a drag on to virtual handlers, the base for effects that last
 * as long as the drag. The sound, particle and skeleton classes each pair a step that starts their
 * effect with one that stops or replaces it. A subclass with its own `OnCreate` has to call the
 * base's, or it hears of no drag.
 */
#include "game/behaviours/drag_actions/effects/on_drag_effects.h"

#include "engine/particles/particle_system.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/core/sound/game_sound_player.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelOnDragItemHandlerBase, Component);

void LevelOnDragItemHandlerBase::OnCreate() {
  // The result is dereferenced at once, so the component must sit on an item or below one.
  LevelItem& item = *GetComponentInParent<LevelItem>();
  item.OnBeginDragAction.Add(this, &LevelOnDragItemHandlerBase::OnBeginDrag);
  item.OnEndDragAction.Add(this, &LevelOnDragItemHandlerBase::OnEndDrag);
}

REGISTER_COMPONENT(LevelSoundOnDragItemHandler, LevelOnDragItemHandlerBase, _soundPlayer, _soundName, _loop, _interval,
                   _firstInterval);

void LevelSoundOnDragItemHandler::StartSound() {
  if (!_loop) {
    // Restarting replaces a repetition that is still running, so two never overlap.
    RestartRoutine(_repetition, PlaySoundWithIntervals());
  } else if (_soundPlayer) {
    _soundPlayer->Play(_soundName, true);
  } else {
    // A loop needs a player, because `StopSound` has no other way to end it.
    WenzoUtils::LogErrorWithInfo("_soundPlayer is null! (Loop)", this);
  }
}

void LevelSoundOnDragItemHandler::StopSound() {
  // Stops both ways of playing without looking at `_loop`. A repeat already started through
  // `SoundManager` plays on, but no further one follows.
  _repetition.Stop();
  if (_soundPlayer) _soundPlayer->Stop();
}

Routine LevelSoundOnDragItemHandler::PlaySoundWithIntervals() {
  // With a first interval of 0.5 and an interval of 2, the sound starts at 0.5, 2.5 and 4.5
  // seconds. Ending the repetition before 0.5 leaves it silent.
  co_await Seconds(_firstInterval);
  while (true) {
    if (_soundPlayer) {
      _soundPlayer->Play(_soundName);
    } else {
      SoundManager::instance->Play(_soundName);
    }
    co_await Seconds(_interval);
  }
}

REGISTER_COMPONENT(LevelParticleSystemOnDragItemHandler, LevelOnDragItemHandlerBase, _particleSystem);

void LevelParticleSystemOnDragItemHandler::PlayParticles() { _particleSystem->Play(); }

void LevelParticleSystemOnDragItemHandler::StopParticles() { _particleSystem->Stop(); }

REGISTER_COMPONENT(LevelSpineAnimationOnDragItemHandler, LevelOnDragItemHandlerBase, _skeletonAnimation, _idleAnimation,
                   _dragAnimation);

void LevelSpineAnimationOnDragItemHandler::OnCreate() {
  LevelOnDragItemHandlerBase::OnCreate();
  // Puts the rig in its idle animation from the start, before there has been a drag.
  OnEndDrag();
}

// Uses track 0 just as the idle animation does, so that each replaces the other.
void LevelSpineAnimationOnDragItemHandler::OnBeginDrag() { _skeletonAnimation->SetAnimation(0, _dragAnimation, true); }

void LevelSpineAnimationOnDragItemHandler::OnEndDrag() { _skeletonAnimation->SetAnimation(0, _idleAnimation); }

}  // namespace game
