/*
 * Registers the component together with its list of animations.
 */
#include "support/test_acts.h"

namespace testing_support {

using namespace game;

REGISTER_COMPONENT(TestActs, LevelCAHandlerBase, _acts);

}  // namespace testing_support
