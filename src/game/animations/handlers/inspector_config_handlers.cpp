/*
 * Drives handlers from a data asset: the entries, names and forced hands come from the shared
 * config, which is read again on each call. When an entry begins, the base class acts first, and
 * then the hand set for that entry, if any, is ensured.
 */
#include "game/animations/handlers/inspector_config_handlers.h"

#include "game/core/utils/hierarchy_log.h"
#include "game/level/characters/level_character.h"

namespace game {

REGISTER_TYPE(LevelCAInspectorConfig, DataAsset, folderName, lockedAnimation, tryUseItemAsMainThumb, configs,
              extraConfigs);
REGISTER_COMPONENT(LevelCAInspectorConfigItemHandler, LevelCAItemHandlerBase, _config);
REGISTER_COMPONENT(LevelCAInspectorConfigParentHandler, LevelCAParentHandlerBase, _config);

Shared<Sprite> LevelCAInspectorConfigItemHandler::TryOverrideMainThumb() const {
  return _config->tryUseItemAsMainThumb ? LevelCAItemHandlerBase::TryOverrideMainThumb() : nullptr;
}

CharacterHandType LevelCAInspectorConfigItemHandler::GetHandForEntry(int configIndex) const {
  const auto& extras = _config->extraConfigs;
  // Extras pair with entries by index. With a single extra, entry 0 gets its forced hand and entry
  // 1 falls back to None.
  return IsValidIndex(extras, configIndex) ? extras[configIndex].forceHandType : CharacterHandType::None;
}

void LevelCAInspectorConfigItemHandler::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  LevelCAItemHandlerBase::OnAnimationBegin(target, config);
  const Ref<LevelCharacter> character = AsCharacter(target);
  if (!character || !WenzoUtils::IsValidIndex(_config->extraConfigs, config.index, this)) return;
  if (_config->extraConfigs[config.index].HasValues()) EnsureHand(*character, GetHandForEntry(config.index));
}

}  // namespace game
