#pragma once

#include "game/game.h"
#include "game/level/characters/ca_target_interface.h"

namespace engine {
class Sprite;
}

namespace game {

class LevelCAHandlerBase;

/// One animation that a handler offers. Its handler, the menu and the target that plays it all share the same entry.
struct LevelCAConfig {
  static constexpr std::string_view kThumbsFolder = "ContextualAnimationMenu/";

  static std::string CreateAnimationName(const LevelCAHandlerBase& handler, const LevelCAConfig& config);
  /// Where the entry's picture lies, unless its handler has one of its own for it.
  static std::string CreateThumbPath(const LevelCAHandlerBase& handler, const LevelCAConfig& config);
  /// Null, and logged, when there is none.
  static Shared<Sprite> GetAnimationThumb(const LevelCAHandlerBase& handler, const LevelCAConfig& config);

  bool IsValid() const;

  std::string name{};
  /// 1 plays once. 0 or less loops until something else plays.
  int repetitions = 0;
  bool ensureRequiredTextures = false;
  std::string folderNameOverride{};
  /// Its place in its handler's list. Whoever lists entries writes this before playing one.
  int index = 0;
  bool isNameFullAnimationName = false;
  std::string thumbPathOverride{};
  /// The whole name of a loop that follows the entry, in place of the target's own idle.
  std::string alternateIdleAnimation{};

  ENGINE_RECORD(LevelCAConfig, name, repetitions, ensureRequiredTextures, folderNameOverride, index,
                isNameFullAnimationName, thumbPathOverride, alternateIdleAnimation);
};

using LevelCAConfigs = std::vector<Shared<LevelCAConfig>>;

/// The entry that a target was playing when it was saved.
struct LevelCAPD {
  CAPlayType playType = CAPlayType::None;
  LevelCAConfig config;
  std::string handlerSceneGuid;
  std::string handlerName;
  /// Only older saves set this, in place of a play type.
  bool isPlaying = false;

  ENGINE_RECORD(LevelCAPD, playType, config, handlerSceneGuid, handlerName, isPlaying);
};

}  // namespace game
