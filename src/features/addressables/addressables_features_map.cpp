/*
 * Registers the feature list as a data asset with its `features` field.
 */
#include "features/addressables/addressables_features_map.h"

namespace mivo {

REGISTER_TYPE(AddressablesFeaturesMap, DataAsset, features);

}  // namespace mivo
