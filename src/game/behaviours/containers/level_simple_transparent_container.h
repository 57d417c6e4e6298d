#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

class LevelDoor;
class LevelDropArea;
class LevelItem;

/// A glass case: what is inside always shows, and it takes things only while its door is open. The closed door's
/// shape has to lie in front of them, to keep fingers out.
class LevelSimpleTransparentContainer : public Component, public IHasPersistentData {
  ENGINE_TYPE(LevelSimpleTransparentContainer);

 public:
  /// With the items inside, and whether the door is open.
  Event<const std::vector<Ref<LevelItem>>&, bool> OnDoorChangeStateAction;

  Ref<LevelDoor> GetDoor() const { return _door; }
  Ref<LevelDropArea> GetInsideDropArea() const { return _insideDropArea; }

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnStart() override;
  virtual void OnDoorStateChange(bool isOpen);

 private:
  // Settings
  Ref<LevelDoor> _door;
  Ref<LevelDropArea> _insideDropArea;
};

}  // namespace game
