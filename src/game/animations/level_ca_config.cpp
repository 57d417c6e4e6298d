/*
 * Turns a handler and one of its entries into an animation name and a thumbnail path.
 */
#include "game/animations/level_ca_config.h"

#include "engine/render/sprite.h"
#include "framework/utils/stored_data.h"
#include "game/animations/level_ca_handler_base.h"

namespace game {
namespace {

std::string PathOf(const LevelCAHandlerBase& handler, const LevelCAConfig& config) {
  // The entry's own folder wins over the handler's. With folder "Mirror" and name "Pose_Funny",
  // the animation is "CA/Mirror/Pose_Funny" and the thumbnail
  // "ContextualAnimationMenu/Mirror/Pose_Funny".
  return (config.folderNameOverride.empty() ? handler.GetFolderName() : config.folderNameOverride) + "/" + config.name;
}

}  // namespace

std::string LevelCAConfig::CreateAnimationName(const LevelCAHandlerBase& handler, const LevelCAConfig& config) {
  return config.isNameFullAnimationName ? config.name : "CA/" + PathOf(handler, config);
}

std::string LevelCAConfig::CreateThumbPath(const LevelCAHandlerBase& handler, const LevelCAConfig& config) {
  return std::string(kThumbsFolder) +
         (config.thumbPathOverride.empty() ? PathOf(handler, config) : config.thumbPathOverride);
}

Shared<Sprite> LevelCAConfig::GetAnimationThumb(const LevelCAHandlerBase& handler, const LevelCAConfig& config) {
  // Asks by index, so the entry's index must be written before this call.
  if (Shared<Sprite> thumb = handler.TryOverrideConfigThumb(config.index)) return thumb;
  return Utils::LoadFromResources<Sprite>(CreateThumbPath(handler, config));
}

// A name of only spaces, tabs or line breaks counts as empty.
bool LevelCAConfig::IsValid() const { return name.find_first_not_of(" \t\r\n") != std::string::npos; }

}  // namespace game
