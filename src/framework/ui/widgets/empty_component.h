#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Does nothing itself; something for routines and callbacks to belong to.
class EmptyComponent : public Component {
  ENGINE_TYPE(EmptyComponent);
};

}  // namespace mivo
