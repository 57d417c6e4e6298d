/*
 * Routes clicks from the `Button` on the same object to the virtual `OnClick`, so a subclass
 * supplies just the action.
 */
#include "framework/ui/button_base.h"

#include "engine/ui/controls/button.h"

namespace mivo {

REGISTER_COMPONENT(ButtonBase, Component);

void ButtonBase::OnCreate() { GetComponent<Button>()->OnClick.Add(this, &ButtonBase::OnClick); }

}  // namespace mivo
