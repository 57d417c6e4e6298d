/*
 * Registers the component with its layer, its order and the order's setter.
 */
#include "engine/render/sortable.h"

namespace engine {

REGISTER_COMPONENT(Sortable, Component, _sortingLayer, _sortingOrder, SetSortingOrder);

}  // namespace engine
