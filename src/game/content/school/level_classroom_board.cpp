/*
 * Listens for changes of characters and resets the paintable area to the lesson of the first
 * character in the list. An empty list, an ID without a lesson or an index outside _textures
 * leaves the board as it is.
 */
#include "game/content/school/level_classroom_board.h"

#include "engine/render/sprite.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/areas/special/level_paintable_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/population/level_characters_randomizer.h"

namespace game {

REGISTER_COMPONENT(LevelClassroomBoard, Component, _cahractersRandomizer, _paintableArea, _textures);

void LevelClassroomBoard::OnCreate() {
  _cahractersRandomizer->OnCharactersChangedAction.Add(this, &LevelClassroomBoard::OnCharacterInit);
}

void LevelClassroomBoard::OnCharacterInit(const std::vector<Ref<LevelCharacter>>& characters) {
  if (characters.empty() || !characters.front()) return;
  // ID 100126, for example, gives index 1, the second entry of _textures, so the order of that
  // setting matters.
  const int* index = _indexByID.Find(characters.front()->GetID());
  if (!index || !WenzoUtils::IsValidIndex(_textures, *index, this)) return;
  _paintableArea->ResetTexture(_textures[*index]->GetTexture());
}

}  // namespace game
