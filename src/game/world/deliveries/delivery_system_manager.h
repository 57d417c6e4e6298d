#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/world/deliveries/delivery_system_package.h"

namespace game {

class LevelItem;

/// Brings what the phone orders: a drone lowers a box with it into the place that ordered, as soon as it is due or on
/// the next visit there. Pending orders are written only when a scene is saved, after the scene's own file.
class DeliverySystemManager : public Component {
  ENGINE_TYPE(DeliverySystemManager);

 public:
  static constexpr std::string_view FILE_DIRECTORY = "/PersistantData/Levels/Regular/DeliverySystem/State/";
  static constexpr std::string_view STATE_KEY = "DeliverySystem_State";
  /// The top edge of the view, where the drone appears.
  static constexpr float DRONE_START_Y = 5.12f;

  static inline Ref<DeliverySystemManager> Instance;

  /// The order comes while the owner lives, or else on the next visit to its place.
  void AddDelivery(Component& owner, DeliverySystemPackage package);
  const DeliverySystemState& GetCurrentState() const { return _currentState; }

 private:
  void OnCreate() override;

  void LoadState();
  void SaveStateIfNeeded();
  void OnSceneLoaded(Scene& scene, LoadMode mode);
  void OnLevelPrePostInit();
  void ScheduleDelivery(Component& owner, const DeliverySystemPackage& package);
  void Deliver(const DeliverySystemPackage& package);
  void BringWithDrone(const DeliverySystemPackage& package);
  Ref<LevelItem> CreateBox(const DeliverySystemPackage& package);

  // Settings
  PDPrefabReference _boxPrefabReference;
  PDPrefabReference _dronePrefabReference;

  DeliverySystemState _currentState;
  std::optional<DeliverySystemPackage> _packageToCreateOnLevelPrePostInit;
};

}  // namespace game
