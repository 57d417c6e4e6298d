#include "engine/skeleton/rig.h"
#include "game/avatars/avatar_spine_data_manager.h"

namespace game {

/// Prepares the avatars' data, once a run.
class TavroCoreInitiator : public Component {
  ENGINE_TYPE(TavroCoreInitiator);

  void OnCreate() override {
    GetObject().KeepAcrossScenes();
    AvatarSpineDataManager::Init();
  }

  // Settings
  /// Naming it here has it loaded at the start, rather than when the first avatar appears.
  Shared<Rig> _referenceToSpineAtlasAsset;
};

REGISTER_COMPONENT(TavroCoreInitiator, Component, _referenceToSpineAtlasAsset);

}  // namespace game
