/*
 * Turns what a script names into a point on the screen. A target holds a point, an object or a
 * path, and a path is looked up again at each Locate, so it finds whatever bears that name at the
 * time. An object's point comes from its touchable parts, then its drawn ones, then its own
 * position, and Locate refuses objects that are inactive or off the screen.
 */
#include "app/target.h"

#include "app/play_error.h"
#include "engine/core/strings.h"
#include "engine/input/collider.h"
#include "engine/input/touchable.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"

namespace app {

using namespace engine;

namespace {

std::optional<Vector2> WorldToScreen(const SceneObject& object, Vector2 point) {
  // An object at or below a RectTransform, even an inactive one, is placed by the UI's own
  // mapping; others need the main camera.
  if (const auto rect = object.GetComponentInParent<RectTransform>(Include::Inactive)) {
    return rect->LocalToScreen(rect->GetObject().InverseTransformPoint(point));
  }
  if (const Ref<Camera> camera = Camera::GetMain()) return camera->WorldToScreen(point);
  return std::nullopt;
}

/// Of a box that reaches beyond the screen, the middle of the part that shows.
std::optional<Vector2> VisibleMiddle(const SceneObject& object, const Bounds& worldBounds) {
  const auto cornerA = WorldToScreen(object, worldBounds.GetMin());
  const auto cornerB = WorldToScreen(object, worldBounds.GetMax());
  if (!cornerA || !cornerB) return std::nullopt;
  // The corners are sorted again after projection, then cut to the screen. On a screen 800 wide, a
  // box from -100 to 300 becomes 0 to 300, with its middle at 150.
  const Vector2 min = Max(Min(*cornerA, *cornerB), {});
  const Vector2 max = Min(Max(*cornerA, *cornerB), Screen::GetSize());
  // A box wholly outside ends up with min above max: 900 to 1000 is cut to 900 and 800. Its plain
  // middle, 950, is then used, so the caller can tell that it is off the screen.
  const bool shows = min.x <= max.x && min.y <= max.y;
  return (shows ? min + max : *cornerA + *cornerB) / 2.0f;
}

// A touch point that an enabled component names itself comes before the collider's box, and that
// before the rectangle.
std::optional<Vector2> TouchableMiddle(const SceneObject& object) {
  for (const Ref<ITouchable>& touchable : object.GetComponents<ITouchable>()) {
    if (!touchable.As<Component>()->IsActiveAndEnabled()) continue;
    if (const auto point = touchable->GetTouchPoint()) return point;
  }
  if (const auto collider = object.GetComponent<Collider>()) return VisibleMiddle(object, collider->GetBounds());
  if (const auto rect = object.GetComponent<RectTransform>()) return VisibleMiddle(object, rect->GetWorldBounds());
  return std::nullopt;
}

std::optional<Vector2> DrawnMiddle(const SceneObject& object) {
  const auto renderer = object.GetComponent<Renderer>();
  if (!renderer || !renderer->IsEnabled()) return std::nullopt;
  return VisibleMiddle(object, renderer->GetBounds());
}

/// The 1 of "Faces/Face[1]", and the path before it.
std::pair<std::string_view, int> SplitOrdinal(std::string_view path) {
  const size_t open = path.rfind('[');
  // A path without a number means the first match, the same as [1].
  if (open == path.npos || !path.ends_with(']')) return {path, 1};
  const auto ordinal = ParseInt(path.substr(open + 1, path.size() - open - 2));
  // "Face[0]" and "Face[x]" both end here, so square brackets at the end of a path are kept for
  // numbers.
  if (!ordinal || *ordinal < 1) throw PlayError(fmt::format("\"{}\" counts from 1", path));
  return {path.substr(0, open), *ordinal};
}

Vector2 LocateObject(Ref<SceneObject> object) {
  if (!object) throw PlayError("the object is gone");
  if (!object->IsActiveInHierarchy()) throw PlayError(fmt::format("\"{}\" is not active", object->GetPath()));
  const auto point = FindScreenPoint(*object);
  if (!point) throw PlayError(fmt::format("no camera shows \"{}\"", object->GetPath()));
  if (!IsOnScreen(*point)) throw PlayError(fmt::format("\"{}\" is off the screen, at {}", object->GetPath(), *point));
  return *point;
}

}  // namespace

Target Target::InWorld(Vector2 point) {
  const Ref<Camera> camera = Camera::GetMain();
  if (!camera) throw PlayError("there is no camera");
  return camera->WorldToScreen(point);
}

Vector2 Target::Locate() const {
  if (const auto* point = std::get_if<Vector2>(&_what)) return *point;
  if (const auto* object = std::get_if<Ref<SceneObject>>(&_what)) return LocateObject(*object);
  const std::string& path = std::get<std::string>(_what);
  Ref<SceneObject> object = FindScriptObject(path);
  // Looked up among inactive objects only to give the better message: "is not active" instead of
  // "there is no object".
  if (!object) object = FindScriptObject(path, Include::Inactive);
  if (!object) throw PlayError(fmt::format("there is no object \"{}\"", path));
  return LocateObject(object);
}

Ref<SceneObject> FindScriptObject(std::string_view path, Include include) {
  const auto [names, ordinal] = SplitOrdinal(path);
  return Scenes::FindObject(names, include, ordinal);
}

std::optional<Vector2> FindScreenPoint(const SceneObject& object) {
  const std::vector<Ref<SceneObject>> parts = object.GetSelfAndDescendants();
  // Touchable parts of the whole tree are tried before any drawn part, so a button deep inside
  // wins over a picture on the object itself.
  for (const auto middleOf : {&TouchableMiddle, &DrawnMiddle}) {
    for (const Ref<SceneObject>& part : parts) {
      if (!part->IsActiveInHierarchy()) continue;
      if (const auto point = middleOf(*part)) return point;
    }
  }
  // Reached when no active part can be touched or drawn, as with an empty object or an inactive
  // one.
  return WorldToScreen(object, object.GetPosition());
}

bool IsOnScreen(Vector2 point) { return Bounds::FromMinMax({}, Screen::GetSize()).Contains(point); }

}  // namespace app
