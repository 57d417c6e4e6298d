#pragma once

#include "engine/render/sortable.h"

namespace engine {

/// While enabled, the renderers and groups on its object and below sort among themselves, and take this one place
/// among all others.
class SortingGroup : public Sortable {
  ENGINE_TYPE(SortingGroup);
};

}  // namespace engine
