/*
 * Makes a row of dots by copying the first child and shows which one is selected by switching on
 * that dot's own first child.
 */
#include "features/end_session/end_session_cards_dots.h"

namespace mivo {

REGISTER_COMPONENT(EndSessionCardsDots, Component);

void EndSessionCardsDots::Init(int count) {
  const std::vector<Ref<SceneObject>> dots = GetObject().GetChildren();
  if (dots.empty()) return;
  const Ref<SceneObject> first = dots.front();
  for (size_t i = 1; i < dots.size(); ++i) {
    dots[i]->SetActive(false);
    dots[i]->Destroy();
  }
  // The first dot is kept as the template, so a count of 3 adds two copies.
  for (int i = 1; i < count; ++i) Instantiate(*first, {.parent = GetObject()});
}

void EndSessionCardsDots::SetSelected(int index) {
  int i = 0;
  for (const Ref<SceneObject>& dot : GetObject().GetChildren()) {
    // Dots that Init has just destroyed may still be listed; counting them would shift the
    // selection.
    if (dot->IsBeingDestroyed()) continue;
    const std::vector<Ref<SceneObject>> parts = dot->GetChildren();
    if (!parts.empty()) parts.front()->SetActive(i == index);
    ++i;
  }
}

}  // namespace mivo
