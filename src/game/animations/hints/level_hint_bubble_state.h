#pragma once

#include "game/animations/hints/level_hint_bubble_targets.h"

/// The suggestions that the player has already carried out. Each type of bubble has its file.
namespace game::LevelHintBubbleState {

inline constexpr std::string_view FOLDER_NAME = "LevelHintBubble/";

void MarkAsUsed(LevelHintBubbleType type, int matchId, int subMatchId);
void MarkAsUsed(const ILevelHintBubbleTarget& target);
bool IsUsed(LevelHintBubbleType type, int matchId, int subMatchId);
bool IsUsed(const ILevelHintBubbleTarget& target);

/// Nothing is written before this, which follows each save of a level.
void SaveDirtyData();
void DeleteAllData();

}  // namespace game::LevelHintBubbleState
