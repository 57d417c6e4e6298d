/*
 * Registers the probe components under the names by which test templates spawn, call and set them.
 */
#include "features/kit/kit_probe.h"

namespace mivo {

REGISTER_COMPONENT(KitProbe, Component, Hit);
REGISTER_COMPONENT(KitCountingHandler, AFCMessageDrivenHandlerBase);
REGISTER_COMPONENT(KitFixedCondition, AFCConditionHandlerBase, _isMet);
REGISTER_COMPONENT(KitLocalContentProbe, Component);

}  // namespace mivo
