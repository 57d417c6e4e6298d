#pragma once

#include "game/level/areas/rest/level_character_rest_area_base.h"

namespace game {

/// A bed. Each sleeper becomes the child of one of its places.
class LevelSleepArea : public LevelCharacterRestAreaBase {
  ENGINE_TYPE(LevelSleepArea);

 public:
  const std::vector<Ref<SceneObject>>& GetPlaces() const { return _places; }
  /// The first empty one, or null.
  Ref<SceneObject> GetAvailablePlace() const;
  bool HasItemsOnSelf() const override;
  Ref<LevelCharacter> GetFirstCharacter() const override;
  void ReleaseCharacters() override;

 protected:
  void OnCreate() override;

 private:
  // Settings
  std::vector<Ref<SceneObject>> _places;
};

}  // namespace game
