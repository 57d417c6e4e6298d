#pragma once

#include "game/level/areas/level_consumer_area_base.h"

namespace game {

/// Nothing comes to rest on it: what is let go here lands just below it. Every item has one, so that items do not
/// vanish into each other.
class LevelUndroppableArea : public LevelConsumerAreaBase {
  ENGINE_TYPE(LevelUndroppableArea);

 public:
  /// The enabled ones.
  static inline PerRun<std::vector<Ref<LevelUndroppableArea>>> List;
  /// Sorts `List`, front first.
  static void SortedUndroppableAreas();

  float GetMinItemsHeight() const { return _minItemsHeight; }
  bool GetDontAllowForgivingTest() const { return _dontAllowForgivingTest; }
  bool GetDontAffectIfItemIsHigher() const { return _dontAffectIfItemIsHigher; }

  /// The height just under the area, for an item whose base spans these bounds.
  float GetDroppableY(Bounds1D fromXBounds) const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  // Settings
  float _minItemsHeight = 0;
  bool _dontAllowForgivingTest = false;
  bool _dontAffectIfItemIsHigher = false;
};

class LevelNonCharacterUndroppableArea : public LevelUndroppableArea {
  ENGINE_TYPE(LevelNonCharacterUndroppableArea);

 public:
  bool CanConsumeItem(LevelItem& item) override;
};

}  // namespace game
