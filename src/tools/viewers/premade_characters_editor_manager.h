#pragma once

#include "game/avatars/avatar_spine_data.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "tools/tools.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace tools {

/// The options of the premade character being edited, as the development environment's editor lists them.
class PremadeCharactersEditorConfigManager : public Component {
  ENGINE_TYPE(PremadeCharactersEditorConfigManager);

 private:
  // Settings
  Ref<Toggle> _togglePrefab;
  Ref<SceneObject> _seperatorPrefab;

  AvatarSpineConfig _currentConfig;
};

/// The avatar maker, for premade characters. Its scene is the development environment's.
class PremadeCharactersEditorManager : public AvatarMakerManager {
  ENGINE_TYPE(PremadeCharactersEditorManager);

 private:
  // Settings
  Ref<PremadeCharactersEditorConfigManager> _configManager;
};

/// The skins of a premade character being edited. Its scene is the development environment's.
class PremadeCharactersSkinManager : public AvatarSpineSkinsManager {
  ENGINE_TYPE(PremadeCharactersSkinManager);

 private:
  // Settings
  Ref<PremadeCharactersEditorConfigManager> _configManager;
};

}  // namespace tools
