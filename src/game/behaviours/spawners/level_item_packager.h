#pragma once

#include "game/behaviours/spawners/level_item_change_base.h"
#include "game/core/persistence/pd_prefab_reference.h"

namespace game {

class LevelDropArea;

/// Puts whatever lands on its area into a new package, chosen at random. Containers are left as they are.
class LevelItemPackager : public LevelItemChangeBase {
  ENGINE_TYPE(LevelItemPackager);

 private:
  void OnCreate() override;
  void OnItemEndDropAction(LevelItem& item);
  void Pack(LevelItem& item, LevelItem& package);

  // Settings
  /// Each has a drop area on a direct child.
  std::vector<PDPrefabReference> _packagesPrefabReferences;
  Ref<LevelDropArea> _packagerDropArea;

  Ref<LevelItem> _lastPackage;
};

}  // namespace game
