/*
 * Keeps the loaded scenes and carries out loads and unloads from a queue. `Scenes::Load` and
 * `Scenes::Unload` append a request, and `RunSceneRequests` later takes the requests in order,
 * runs `LoadNow` or `UnloadNow` and calls the callbacks. A `SceneOperation` holds just the id of
 * its request, so destroying the request is what makes the operation done. A single load replaces
 * every loaded scene except the persistent one and marks unused content for release in the start
 * phase.
 */
#include "engine/scene/scene.h"

#include <deque>

#include "engine/core/collections.h"
#include "engine/scene/app.h"
#include "engine/scene/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/unused_content.h"

namespace engine {

using detail::Lifecycle;

namespace {

constexpr std::string_view kOrderFile = "scene-order.json";

struct Request : Object {
  std::string sceneName;
  /// None for an unload.
  std::optional<LoadMode> mode;
  std::vector<Callback<>> onDone;
};

struct State {
  std::vector<std::unique_ptr<Scene>> loaded;
  std::unique_ptr<Scene> persistent;
  // Points into `loaded`. While it is empty, `GetActive` adds a nameless scene to fill it.
  Ref<Scene> active;
  std::deque<std::unique_ptr<Request>> requests;
  // Unset until `GetOrder` first needs it. Without the file it becomes an empty list, so the file
  // is not looked for again.
  std::optional<std::vector<std::string>> order;
  /// A scene has replaced the others since the last release.
  bool isReleaseDue = false;
};

PerRun<State> state;

/// What only the scenes that were left used goes once the new scene has started, so that what it asks for as it
/// starts stays too; a second visit reads the rest again.
const PhaseStep kReleaseUnusedContent(
    Phase::Start,
    [] {
      // The flag is cleared as it is read, so one single load leads to one release.
      if (std::exchange(state.isReleaseDue, false)) detail::ReleaseUnusedContent();
    },
    1);

Scene& AddScene(std::string name) {
  const int index = name.empty() ? -1 : IndexOf(Scenes::GetOrder(), name);
  // The scenes are held by pointer, so this reference stays good when the vector grows.
  return *state.loaded.emplace_back(std::make_unique<Scene>(std::move(name), index));
}

SceneOperation Ask(std::string_view sceneName, std::optional<LoadMode> mode) {
  Request& request = *state.requests.emplace_back(std::make_unique<Request>());
  request.sceneName = sceneName;
  request.mode = mode;
  return SceneOperation(request.GetId());
}

// Hands ownership to the caller, so the scene can still be passed to `OnUnloaded` after it has
// left the list. The scene must be in `loaded`.
std::unique_ptr<Scene> TakeOut(Scene& scene) {
  const auto place = std::ranges::find(state.loaded, &scene, &std::unique_ptr<Scene>::get);
  std::unique_ptr<Scene> taken = std::move(*place);
  state.loaded.erase(place);
  return taken;
}

/// The active one goes last, since it takes whatever the teardown of the others creates.
std::vector<Ref<Scene>> GetTeardownOrder() {
  // Asked first because it may add a scene, which the list below must include.
  const Ref<Scene> active = Scenes::GetActive();
  std::vector<Ref<Scene>> scenes = Scenes::GetLoaded();
  // Stable, so the others keep their loading order: A, B, C with B active becomes A, C, B.
  std::ranges::stable_partition(scenes, [&](const Ref<Scene>& scene) { return scene != active; });
  return scenes;
}

void LoadNow(const std::string& name, LoadMode mode) {
  if (mode == LoadMode::Single) detail::BeginSceneContent();
  std::unique_ptr<SceneObject> roots;
  try {
    // Read before anything is torn down, so a broken file leaves the loaded scenes as they were.
    // The request still counts as done.
    roots = ReadSceneFile(name);
  } catch (const std::exception& error) {
    return Log::Error("The scene {} cannot be loaded: {}", name, error.what());
  }

  std::vector<std::unique_ptr<Scene>> old;
  if (mode == LoadMode::Single) {
    Lifecycle::DestroyAllIn(GetTeardownOrder());
    // Empties `loaded` while `old` keeps the scenes themselves alive for the `OnUnloaded` calls
    // below.
    old.swap(state.loaded);
    state.isReleaseDue = true;
  }
  Scene& scene = AddScene(name);
  // Set before any handler runs and before the scene is populated, so that objects created
  // meanwhile go into the new scene. The event for it waits until the scene has its objects.
  if (mode == LoadMode::Single) state.active = scene;
  for (const auto& unloaded : old) {
    // The nameless scene that `GetActive` makes is not announced.
    if (!unloaded->GetName().empty()) Scenes::OnUnloaded(*unloaded);
  }
  Lifecycle::Populate(scene, std::move(roots));
  if (mode == LoadMode::Single) Scenes::OnActiveChanged(scene);
  Scenes::OnLoaded(scene, mode);
}

void UnloadNow(std::string_view name) {
  const Ref<Scene> scene = Scenes::FindLoaded(name);
  if (!scene) return;
  // One scene has to remain, which is also why `front()` below has something to return.
  if (state.loaded.size() == 1) return Log::Error("The scene {} cannot be unloaded: it is the only one", name);
  Lifecycle::DestroyAllIn({scene});
  const std::unique_ptr<Scene> unloaded = TakeOut(*scene);
  // The scene has already left the list, so `front()` is another one, the earliest still loaded.
  if (state.active == scene) Scenes::SetActive(*state.loaded.front());
  Scenes::OnUnloaded(*unloaded);
}

// Compares the last name and then climbs one parent for each name before it. For "/a/b" the object
// must be named b and its parent a; at "/a" the slash is at 0, so a must have no parent.
bool PathEndsWith(const SceneObject& object, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (path.substr(slash + 1) != object.GetName()) return false;
  if (slash == path.npos) return true;
  const Ref<SceneObject> parent = object.GetParent();
  return slash == 0 ? !parent : parent && PathEndsWith(*parent, path.substr(0, slash));
}

}  // namespace

void SceneOperation::Then(Callback<> onDone) const {
  auto* request = static_cast<Request*>(detail::FindObject(_request));
  request ? request->onDone.push_back(std::move(onDone)) : onDone();
}

SceneOperation Scenes::Load(std::string_view name, LoadMode mode) {
  if (Exists(name)) return Ask(name, mode);
  Log::Error("There is no scene named \"{}\"", name);
  return {};
}

SceneOperation Scenes::Load(int index, LoadMode mode) {
  if (IsValidIndex(GetOrder(), index)) return Load(GetOrder()[index], mode);
  Log::Error("There is no scene with the index {}", index);
  return {};
}

// The name is looked up when the request runs, so an unload can follow a load of the same scene
// queued before it. A scene that is not loaded by then is skipped without a log entry.
SceneOperation Scenes::Unload(std::string_view name) { return Ask(name, std::nullopt); }

bool Scenes::Exists(std::string_view name) { return Content::Exists(fmt::format("scenes/{}.json", name)); }

const std::vector<std::string>& Scenes::GetOrder() {
  if (!state.order) {
    state.order.emplace();
    if (Content::Exists(kOrderFile)) Content::ReadDocument(kOrderFile).GetRoot().ReadInto(*state.order);
  }
  return *state.order;
}

Scene& Scenes::GetActive() {
  if (!state.active) state.active = AddScene("");
  return *state.active;
}

void Scenes::SetActive(Scene& scene) {
  // Making the active scene active again raises no event.
  if (std::exchange(state.active, scene) != &scene) OnActiveChanged(scene);
}

Scene& Scenes::GetPersistent() {
  if (!state.persistent) state.persistent = std::make_unique<Scene>("Persistent", -1);
  return *state.persistent;
}

Ref<Scene> Scenes::FindLoaded(std::string_view name) {
  // If a scene was loaded more than once, this finds the earliest.
  const auto found = std::ranges::find(state.loaded, name, &Scene::GetName);
  return found == state.loaded.end() ? nullptr : found->get();
}

std::vector<Ref<Scene>> Scenes::GetLoaded() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : state.loaded) scenes.emplace_back(*scene);
  return scenes;
}

std::vector<Ref<SceneObject>> Scenes::GetAllRoots() {
  std::vector<Ref<SceneObject>> roots = GetPersistent().GetRoots();
  for (const auto& scene : state.loaded)
    roots.insert(roots.end(), scene->ViewRoots().begin(), scene->ViewRoots().end());
  return roots;
}

Ref<SceneObject> Scenes::FindObject(std::string_view path, Include include, int nth) {
  int count = 0;
  for (const Ref<SceneObject>& root : GetAllRoots()) {
    for (const Ref<SceneObject>& object : root->GetSelfAndDescendants()) {
      // The count goes up last, so it covers just the objects that pass both other tests. An `nth`
      // below 1 matches none.
      if ((include == Include::Inactive || object->IsActiveInHierarchy()) && PathEndsWith(*object, path) &&
          ++count == nth) {
        return object;
      }
    }
  }
  return nullptr;
}

void detail::RunSceneRequests() {
  // What these ask for in turn waits for the next frame.
  for (size_t count = state.requests.size(); count > 0; --count) {
    // Taken out of the queue before it runs, since handlers may append requests meanwhile.
    std::unique_ptr<Request> request = std::move(state.requests.front());
    state.requests.pop_front();
    request->mode ? LoadNow(request->sceneName, *request->mode) : UnloadNow(request->sceneName);
    // The callbacks are moved out so that the request can be destroyed before they run. Inside a
    // callback `IsDone` is then already true, and a further `Then` calls back at once.
    const std::vector<Callback<>> callbacks = std::move(request->onDone);
    request.reset();
    for (const Callback<>& onDone : callbacks) onDone();
  }
}

void detail::DestroyAllScenes() {
  std::vector<Ref<Scene>> scenes = GetTeardownOrder();
  // The persistent scene goes last, after the loaded ones.
  scenes.emplace_back(Scenes::GetPersistent());
  Lifecycle::DestroyAllIn(scenes);
}

}  // namespace engine
