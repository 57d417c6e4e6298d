#include "engine/scene/templates.h"

#include "engine/scene/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_file.h"

namespace engine {

using detail::Lifecycle;

namespace {

/// Templates may refer to each other in a ring, so one is listed here before its settings are read.
PerRun<OrderedMap<std::string, std::unique_ptr<SceneObject>>> loaded;

}  // namespace

SceneObject& Instantiate(const SceneObject& original, const Placement& placement) {
  return Lifecycle::Place(Lifecycle::Clone(original), placement);
}

Component& detail::InstantiateOwner(const Component& original, const Placement& placement) {
  const auto siblings = original.GetObject().ViewComponents();
  const auto index = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get) - siblings.begin();
  return *Instantiate(original.GetObject(), placement).ViewComponents()[index];
}

SceneObject& Templates::Require(std::string_view path) {
  const std::string key(path);
  if (const auto* known = loaded.Find(key)) return **known;

  const size_t countBefore = loaded.size();
  try {
    detail::ReadTemplateFile(path, [&](std::unique_ptr<SceneObject> root) { loaded.Add(key, std::move(root)); });
  } catch (...) {
    // Those that were read on its behalf may point into it, so they go with it.
    while (loaded.size() > countBefore) loaded.Remove(std::string(std::prev(loaded.end())->first));
    throw;
  }
  return *loaded.At(key);
}

Ref<SceneObject> Templates::Load(std::string_view path) {
  if (!loaded.Contains(std::string(path)) && !Content::Exists(detail::TemplateFileOf(path))) return nullptr;
  try {
    return Require(path);
  } catch (const DataError& error) {
    Log::ErrorOnce(error.what());
    return nullptr;
  }
}

std::vector<std::string> Templates::List(std::string_view folder) {
  return Content::ListNames("templates", folder, ".json");
}

void detail::UnloadTemplates() { loaded.clear(); }

}  // namespace engine
