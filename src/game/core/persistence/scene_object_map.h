#pragma once

#include "game/game.h"

namespace game {

class PDSceneObject;

/// Persistent objects by scene guid. Unlike in an `OrderedMap`, removal is cheap: a whole level leaves at once.
class SceneObjectMap {
 public:
  /// Null when there is none.
  Ref<PDSceneObject> Find(const std::string& sceneGuid) const;
  /// The object that carries it.
  Ref<SceneObject> FindObject(const std::string& sceneGuid) const;
  /// A component beside it.
  template <class T>
  Ref<T> FindComponent(const std::string& sceneGuid) const {
    const Ref<SceneObject> object = FindObject(sceneGuid);
    return object ? object->GetComponent<T>() : nullptr;
  }
  bool Contains(const std::string& sceneGuid) const { return static_cast<bool>(Find(sceneGuid)); }
  bool IsEmpty() const { return _entries.empty(); }
  /// The living ones, in the order in which they were entered.
  std::vector<Ref<PDSceneObject>> Values() const;

  /// Enters it under its guid, in place of any other.
  void Set(PDSceneObject& sceneObject);
  void Remove(const std::string& sceneGuid) { _entries.erase(sceneGuid); }
  void Clear() { _entries.clear(); }

 private:
  struct Entry {
    Ref<PDSceneObject> sceneObject;
    uint64_t order = 0;
  };

  std::unordered_map<std::string, Entry> _entries;
  uint64_t _nextOrder = 0;
};

}  // namespace game
