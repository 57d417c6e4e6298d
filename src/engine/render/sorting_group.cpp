/*
 * Registers the group component and a `group` shorthand for its sorting order.
 */
#include "engine/render/sorting_group.h"

#include "engine/scene/scene_file.h"

namespace engine {

REGISTER_COMPONENT(SortingGroup, Sortable);

namespace {
const Shorthand kGroup("group", "SortingGroup", "_sortingOrder");
}

}  // namespace engine
