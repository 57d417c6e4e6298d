#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

// Reads scene and template files: docs/engine/scenes.md has the format. All of this throws `DataError`.
namespace engine {

/// A scene as an inert object whose children are its roots.
std::unique_ptr<SceneObject> ReadSceneFile(std::string_view name);

/// One inert object from JSON text in the format of a template.
std::unique_ptr<SceneObject> ReadObject(std::string_view json, std::string file);

/// An id of 32 hex digits that depends on this text alone. A template's id is that of its path.
std::string StableId(std::string_view text);

/// Lets an object in a file say `"sprite": x` for `"components": {"SpriteRenderer": {"_sprite": x}}`. It applies to
/// the object's component of that class or a subclass, and adds one where there is none.
///
///     const Shorthand kSprite("sprite", "SpriteRenderer", "_sprite");
class Shorthand {
 public:
  using Reader = void (*)(Component& component, const DataReader& value);

  Shorthand(std::string_view key, std::string_view component, std::string_view setting);
  /// For a value with a form of its own.
  Shorthand(std::string_view key, std::string_view component, Reader read);

  static const Shorthand* Find(std::string_view key);

  std::string_view GetComponentName() const { return _component; }
  void Apply(Component& component, const DataReader& value) const;

 private:
  std::string_view _component;
  std::string_view _setting;
  Reader _read = nullptr;
};

namespace detail {
std::string TemplateFileOf(std::string_view path);
/// Hands the root to `keep` once its objects stand, and then reads its settings.
void ReadTemplateFile(std::string_view path, const std::function<void(std::unique_ptr<SceneObject>)>& keep);
/// Resolves "@" paths only, for files that hold no objects.
const RefResolver& GetTemplateResolver();
void UnloadTemplates();
}  // namespace detail

}  // namespace engine
