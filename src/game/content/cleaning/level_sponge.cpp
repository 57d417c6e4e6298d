/*
 * Ties the bubble sound to the drag: it starts after the base class has handled the drag's
 * beginning and stops after the base has handled its end.
 */
#include "game/content/cleaning/level_sponge.h"

#include "game/core/sound/game_sound_player.h"

namespace game {

REGISTER_COMPONENT(LevelSponge, LevelEmittingWhileDraggedItem, _soundPlayer);

void LevelSponge::OnBeginDragInternal(const PointerEvent& event) {
  LevelEmittingWhileDraggedItem::OnBeginDragInternal(event);
  _soundPlayer->Play(kBubblesSoundName, true);
}

void LevelSponge::OnEndDragInternal(const PointerEvent& event) {
  LevelEmittingWhileDraggedItem::OnEndDragInternal(event);
  _soundPlayer->Stop();
}

}  // namespace game
