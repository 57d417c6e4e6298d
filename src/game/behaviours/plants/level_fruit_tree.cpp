/*
 * Grows fruits as children of fixed points. A point's child count is the only record of whether it
 * is taken, so a point is free again once its fruit is no longer its child. Each step fills the
 * first free point in list order, and a subclass decides only which prefab grows there.
 */
#include "game/behaviours/plants/level_fruit_tree.h"

#include "game/behaviours/hanging/level_two_state_hang_handler.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"
#include "game/level/items/level_item.h"

namespace game {

REGISTER_COMPONENT(LevelFruitTree, LevelConsumerAreaBase, _fruitPrefab, _spawnPoints);
REGISTER_COMPONENT(LevelMultipleFruitTree, LevelFruitTree, _isRandomFruit, _fruitPrefabs);

namespace {

constexpr float kBudScale = 0.01f;
constexpr float kPopSeconds = 0.1f;

bool HasFruit(const Ref<SceneObject>& point) { return point->GetChildCount() > 0; }

/// Gives it the look in which it hangs, and tells its height in that.
float PoseForHanging(LevelItem& fruit) {
  // The pose is set before the height is read, as the height belongs to that pose. A fruit with an
  // orientation handler never reaches the two-state look below.
  if (const Ref<LevelItemOrientationHandler> orientation = fruit.GetOrientationHandler()) {
    orientation->ForceStand(true);
    return orientation->GetSizeForOrientation(ItemOrientationType::Stand).y;
  }
  if (const auto looks = fruit.GetComponent<LevelTwoStateHangHandler>()) {
    looks->SetState(LevelTwoStateHangHandler::StateType::Hanged);
  }
  return fruit.GetSpriteLocalBounds().GetSize().y;
}

void GrowFruit(PDPrefab& prefab, SceneObject& point) {
  if (const auto fruit = PDUtils::Spawn(prefab, point.GetPosition(), point)->GetComponent<LevelItem>()) {
    // Lowers the fruit by its whole height: one that is 2 units high gets y = -2, so its top meets
    // the point if its origin is at its foot.
    fruit->GetObject().SetLocalPosition({0, -PoseForHanging(*fruit)});
  }
  // The point is scaled, not the fruit, so the fruit swells out of the place it hangs from, from
  // 0.01 to full size in 0.1 seconds, and its own scale stays untouched.
  point.SetLocalScale({kBudScale, kBudScale});
  Tween::Scale(point, 1, kPopSeconds);
}

}  // namespace

// With no points at all this is true, as all_of holds for an empty list.
bool LevelFruitTree::DidGrowComplete() const { return std::ranges::all_of(_spawnPoints, HasFruit); }

bool LevelFruitTree::TryIncrementPlant() {
  for (int index = 0; index < Count(_spawnPoints); ++index) {
    if (HasFruit(_spawnPoints[index])) continue;
    // A point that has no prefab is passed over and the next free one is tried, so it does not use
    // up the step.
    if (const Ref<PDPrefab> prefab = GetFruitPrefab(index)) {
      GrowFruit(*prefab, *_spawnPoints[index]);
      break;
    }
  }
  // True even when nothing grew, because every point was taken or had no prefab.
  return true;
}

Ref<PDPrefab> LevelFruitTree::GetFruitPrefab(int) { return _fruitPrefab.GetPDPrefab(); }

PersistentData LevelFruitTree::GetPersistentData() { return PDUtils::AddData({}, TransformPD::Of(GetObject())); }

void LevelFruitTree::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  TransformPD::SetFromData(allData, sceneObjects, GetObject());
}

Ref<PDPrefab> LevelMultipleFruitTree::GetFruitPrefab(int pointIndex) {
  if (_fruitPrefabs.empty()) {
    Log::Error("{} _fruitPrefabs.Length == 0", GetObject().GetPath());
    return nullptr;
  }
  if (_isRandomFruit) return Random::Pick(_fruitPrefabs).GetPDPrefab();
  // Prefabs pair with points by index: point 2 bears _fruitPrefabs[2]. A point beyond the end of
  // the list gets null and stays bare.
  return WenzoUtils::IsValidIndex(_fruitPrefabs, pointIndex, this) ? _fruitPrefabs[pointIndex].GetPDPrefab() : nullptr;
}

}  // namespace game
