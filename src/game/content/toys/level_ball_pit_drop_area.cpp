/*
 * Plays one shared particle burst at a character's middle, once the base area has dealt with the
 * landing or the pick-up.
 */
#include "game/content/toys/level_ball_pit_drop_area.h"

#include "engine/particles/particle_system.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_COMPONENT(LevelBallPitDropArea, LevelCharactersOnlyDropArea, _particleSystem);

void LevelBallPitDropArea::OnItemEndDrop(LevelItem& item) {
  LevelCharactersOnlyDropArea::OnItemEndDrop(item);
  TryPlayBallSplashAnimation(item);
}

void LevelBallPitDropArea::OnItemPickUp(LevelItem& item) {
  LevelCharactersOnlyDropArea::OnItemPickUp(item);
  TryPlayBallSplashAnimation(item);
}

void LevelBallPitDropArea::TryPlayBallSplashAnimation(LevelItem& item) {
  const Ref<LevelCharacter> character = item.GetComponent<LevelCharacter>();
  // Anything without a LevelCharacter makes no splash.
  if (!character) return;
  const Vector2 middle = character->GetInteractionHandler()
                             .GetAreaByType(LevelCharacterInteractionHandler::AreaType::Middle)
                             .GetWorldPosition();
  // The system is moved before it plays, since a single one serves the whole pit.
  _particleSystem->GetObject().SetPosition3D({middle, 0});
  _particleSystem->Play();
}

}  // namespace game
