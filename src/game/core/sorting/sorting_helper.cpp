#include "game/core/sorting/sorting_helper.h"

#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "game/core/camera/game_camera.h"

namespace game::SortingHelper {

namespace {

/// Any more, and the key would not fit.
constexpr int64_t kMaxRootOrder = 90;
constexpr int64_t kYWeight = ROOT_ORDER / Y_RANGE;

/// A key that is written from its first digits on.
struct Key {
  int64_t value;
  int64_t nextWeight = kYWeight / SORTING_RANGE;

  void AddDigit(int order, int64_t weight) {
    value += Clamp(order, 0, SORTING_RANGE - 1) * weight;
    nextWeight = weight / SORTING_RANGE;
  }
};

/// A disabled group has no say in the drawing either.
Ref<SortingGroup> FindGroup(const SceneObject& object) {
  const auto group = object.GetComponent<SortingGroup>();
  return group && group->IsEnabled() ? group : nullptr;
}

/// The digits of the groups on the object and above it. None where there is no group.
std::optional<Key> CalculateGroupDigits(const SceneObject& object) {
  const Ref<SceneObject> parent = object.GetParent();
  std::optional<Key> key = parent ? CalculateGroupDigits(*parent) : std::nullopt;
  const Ref<SortingGroup> group = FindGroup(object);
  if (!group) return key;
  if (!key) return Key{GetRootSortingOrder(group->GetSortingOrder(), object)};
  key->AddDigit(group->GetSortingOrder(), std::max<int64_t>(key->nextWeight, 1));
  return key;
}

}  // namespace

int64_t CalculateSortingOrder(const SceneObject& object) {
  std::optional<Key> key = CalculateGroupDigits(object);
  if (FindGroup(object)) return key->value;

  const auto renderer = object.GetComponent<Renderer>();
  const int order = renderer ? renderer->GetSortingOrder() : 0;
  if (!key) return GetRootSortingOrder(order, object);
  key->AddDigit(order, key->nextWeight);
  return key->value;
}

int64_t GetRootSortingOrder(int64_t sortingOrder, const SceneObject& object) {
  if (sortingOrder < 0) return sortingOrder;
  return std::min(sortingOrder, kMaxRootOrder) * ROOT_ORDER + GetYPositionValue(object);
}

int64_t GetYPositionValue(const SceneObject& object) {
  const float height = GetFlippedNormalizedYPosition(object) * Y_RANGE;
  return std::isfinite(height) ? Clamp(TruncateToInt(height), 0, Y_RANGE - 1) * kYWeight : 0;
}

float GetFlippedNormalizedYPosition(const SceneObject& object) {
  const Vector2 position = object.GetPosition();
  const Ref<GameCamera> camera = GameCamera::Current;
  const float bottom = camera ? camera->GetBottomOfScreenFromXPosition(position.x) : GameCamera::BOTTOM;
  return 1 - (position.y - bottom) / GameCamera::HEIGHT;
}

}  // namespace game::SortingHelper
