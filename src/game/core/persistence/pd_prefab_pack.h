#pragma once

#include "game/core/persistence/pd_prefab.h"

namespace game {

/// A component that finishes its set-up once the pack that it came in is unpacked.
class IPDPrefabPackSpawn {
 public:
  virtual ~IPDPrefabPackSpawn() = default;
  virtual void OnSpawnFromPDPrefabPack() = 0;
};

/// A template that falls apart when it is spawned: the templates placed in it become runtime spawns of their own, and
/// the pack is destroyed at the end of the frame.
class PDPrefabPack : public Component {
  ENGINE_TYPE(PDPrefabPack);

 public:
  // What it held, once it is unpacked.
  std::vector<Ref<PDPrefab>> ChildPrefabs;
  std::vector<Ref<SceneObject>> ImmediateChildren;

 private:
  void OnCreate() override;
  void Unpack();
};

}  // namespace game
