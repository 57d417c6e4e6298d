#pragma once

#include "game/avatars/character_size_type.h"
#include "game/level/areas/rest/level_character_rest_area_base.h"

namespace game {

/// A seat for one character, who becomes its child.
class LevelSitArea : public LevelCharacterRestAreaBase {
  ENGINE_TYPE(LevelSitArea);

 public:
  /// Never for a seat that a character carries.
  bool IsAvailableForSitting() const;
  bool HasItemsOnSelf() const override { return GetObject().GetChildCount() > 0; }
  Ref<LevelCharacter> GetFirstCharacter() const override { return GetCharacterAt(GetObject()); }

 protected:
  void OnCreate() override;
};

/// Says where on the seat beside it a character of each size goes.
class LevelSitAreaPositionPerSizeHandler : public Component {
  ENGINE_TYPE(LevelSitAreaPositionPerSizeHandler);

 public:
  /// Zero for any other size.
  Vector2 GetDestinationForSizeType(CharacterSizeType size) const;

 private:
  // Settings
  Vector2 _bigPosition{-0.4260855f, -0.9621127f};
  Vector2 _mediumPosition{-0.37f, -0.6f};
  Vector2 _smallPosition{-0.38f, -0.55f};
};

}  // namespace game
