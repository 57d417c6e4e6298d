#pragma once

namespace game {

class LevelCharacter;

/// Sets a resting character where one of its size rests on its area; nothing when it rests nowhere.
void FitToRestArea(LevelCharacter& character);

}  // namespace game
