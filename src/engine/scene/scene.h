#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A loaded scene, which owns its objects.
class Scene final : public Object {
 public:
  Scene(std::string name, int index) : _name(std::move(name)), _index(index) {}

  const std::string& GetName() const { return _name; }
  /// Its place in the content's list of scenes; -1 when it is not listed.
  int GetIndex() const { return _index; }
  std::string Describe() const override { return _name; }

  /// In order, inactive ones too.
  std::vector<Ref<SceneObject>> GetRoots() const { return {_roots.begin(), _roots.end()}; }
  /// Without a copy: not for loops that call game code.
  std::span<SceneObject* const> ViewRoots() const { return _roots; }

 private:
  friend class detail::Lifecycle;

  std::string _name;
  int _index;
  std::vector<SceneObject*> _roots;
};

enum class LoadMode { Single, Additive };

/// A load or an unload that was asked for. A routine can `co_await` it.
class SceneOperation {
 public:
  SceneOperation() = default;
  explicit SceneOperation(ObjectId request) : _request(request) {}

  /// Also true for one that was refused.
  bool IsDone() const { return !detail::IsAlive(_request); }
  /// Calls back once it is done; at once if it already is.
  void Then(Callback<> onDone) const;

  auto operator co_await() const {
    return Until([operation = *this] { return operation.IsDone(); });
  }

 private:
  ObjectId _request = ObjectId::None;
};

/// Loads the scenes under scenes/ in the content. Loads and unloads happen at the start of the next frame, never
/// inside the caller. One that cannot be done is logged and changes nothing.
namespace Scenes {

/// After the scene's `OnCreate`s and before its `OnStart`s.
inline StaticEvent<Scene&, LoadMode> OnLoaded;
/// After its objects are gone.
inline StaticEvent<Scene&> OnUnloaded;
inline StaticEvent<Scene&> OnActiveChanged;

SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
SceneOperation Load(int index, LoadMode mode = LoadMode::Single);
SceneOperation Unload(std::string_view name);

bool Exists(std::string_view name);
/// The names in scene-order.json, which gives scenes their indices. The app starts in the first.
const std::vector<std::string>& GetOrder();

/// Where new objects go. There always is one: before the first load it is empty and has no name.
Scene& GetActive();
void SetActive(Scene& scene);
/// Holds the objects that outlive loads.
Scene& GetPersistent();
Ref<Scene> FindLoaded(std::string_view name);
/// In the order of loading, without the persistent one.
std::vector<Ref<Scene>> GetLoaded();
/// The roots of the persistent scene and then of each loaded one.
std::vector<Ref<SceneObject>> GetAllRoots();

/// The first object anywhere whose path ends with these names, or the `nth` of them counting from 1, in the order of
/// the roots and then depth first. A leading "/" ties it to a root. Slow.
Ref<SceneObject> FindObject(std::string_view path, Include include = Include::ActiveOnly, int nth = 1);

/// Every such component in any scene. Slow.
template <class T>
std::vector<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
  std::vector<Ref<T>> all;
  for (const Ref<SceneObject>& root : GetAllRoots()) {
    if (include == Include::ActiveOnly && !root->IsActiveSelf()) continue;
    for (const Ref<T>& found : root->GetComponentsInChildren<T>(include)) all.push_back(found);
  }
  return all;
}

template <class T>
Ref<T> FindFirst(Include include = Include::ActiveOnly) {
  const std::vector<Ref<T>> all = FindAll<T>(include);
  return all.empty() ? nullptr : all.front();
}

}  // namespace Scenes

}  // namespace engine
