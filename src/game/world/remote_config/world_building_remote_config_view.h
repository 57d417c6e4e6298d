#pragma once

#include "game/core/flow/world_buildings_data_manager.h"
#include "game/core/interaction/stationary_interactable_item.h"
#include "game/world/remote_config/config_data.h"

namespace game {

/// The mark above a building of the map that tells what the remote configuration says of it: open to play, under
/// construction, in early access or updated. It shows once the building's cover is on the device; a tap on an
/// updated building's mark presents the update.
class WorldBuildingRemoteConfigView : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(WorldBuildingRemoteConfigView);

 public:
  void Init();
  void SetRemoteData(const ConfigData::ZoneBuildingItem& item);
  WorldBuildingType GetRemoteConfigID() const { return _worldBuildingType; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnStart() override { StartRoutine(InitWhenSoundIsReady()); }
  Routine InitWhenSoundIsReady();
  void OnTextureDownloaded(const ConfigData::ZoneBuildingItem& item, const std::string& url);
  static void SetMarker(const Ref<SceneObject>& marker, bool isShown);

  // Settings
  Ref<SceneObject> _underConstruction;
  Ref<SceneObject> _playable;
  Ref<SceneObject> _earlyAccess;
  Ref<SceneObject> _updateAvailable;
  WorldBuildingType _worldBuildingType = WorldBuildingType::None;

  std::optional<ConfigData::ZoneBuildingItem> _dataItem;
};

}  // namespace game
