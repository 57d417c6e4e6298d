#pragma once

#include "game/core/persistence/scene_object_map.h"

namespace game {

/// An object's identity in saved data, unique across the whole game. One that a scene places gets it from its place
/// in the scene's file; one that is made during play gets it on first need.
class PDSceneObject : public Component {
  ENGINE_TYPE(PDSceneObject);

 public:
  /// Every live one that has a guid.
  static inline PerRun<SceneObjectMap> All;

  /// The guid that a record stores to refer to this object. Empty for none, and for one that is not persistent.
  static std::string GuidOf(Ref<SceneObject> object);

  const std::string& GetSceneGuid() const { return sceneGuid; }
  const std::string& EnsureSceneGuid();
  /// An empty guid leaves it without identity.
  void SetSceneGuid(std::string sceneGuidToAssign);

 private:
  void OnAuthored(const Origin& origin) override;
  void OnCreate() override;
  void OnTeardown() override;

  // Settings
  std::string sceneGuid;
};

/// Marks an item that was added to a scene after players may have saved it. Without this, an item that a save does not
/// know counts as taken away.
class PDNewSceneItem : public Component {
  ENGINE_TYPE(PDNewSceneItem);
};

}  // namespace game
