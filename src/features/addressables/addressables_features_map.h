#pragma once

#include "framework/mivo.h"

namespace mivo {

/// The managers of the server-driven features. The loader makes one of each, in this order, after the framework's
/// managers; that is the order in which they register.
class AddressablesFeaturesMap : public DataAsset {
  ENGINE_TYPE(AddressablesFeaturesMap);

 public:
  std::vector<Ref<SceneObject>> features;
};

}  // namespace mivo
