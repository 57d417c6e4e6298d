#pragma once

#include "game/core/flow/scene_types.h"

// What the level framework leaves to this game to decide.
namespace game {

class LevelItem;

namespace GameLevelInfo {
constexpr LevelType GetLevelForNewCharacters() { return LevelType::TrainStation; }
}  // namespace GameLevelInfo

namespace WenzoGameLevelUtils {

/// A small item is carried above the finger, which would otherwise hide it.
Vector2 GetLevelItemDragOffset(LevelItem& item);

// The sounds of an item that has none of its own. An empty name is silence.
std::string GetLevelItemPickUpSoundName(LevelItem& item);
inline std::string GetLevelItemClickSoundName(LevelItem& /*item*/) { return ""; }
inline std::string GetLevelItemPointerDownSoundName(LevelItem& /*item*/) { return ""; }

}  // namespace WenzoGameLevelUtils

}  // namespace game
