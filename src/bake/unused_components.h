#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// The registered components, sorted, that nothing puts in the running game: no scene or template in the app's content
/// has one or one of a subclass, and no C++ source under `sources` adds one or one of a subclass with `AddComponent<T>`
/// or `GetOrAddComponent<T>`. Comments do not count. With an empty `sources`, only content counts.
std::vector<std::string> FindUnusedComponents(const std::filesystem::path& sources);

}  // namespace bake
