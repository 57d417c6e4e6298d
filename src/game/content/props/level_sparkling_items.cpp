/*
 * Ties particle emission to dragging: the start of a drag turns it on and the end turns it off,
 * each after the base class has handled the event. The three derived items only register types of
 * their own, so they share this behaviour.
 */
#include "game/content/props/level_sparkling_items.h"

#include "engine/particles/particle_system.h"

namespace game {

REGISTER_COMPONENT(LevelEmittingWhileDraggedItem, LevelItem, _particleSystem);
REGISTER_COMPONENT(LevelDiamond, LevelEmittingWhileDraggedItem);
REGISTER_COMPONENT(LevelHairbrush, LevelEmittingWhileDraggedItem);
REGISTER_COMPONENT(LevelSoapBar, LevelEmittingWhileDraggedItem);

void LevelEmittingWhileDraggedItem::ParticleSystemSetActive(bool value) { _particleSystem->SetEmissionEnabled(value); }

void LevelEmittingWhileDraggedItem::OnBeginDragInternal(const PointerEvent& event) {
  LevelItem::OnBeginDragInternal(event);
  ParticleSystemSetActive(true);
}

void LevelEmittingWhileDraggedItem::OnEndDragInternal(const PointerEvent& event) {
  LevelItem::OnEndDragInternal(event);
  ParticleSystemSetActive(false);
}

}  // namespace game
