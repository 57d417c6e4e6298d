#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/characters/level_character_interaction_handler.h"

namespace game::LevelUtils {

inline StaticEvent<LevelCharacter&> OnAfterCharacterSpawnAction;

Ref<PDPrefab> GetCharacterPrefab();

/// That avatar in this level, active or not. Null when it is elsewhere.
Ref<LevelCharacter> FindCharacter(int characterId);

/// Brings the avatar into this level with what it carries. It is left in the air: the caller drops or places it.
/// The override is a template or a pack that holds a character. `onSpawn` runs before the character is dressed.
Ref<LevelCharacter> SpawnCharacter(int characterId, Vector2 position, Ref<SceneObject> parent = {},
                                   const PDPrefabReference& prefabOverride = {},
                                   const std::function<void(PDPrefab&)>& onSpawn = {});

/// Takes it out of the level with what it wears and carries. One that cannot be saved stays, and gives false.
bool TrySendCharacterToPhone(LevelCharacter& character);

/// Whether the working end of an item, such as a lipstick's tip, visibly touches that part of the character.
bool CanItemInteractWithCharacterArea(LevelItem& item, GameShapeBase& actionShape, LevelCharacter& character,
                                      LevelCharacterInteractionHandler::AreaType areaType);

}  // namespace game::LevelUtils
