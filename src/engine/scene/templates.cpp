#include "engine/scene/templates.h"

#include "engine/scene/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_plan.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_file.h"
#include "engine/scene/unused_content.h"

namespace engine {

using detail::Lifecycle;

namespace {

/// Templates may refer to each other in a ring, so one is listed here before its settings are read.
PerRun<OrderedMap<std::string, std::unique_ptr<SceneObject>>> loaded;

/// What keeps a loaded template from being let go of at a scene change.
struct Use {
  /// The scene change after which it was last asked for.
  int lastAskedIn = 0;
  /// Referred to by data that may stay for the run.
  bool isPinned = false;
  /// The templates that its settings refer to, which must stay while it does.
  std::vector<std::string> refersTo;
};

struct Uses {
  std::unordered_map<std::string, Use> byPath;
  /// Counts the scene changes.
  int sceneChange = 0;
  /// The scene change at which templates were last let go of.
  int releasedIn = 0;
  /// The roots that stayed across scenes then.
  std::vector<ObjectId> persistentRoots;
};

PerRun<Uses> uses;

/// What is being read, innermost last: a template's path, or empty for data that is not a template.
std::vector<std::string> beingRead;

struct Reading {
  explicit Reading(std::string what) { beingRead.push_back(std::move(what)); }
  ~Reading() { beingRead.pop_back(); }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
};

void NoteAsked(const std::string& path) {
  Use& use = uses.byPath[path];
  use.lastAskedIn = uses.sceneChange;
  if (beingRead.empty()) return;
  if (beingRead.back().empty()) {
    use.isPinned = true;
  } else if (beingRead.back() != path) {
    AddUnique(uses.byPath[beingRead.back()].refersTo, path);
  }
}

/// Whether something was moved to the persistent scene since the last release, and so may refer to what was asked
/// for meanwhile.
bool HasPersistentSceneGrown() {
  std::vector<ObjectId> roots;
  for (const SceneObject* root : Scenes::GetPersistent().ViewRoots()) roots.push_back(root->GetId());
  const bool hasGrown = std::ranges::any_of(roots, [](ObjectId id) { return !Contains(uses.persistentRoots, id); });
  uses.persistentRoots = std::move(roots);
  return hasGrown;
}

void ReleaseUnusedTemplates() {
  const bool hasPersistentSceneGrown = HasPersistentSceneGrown();
  std::vector<std::string> toKeep;
  for (auto& [path, use] : uses.byPath) {
    // What stays across scenes may have been made from, or refer to, what was asked for while it was made.
    if (hasPersistentSceneGrown && use.lastAskedIn >= uses.releasedIn) use.isPinned = true;
    // The scene before may well come back, as a place does after the map, or a scene after a short one between.
    if (use.isPinned || use.lastAskedIn >= uses.sceneChange - 1) toKeep.push_back(path);
  }
  std::unordered_set<std::string> kept;
  while (!toKeep.empty()) {
    std::string path = std::move(toKeep.back());
    toKeep.pop_back();
    if (!kept.insert(path).second) continue;
    const auto use = uses.byPath.find(path);
    if (use != uses.byPath.end()) toKeep.insert(toKeep.end(), use->second.refersTo.begin(), use->second.refersTo.end());
  }
  std::erase_if(uses.byPath, [&](const auto& entry) { return !kept.contains(entry.first); });
  loaded.RemoveIf([&](const auto& entry) { return !kept.contains(entry.first); });
  uses.releasedIn = uses.sceneChange;
}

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
  NoteAsked(key);
  if (const auto* known = loaded.Find(key)) return **known;

  const size_t countBefore = loaded.size();
  try {
    const Reading reading(key);
    detail::ReadTemplateFile(path, [&](std::unique_ptr<SceneObject> root) { loaded.Add(key, std::move(root)); });
  } catch (...) {
    // Those that were read on its behalf may point into it, so they go with it.
    while (loaded.size() > countBefore) {
      const std::string last = std::prev(loaded.end())->first;
      loaded.Remove(last);
      uses.byPath.erase(last);
    }
    uses.byPath.erase(key);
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

void detail::BeginSceneContent() {
  ++uses.sceneChange;
  MarkBaseDocumentsUnread();
}

void detail::ReleaseUnusedContent() {
  ReleaseUnusedTemplates();
  ReleaseUnreadBaseDocuments();
  ReleaseUnusedAssets();
}

detail::ReadingData::ReadingData() { beingRead.emplace_back(); }

detail::ReadingData::~ReadingData() { beingRead.pop_back(); }

}  // namespace engine
