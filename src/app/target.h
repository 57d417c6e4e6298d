#pragma once

#include <optional>
#include <string>
#include <variant>

#include "engine/engine.h"

namespace app {

/// What a finger is aimed at: an active object, given itself or by its name or the end of its path; or a point.
class Target {
 public:
  Target(const char* path) : _what(std::string(path)) {}
  Target(std::string_view path) : _what(std::string(path)) {}
  Target(std::string path) : _what(std::move(path)) {}
  Target(engine::SceneObject& object) : _what(engine::Ref(&object)) {}
  Target(engine::Ref<engine::SceneObject> object) : _what(object) {}
  /// In screen pixels, y up.
  Target(engine::Vector2 point) : _what(point) {}
  Target(float x, float y) : _what(engine::Vector2(x, y)) {}
  /// As the main camera shows it now.
  static Target InWorld(engine::Vector2 point);

  /// Its screen point now. Throws `PlayError` for an object that is missing, inactive or off the screen.
  engine::Vector2 Locate() const;

 private:
  std::variant<std::string, engine::Ref<engine::SceneObject>, engine::Vector2> _what;
};

/// The first object whose path ends with these names, as `Scenes::FindObject` finds it; or, for "PATH[N]", the Nth
/// of them from 1, such as the fifth of a grid of faces that all have one name.
engine::Ref<engine::SceneObject> FindScriptObject(std::string_view path,
                                                  engine::Include include = engine::Include::ActiveOnly);

/// The middle of what can be touched of the object, or else of what is drawn of it, or else its position. Nothing
/// when no camera or canvas shows it.
std::optional<engine::Vector2> FindScreenPoint(const engine::SceneObject& object);

bool IsOnScreen(engine::Vector2 point);

}  // namespace app
