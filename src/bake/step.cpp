/*
 * Collects the steps as their constructors run, sorted by name on insertion, so the order in which
 * files are initialised does not matter.
 */
#include "bake/step.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace bake {
namespace {

std::vector<const Step*>& Registry() {
  // Made on first use, so that a Step constant in another file can register however early it is
  // constructed.
  static std::vector<const Step*> steps;
  return steps;
}

}  // namespace

Step::Step(const char* name, Stage stage, Function run) : name(name), stage(stage), run(run) {
  const auto nameOf = [](const Step* step) { return std::string_view(step->name); };
  Registry().insert(std::ranges::upper_bound(Registry(), nameOf(this), {}, nameOf), this);
}

std::span<const Step* const> Step::All() { return Registry(); }

}  // namespace bake
