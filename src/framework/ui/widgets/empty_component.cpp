#include "framework/ui/widgets/empty_component.h"

namespace mivo {

REGISTER_COMPONENT(EmptyComponent, Component);

}  // namespace mivo
