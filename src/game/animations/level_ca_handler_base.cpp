/*
 * Runs a handler's one-time set-up, finds the picture for its menu button, and passes news from a
 * target on to listeners. The target functions here do nothing but raise the matching event with
 * this handler first, so an override that skips its base leaves those listeners uninformed. Set-up
 * is reached from the level's post-init event or from a spawn during gameplay, whichever comes
 * first.
 */
#include "game/animations/level_ca_handler_base.h"

#include "engine/render/sprite.h"
#include "framework/utils/stored_data.h"
#include "game/level/manager/level_manager.h"

namespace game {

REGISTER_COMPONENT(LevelCAHandlerBase, Component);

void LevelCAHandlerBase::OnCreate() { LevelManager::OnPostInitAction.Add(this, &LevelCAHandlerBase::OnLevelPostInit); }

void LevelCAHandlerBase::EnsureInit() {
  // The flag is set before Init runs, so a call that comes back here from inside Init does
  // nothing.
  if (!std::exchange(_didInit, true)) Init();
}

Shared<Sprite> LevelCAHandlerBase::GetPanelMainThumb() const {
  if (Shared<Sprite> thumb = TryOverrideMainThumb()) return thumb;
  return Utils::LoadFromResources<Sprite>(GetMainThumbPath());
}

std::string LevelCAHandlerBase::GetMainThumbPath() const {
  const std::string folder = GetFolderName();
  // Without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept:
  // "Crafting" gives Crafting/Crafting_Thumb and "A/B" gives A/B/B_Thumb, after kThumbsFolder.
  const std::string last = folder.ends_with('/') ? folder : folder.substr(folder.rfind('/') + 1);
  return fmt::format("{}{}/{}_Thumb", LevelCAConfig::kThumbsFolder, folder, last);
}

void LevelCAHandlerBase::OnAddedToTarget(ICATarget& target) { OnAddedToTargetAction(*this, target); }

void LevelCAHandlerBase::OnRemovedFromTarget(ICATarget& target) { OnRemovedFromTargetAction(*this, target); }

void LevelCAHandlerBase::OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) {
  OnAnimationBeginAction(*this, target, config);
}

void LevelCAHandlerBase::OnAnimationPostBegin(ICATarget& target, const LevelCAConfig& config, TrackEntry& entry) {
  OnAnimationPostBeginAction(*this, target, config, entry);
}

void LevelCAHandlerBase::OnAnimationEnd(ICATarget& target) { OnAnimationEndAction(*this, target); }

void LevelCAHandlerBase::OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) {
  OnAnimationEventAction(*this, target, entry, event);
}

void LevelCAHandlerBase::OnItemDetachedFromTarget(ICATarget& target, LevelItem& item) {
  OnItemDetachedFromTargetAction(*this, target, item);
}

void LevelCAHandlerBase::OnItemAddedToTarget(ICATarget& target, LevelItem& item) {
  OnItemAddedToTargetAction(*this, target, item);
}

}  // namespace game
