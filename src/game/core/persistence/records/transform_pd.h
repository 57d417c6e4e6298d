#pragma once

#include "game/core/persistence/has_persistent_data.h"

namespace game {

/// Where an object is that is no level item.
struct TransformPD {
  /// The scene guid of its parent, if that is persistent.
  std::string parent = {};
  /// Local.
  Vector2 position = {0, 0};
  ENGINE_RECORD(TransformPD, parent, position);

  static TransformPD Of(const SceneObject& object);
  static void AddData(PersistentData& allData, const SceneObject& object) { PDUtils::AddData(allData, Of(object)); }
  static std::optional<TransformPD> TryGetData(const PersistentData& allData);
  /// Puts the object back. A parent that is not persistent stays, unless the record names another.
  static void SetFromData(const PersistentData& allData, const SceneObjectMap& objects, SceneObject& object);
};

}  // namespace game
