/*
 * Scales the arrow in or out and, while it is shown, bobs it to and fro from its resting place.
 */
#include "game/world/phone/contacts/contacts_arrow.h"

#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"

namespace game {

REGISTER_COMPONENT(ContactsArrow, GameUIElement, _isUp);

namespace {
constexpr float kPopSeconds = 0.25f;
constexpr float kBobDistance = 10;
constexpr float kBobSeconds = 0.5f;
}  // namespace

void ContactsArrow::Animate(bool value) {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  // Stored on the first call only, since a later one may find the arrow in mid-bob and would let
  // the resting place drift.
  if (!_restPosition) _restPosition = rect->GetAnchoredPosition();
  Tween::CancelAll(this);
  rect->SetAnchoredPosition(*_restPosition);
  Tween::Scale(this, value ? 1 : 0, kPopSeconds);
  if (!value) return;
  Tween::MoveAnchored(rect, *_restPosition + Vector2(0, _isUp ? -kBobDistance : kBobDistance), kBobSeconds).PingPong();
}

}  // namespace game
