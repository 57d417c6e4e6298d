#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Where a clone goes. What is not given stays as the original has it, relative to the parent.
struct Placement {
  Ref<SceneObject> parent;
  /// In the world.
  std::optional<Vector2> position;
  std::optional<float> rotation;
  /// False keeps the clone asleep, so that it can be prepared before its hooks run.
  std::optional<bool> active;
};

/// Copies a template or a live object, with its children and the settings of its components. References inside it
/// point into the copy. It is placed first, and its hooks have run when this returns.
SceneObject& Instantiate(const SceneObject& original, const Placement& placement = {});

namespace detail {
Component& InstantiateOwner(const Component& original, const Placement& placement);
}

/// Copies the component's whole object, and gives the copy of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Placement& placement = {}) {
  return static_cast<T&>(detail::InstantiateOwner(original, placement));
}

/// The inert objects under templates/ in the content, named by their path without the ending.
namespace Templates {

/// The same path gives the same object until a scene change lets it go (docs/engine/scenes.md). Null when there is
/// none; a broken one is also logged.
Ref<SceneObject> Load(std::string_view path);
/// The component on its root.
template <class T>
Ref<T> Load(std::string_view path) {
  const Ref<SceneObject> root = Load(path);
  return root ? root->GetComponent<T>() : nullptr;
}
/// Throws `DataError` when it is missing or broken.
SceneObject& Require(std::string_view path);

/// The paths of those in the folder and below it, sorted.
std::vector<std::string> List(std::string_view folder = {});

}  // namespace Templates

}  // namespace engine
