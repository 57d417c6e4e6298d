/*
 * Carries a landed item along two straight tweens, first to _slopeEndPoint and then to _dropPoint,
 * where it performs a basic drop. The overrides before that prepare the landing: how deep the item
 * sinks in, how long the fall takes, which way a character faces and how it is animated.
 */
#include "game/content/rides/level_slide_area.h"

#include "engine/render/renderer.h"
#include "game/level/characters/level_character.h"
#include "game/level/items/handlers/level_item_orientation_handler.h"

namespace game {

REGISTER_COMPONENT(LevelSlideArea, LevelDropArea, _isFlipped, _slopeEndPoint, _dropPoint);

Vector2 LevelSlideArea::GetProperPositionToDropOnFromPosition(Vector2 fromPosition, LevelItem& item) {
  const float x = LevelDropArea::GetProperPositionToDropOnFromPosition(fromPosition, item).x;
  const Ref<LevelItemOrientationHandler> orientation = item.GetOrientationHandler();
  // The size for this area's orientation is used if the area has one and the item can supply it;
  // otherwise the renderer's current bounds have to do.
  const float height = GetMyItemOrientationType() != ItemOrientationType::None && orientation
                           ? orientation->GetSizeForOrientation(GetMyItemOrientationType()).y
                           : item.GetMyRenderer()->GetBounds().GetSize().y;
  // The item sinks a quarter of its height below the top of the area: with the top at 3 and a
  // height of 2, y is 2.5.
  return {x, GetWorldBounds().GetMax().y - kSinkShare * height};
}

std::optional<Tween> LevelSlideArea::OverrideItemFallTween(LevelItem& item) {
  return Tween::MoveLocalY(item.GetObject(), 0, item.GetLastFallDistance() * kFallSecondsPerUnit).With(Ease::InQuad);
}

bool LevelSlideArea::OverrideCharacterEndDropAnimation(LevelItem& character) {
  // The base class has first say; the slide animation is set only if it declined. The answer is
  // true either way.
  if (LevelDropArea::OverrideCharacterEndDropAnimation(character)) return true;
  if (const auto slider = Ref<LevelItem>(character).As<LevelCharacter>()) {
    slider->GetAnimator().SetAnimation(kSlideAnimation, false);
  }
  return true;
}

void LevelSlideArea::OnItemBeginDrop(LevelItem& item) {
  LevelDropArea::OnItemBeginDrop(item);
  if (item.IsCharacter()) item.SetFlipped(_isFlipped);
}

void LevelSlideArea::OnItemEndDrop(LevelItem& item) {
  LevelDropArea::OnItemEndDrop(item);
  // The second leg starts from the first one's completion, so the two moves never compete for the
  // item's position. Each callback tests the item again, as it may be gone by then.
  SlideTo(item, _slopeEndPoint, {this, [this, slider = Ref<LevelItem>(item)] {
                                   if (!slider) return;
                                   SlideTo(*slider, _dropPoint, {this, [slider] {
                                                                   if (slider) slider->PerformBasicDrop();
                                                                 }});
                                 }});
}

void LevelSlideArea::SlideTo(LevelItem& item, Ref<SceneObject> point, Callback<> onArrival) {
  const Vector2 to = point->GetPosition();
  // The speed is constant, so the time follows from the distance: 5 units take half a second.
  const float seconds = Distance(item.GetObject().GetPosition(), to) / kSlideSpeed;
  Tween::Move(item.GetObject(), to, seconds).OnComplete(std::move(onArrival));
}

}  // namespace game
