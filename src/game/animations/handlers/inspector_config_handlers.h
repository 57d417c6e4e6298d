#pragma once

#include "game/animations/level_ca_item_handler_base.h"
#include "game/animations/level_ca_parent_handler_base.h"

namespace game {

/// All that a handler offers, as data. Those under `kFolder` get their thumbs from the bake.
class LevelCAInspectorConfig : public DataAsset {
  ENGINE_TYPE(LevelCAInspectorConfig);

 public:
  static constexpr std::string_view kFolder = "ContextualAnimations";

  struct ExtraConfig {
    CharacterHandType forceHandType = CharacterHandType::None;
    ENGINE_RECORD(ExtraConfig, forceHandType);

    bool HasValues() const { return forceHandType != CharacterHandType::None; }
  };

  std::string folderName;
  std::string lockedAnimation;
  bool tryUseItemAsMainThumb = false;
  LevelCAConfigs configs;
  /// For an item, one for each of `configs`.
  std::vector<ExtraConfig> extraConfigs;
};

/// A held item whose entries come from data.
class LevelCAInspectorConfigItemHandler : public LevelCAItemHandlerBase {
  ENGINE_TYPE(LevelCAInspectorConfigItemHandler);

 public:
  LevelCAConfigs GetAnimations() override { return _config->configs; }
  std::string GetFolderName() const override { return _config->folderName; }
  std::string GetLockedAnimationName() const override { return _config->lockedAnimation; }
  Shared<Sprite> TryOverrideMainThumb() const override;
  CharacterHandType GetHandForEntry(int configIndex) const override;
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override;

  void SetConfig(Shared<LevelCAInspectorConfig> config) { _config = std::move(config); }

 private:
  // Settings
  Shared<LevelCAInspectorConfig> _config = MakeShared<LevelCAInspectorConfig>();
};

/// A place whose entries come from data.
class LevelCAInspectorConfigParentHandler : public LevelCAParentHandlerBase {
  ENGINE_TYPE(LevelCAInspectorConfigParentHandler);

 public:
  LevelCAConfigs GetAnimations() override { return _config->configs; }
  std::string GetFolderName() const override { return _config->folderName; }

 private:
  // Settings
  Shared<LevelCAInspectorConfig> _config = MakeShared<LevelCAInspectorConfig>();
};

}  // namespace game
