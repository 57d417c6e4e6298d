#pragma once

#include "game/game.h"

/// What the level's manager does about characters, in the order of a visit.
namespace game::LevelManagerCharacters {

/// Those that the scene placed, unless a component of their own does it.
void InitPlacedCharacters();
/// Lays out again, where this level first had them, the clothes that the avatar maker took off and cannot offer.
void RestoreMakerExcludedSkinClothingIfNeeded();
/// Drops in, from this position, whoever is recorded as being here but is missing from the scene's save.
void EnsureCharactersInScene(Vector2 position);

bool HasTooManyCharacters();
/// Sends away the oldest one that the phone can call back, if there are too many.
void ClampCharacters();

void SaveCharacters();
void DeleteCharacterRecords();

}  // namespace game::LevelManagerCharacters
