#include "game/behaviours/containers/box_bounce.h"

#include "game/level/items/level_item.h"

namespace game {

namespace {
constexpr float kSwell = 1.05f;
constexpr float kSwellSeconds = 0.05f;
}  // namespace

void BoxBounce::Play(SceneObject& box) {
  if (_tween.IsRunning()) return;
  _tween = Tween::Scale(box, Vector2(std::copysign(kSwell, box.GetLocalScale().x), kSwell), kSwellSeconds).PingPong(1);
  // A box that was just let go starts out larger than it is at rest.
  if (const auto item = box.GetComponent<LevelItem>(); item && item->GetCurrentCandidateDropArea())
    _tween.OnComplete(item, [item] { item->GetObject().SetLocalScale(item->GetDefaultScaleForCurrentFlipState()); });
}

}  // namespace game
