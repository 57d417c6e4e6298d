/*
 * Registers the editor's components under their base classes, with the settings that each one
 * adds; no behaviour is defined here.
 */
#include "tools/viewers/premade_characters_editor_manager.h"

#include "engine/ui/controls/toggle.h"

namespace tools {

REGISTER_COMPONENT(PremadeCharactersEditorConfigManager, Component, _togglePrefab, _seperatorPrefab);
REGISTER_COMPONENT(PremadeCharactersEditorManager, AvatarMakerManager, _configManager);
REGISTER_COMPONENT(PremadeCharactersSkinManager, AvatarSpineSkinsManager, _configManager);

}  // namespace tools
