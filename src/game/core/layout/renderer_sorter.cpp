/*
 * Copies the layer and order from the settings to the renderer, which must already be on the
 * object when this component is created.
 */
#include "game/core/layout/renderer_sorter.h"

#include "engine/render/renderer.h"

namespace game {

REGISTER_COMPONENT(RendererSorter, Component, _sortingLayer, _sortingOrder);
REGISTER_COMPONENT(RendererSortingPanel, Component);

void RendererSorter::Apply() {
  Renderer& renderer = *GetComponent<Renderer>();
  renderer.SetSortingLayer(_sortingLayer);
  renderer.SetSortingOrder(_sortingOrder);
}

}  // namespace game
