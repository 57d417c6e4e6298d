#pragma once

#include "game/core/persistence/pd_prefab_reference.h"
#include "game/level/items/level_item.h"

namespace game {

class LevelFishingRod;

/// The catches that a bait sometimes brings instead of its own.
class LevelFishingRodBaitAltTargets : public DataAsset {
  ENGINE_TYPE(LevelFishingRodBaitAltTargets);

 public:
  static constexpr std::string_view kPath = "Level/FishingRod/LevelFishingRodBaitAltTargets";

  std::vector<PDPrefabReference> targets;
};

/// Something to hang on a fishing rod's line. What the rod catches with it hangs on its own drop area.
class LevelFishingRodBait : public LevelItem {
  ENGINE_TYPE(LevelFishingRodBait);

 public:
  /// Where the line holds it.
  SceneObject& GetHandPoint() const { return *_hangPoint; }
  Ref<LevelDropArea> GetTargetDropArea() const { return _targetDropArea; }
  /// The usual catch, and now and then one of the alternatives.
  PDPrefabReference GetTargetPrefab() const;
  /// The catch has just been made.
  virtual void HandleTarget(LevelItem& /*target*/) {}
  /// The bait's place under the line's end, from its hang point.
  Vector2 GetLocalBaitPositionInBaitArea() const;
  /// Hangs what it caught back on it, as the rod's state wants it.
  void SyncTargetIfExists(LevelFishingRod& rod);

  void TweenToProperPositionOnDropArea(Vector2 position, LevelDropArea& area, bool useJump) override;

 protected:
  void OnCreate() override;
  void OnLevelPostInit() override;

 private:
  void OnTargetPickUp(LevelItem& target);

  // Settings
  bool _useAltTargets = false;
  Ref<SceneObject> _hangPoint;
  PDPrefabReference _targetPrefab;
  Ref<LevelDropArea> _targetDropArea;

  Shared<LevelFishingRodBaitAltTargets> _altTargets;
};

}  // namespace game
