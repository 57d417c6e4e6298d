#pragma once

#include <string>
#include <vector>

namespace bake {

/// The registered components, sorted, of which no scene or template in the running app's content has one, nor one of a
/// subclass.
std::vector<std::string> FindUnusedComponents();

}  // namespace bake
