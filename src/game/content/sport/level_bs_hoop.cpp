/*
 * Answers two questions for a shot: which hoop to aim at, and where on it. Active hoops keep
 * themselves in a shared list that GetProperHoop searches by side and then by distance. Floor
 * areas come in as rectangles in the scene, are turned into plain bounds once in OnCreate, and
 * afterwards supply the random landing points.
 */
#include "game/content/sport/level_bs_hoop.h"

#include "engine/skeleton/skeleton.h"
#include "engine/ui/rect_transform.h"
#include "game/core/utils/objects.h"

namespace game {

REGISTER_COMPONENT(LevelBSHoop, Component, _scoreAnimation, _skeletonAnimation, _scorePoint, _fallPoint, _squarePoints,
                   _ringPoints, _groundAreas);

void LevelBSHoop::OnCreate() {
  const float hoopY = GetObject().GetPosition().y;
  for (const Ref<RectTransform>& area : _groundAreas) {
    const GroundBounds bounds{area->GetObject().GetPosition(), area->GetSizeDelta() / 2.0f};
    _allGroundBounds.push_back(bounds);
    // The whole rectangle must lie below the hoop: a centre at -3 with half height 1 has its top
    // at -2, which passes for a hoop at 0.
    if (bounds.center.y + bounds.extents.y < hoopY) _bottomGroundBounds.push_back(bounds);
    WenzoUtils::DestroyGeneric(area->GetObject());
  }
  _groundAreas.clear();
}

void LevelBSHoop::OnActivate() { List.emplace_back(this); }

void LevelBSHoop::OnDeactivate() { std::erase(*List, Ref<LevelBSHoop>(this)); }

Ref<LevelBSHoop> LevelBSHoop::GetProperHoop(Vector2 ballPosition, float direction) {
  if (List.empty()) {
    Log::Error("No hoops found!");
    return nullptr;
  }
  // A lone hoop is taken even when it is behind the holder.
  if (List.size() == 1) return List.front();
  const auto isOnSide = [&](const Ref<LevelBSHoop>& hoop) {
    const float offset = hoop->GetObject().GetPosition().x - ballPosition.x;
    // A hoop at exactly the ball's x counts as lying to the right. With the ball at 2 and
    // direction -1, a hoop at -4 passes (offset -6) and one at 9 does not.
    return (offset >= 0) == (direction > 0);
  };
  std::vector<Ref<LevelBSHoop>> candidates;
  std::ranges::copy_if(*List, std::back_inserter(candidates), isOnSide);
  if (candidates.empty()) candidates = *List;
  // The first of equally near ones.
  return *std::ranges::min_element(candidates, {}, [&](const Ref<LevelBSHoop>& hoop) {
    return Distance(hoop->GetObject().GetPosition(), ballPosition);
  });
}

Vector2 LevelBSHoop::GetPointPosition(TargetType pointType) const {
  // The random kinds are drawn anew on each call, so a caller that needs one fixed target has to
  // keep the result.
  switch (pointType) {
    case TargetType::ScoreMiddle: return _scorePoint->GetPosition();
    case TargetType::Square: return Random::Pick(_squarePoints)->GetPosition();
    case TargetType::Ring: return Random::Pick(_ringPoints)->GetPosition();
    case TargetType::GroundAll: return RandomPointIn(_allGroundBounds);
    case TargetType::GroundBottom: return RandomPointIn(_bottomGroundBounds);
    case TargetType::FallPostScore: return _fallPoint->GetPosition();
    default: Log::Error("No case found for pointType[{}]", pointType); return GetObject().GetPosition();
  }
}

Vector2 LevelBSHoop::RandomPointIn(const std::vector<GroundBounds>& bounds) {
  const GroundBounds& area = Random::Pick(bounds);
  const float x = Random::Range(area.center.x - area.extents.x, area.center.x + area.extents.x);
  const float y = Random::Range(area.center.y - area.extents.y, area.center.y + area.extents.y);
  return {x, y};
}

void LevelBSHoop::PlayScoreAnimation() { _skeletonAnimation->SetAnimation(0, _scoreAnimation, false); }

}  // namespace game
