#include "engine/ui/controls/scroll_hint.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"

namespace engine {

REGISTER_COMPONENT(ScrollHint, UiComponent);

namespace {
/// Of the content's travel: closer to the end than this counts as there.
constexpr float kAtEnd = 0.01f;
}  // namespace

void ScrollHint::OnLateFrame() {
  if (!_view) _view = GetComponentInParent<ScrollView>();
  const Ref<Graphic> graphic = GetComponent<Graphic>();
  if (!_view || !graphic) return;
  const UiAxis axis = _view->Scrolls(kVertical) ? kVertical : kHorizontal;
  const bool overflows = _view->GetContent().GetSize()[axis] > _view->GetViewport().GetRect().GetSize()[axis];
  // Vertically the start is 1 and the end 0; sideways the other way round.
  const float position = _view->GetNormalizedPosition()[axis];
  const float toEnd = axis == kVertical ? position : 1 - position;
  const bool shows = overflows && toEnd > kAtEnd;
  if (graphic->IsEnabled() != shows) graphic->SetEnabled(shows);
}

}  // namespace engine
