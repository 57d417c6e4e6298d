#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

class LevelDropArea;

/// The footprint of furniture. An item let go here goes on top of the furniture if it can, and else slides out to the
/// floor.
class LevelBlockedArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelBlockedArea);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelBlockedArea>>> List;

  /// Takes the item over if it touches the area, or, given a point, if that lies inside.
  bool TryAffect(LevelItem& item, std::optional<Vector2> point = {});

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  bool IsInTheWayOf(LevelItem& item, std::optional<Vector2> point);
  Ref<LevelDropArea> FindOwnersDropArea(LevelItem& item) const;
  bool TryPushOut(LevelItem& item);

  // Settings
  /// Items leave to the nearest point of this outline.
  Ref<CShape> _escapeArea;
  bool _dontAffectIfItemIsHigher = false;
};

class LevelNonCharacterBlockedArea : public LevelBlockedArea {
  ENGINE_TYPE(LevelNonCharacterBlockedArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
