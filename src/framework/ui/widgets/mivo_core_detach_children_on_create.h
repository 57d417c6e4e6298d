#pragma once

#include "framework/mivo.h"

namespace mivo {

/// Lets its children go when it is created: to its own parent, or else to the top of the scene.
class MivoCoreDetachChildrenOnCreate : public Component {
  ENGINE_TYPE(MivoCoreDetachChildrenOnCreate);

  void OnCreate() override;

  // Settings
  bool _destroyAfterDetach = false;
  bool _setParentToOwnParent = false;
};

}  // namespace mivo
