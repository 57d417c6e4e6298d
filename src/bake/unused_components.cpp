#include "bake/unused_components.h"

#include "engine/engine.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"

namespace bake {

using namespace engine;

std::vector<std::string> FindUnusedComponents() {
  std::set<const Type*> used;
  const auto note = [&](const SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Include::Inactive)) {
      for (const Type* type = &component->GetType(); type; type = type->GetBase()) used.insert(type);
    }
  };
  for (const std::string& path : Templates::List()) note(Templates::Require(path));
  for (const std::string& name : Content::ListNames("scenes", {}, ".json")) note(*ReadSceneFile(name));

  std::vector<std::string> unused;
  for (const Type* type : Type::GetAll()) {
    if (type->IsA(Component::StaticType()) && !type->IsAbstract() && !used.contains(type)) {
      unused.emplace_back(type->GetName());
    }
  }
  return unused;
}

}  // namespace bake
