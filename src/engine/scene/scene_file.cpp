/*
 * Turns scene files, template files and JSON text into trees of inert objects. `FileLoader` reads
 * a document into an `ObjectPlan`, builds all objects and components from it, and only then reads
 * their settings, because a setting may refer to an object or component anywhere in the tree. Once
 * all settings are read, each component is told its origin, including an id derived from the file
 * and the object's identity in it. Plan and objects are matched by index throughout, so their
 * order must stay the same between the steps.
 */
#include "engine/scene/scene_file.h"

#include <openssl/sha.h>

#include <array>
#include <map>

#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/object_plan.h"

namespace engine {

using detail::ComponentPlan;
using detail::Lifecycle;
using detail::ObjectPlan;
using detail::PlannedSetting;

namespace {

// Built at first use, so shorthands defined as globals in other files can register whatever the
// order of initialization. The keys are views, so their text must outlive the map.
std::map<std::string_view, const Shorthand*>& GetShorthands() {
  static std::map<std::string_view, const Shorthand*> shorthands;
  return shorthands;
}

/// Follows the paths written in the settings of one object.
class PathResolver : public RefResolver {
 public:
  // Without a holder only "@" paths resolve; others throw.
  PathResolver() = default;
  // Climbs from the holder to the object where "/" paths start: a depth of 2 ends at its
  // grandparent.
  PathResolver(SceneObject& holder, int depthInFile) : _holder(&holder), _fileRoot(&holder) {
    for (int i = 0; i < depthInFile; ++i) _fileRoot = _fileRoot->GetParent().Get();
  }

  Object& Resolve(std::string_view path, Accepts accepts, const std::type_info& wanted) const override {
    const size_t hash = path.find('#');
    // "Door#2" asks for the second accepted component on Door, and no "#" means the first. Text
    // that is not a number gives 0, which the countdown below steps past at once, so no component
    // matches.
    int ordinal = hash == path.npos ? 1 : ParseInt(path.substr(hash + 1)).value_or(0);
    SceneObject& object = FindObject(path.substr(0, hash));
    // An object that is itself accepted wins, and the number is then ignored.
    if (accepts(object)) return object;
    for (const auto& component : object.ViewComponents()) {
      if (accepts(*component) && --ordinal == 0) return *component;
    }
    throw DataError(fmt::format("\"{}\" has no {}", path, ClassName(wanted)));
  }

 private:
  SceneObject& FindObject(std::string_view path) const {
    if (path.starts_with('@')) return Templates::Require(path.substr(1));
    Ref<SceneObject> found;
    // A leading "/" starts at the file's root, any other path at the holder. An empty path finds
    // no object and throws.
    if (_holder && !path.empty()) found = path.starts_with('/') ? _fileRoot->Find(path.substr(1)) : _holder->Find(path);
    if (!found) throw DataError(fmt::format("\"{}\" leads to no object", path));
    return *found;
  }

  SceneObject* _holder = nullptr;
  SceneObject* _fileRoot = nullptr;
};

void BuildShape(const ObjectPlan& plan, SceneObject& object) {
  object.SetTag(plan.tag);
  object.SetLayer(plan.layer);
  object.SetActive(plan.isActive);
  object.SetLocalPosition3D(plan.position);
  object.SetLocalRotation3D(plan.rotation);
  object.SetLocalScale3D(plan.scale);
  // Added in the plan's order, because `ReadSettings` and `NotifyAuthored` later pair components
  // and children with the plan by index.
  for (const ComponentPlan& component : plan.components) Lifecycle::AddInertComponent(object, *component.type);
  for (const ObjectPlan& child : plan.children) BuildShape(child, Lifecycle::AddInertChild(object, child.name));
}

void ReadSetting(const PlannedSetting& setting, Component& component) {
  // Depth belongs to the setting, not to the object, so each setting gets a resolver of its own.
  const PathResolver resolver(component.GetObject(), setting.depthInFile);
  // A copy, since the resolver it is given lives only until this call returns.
  DataSource source = setting.value.GetSource();
  source.resolver = &resolver;
  const DataReader value(setting.value.GetJson(), source);
  if (setting.shorthand) return setting.shorthand->Apply(component, value);
  component.GetType().ReadSetting(component, setting.name, value);
}

void ReadSettings(const ObjectPlan& plan, SceneObject& object) {
  for (size_t i = 0; i < plan.components.size(); ++i) {
    for (const PlannedSetting& setting : plan.components[i].settings) ReadSetting(setting, *object.ViewComponents()[i]);
  }
  for (int i = 0; i < Count(plan.children); ++i) ReadSettings(plan.children[i], object.GetChild(i));
}

/// Turns one file into inert objects.
class FileLoader {
 public:
  FileLoader(DataDocument document, std::string name, bool isScene)
      : _document(std::move(document)), _isScene(isScene) {
    _plan.Overlay(_document.GetRoot());
    // Looks in the document rather than the plan, so only a name written in this file's root keeps
    // the given one from being used.
    if (!_document.GetRoot().Find("name")) _plan.name = std::move(name);
    if (isScene && !_plan.components.empty()) _document.GetRoot().Fail("a scene has children, but no components");
  }

  void SetTemplatePath(std::string_view path) { _plan.templatePath = path; }

  // Separate from `FillIn` so that `ReadTemplateFile` can hand over the root in between.
  std::unique_ptr<SceneObject> CreateObjects() {
    auto root = Lifecycle::NewInert(_plan.name);
    BuildShape(_plan, *root);
    return root;
  }

  void FillIn(SceneObject& root) {
    ReadSettings(_plan, root);
    // Runs after the settings of the whole tree are read, so no component is notified while
    // another is still unread.
    NotifyAuthored(_plan, root, GetFile());
  }

 private:
  const std::string& GetFile() const { return _document.GetRoot().GetSource().file; }

  void NotifyAuthored(const ObjectPlan& plan, SceneObject& object, const std::string& identity) {
    const Origin origin{StableId(identity), plan.templatePath, _isScene};
    // Explicit ids leave out the parent, so two objects with the same id clash even in different
    // branches of the file.
    if (!_ids.insert(origin.objectId).second) Fail(object, "another object has the same id");
    try {
      for (size_t i = 0; i < plan.components.size(); ++i)
        Lifecycle::NotifyAuthored(*object.ViewComponents()[i], origin);
    } catch (const std::exception& error) {
      Fail(object, error.what());
    }

    std::map<std::string_view, int> namesakes;
    for (int i = 0; i < Count(plan.children); ++i) {
      const ObjectPlan& child = plan.children[i];
      // Counts all siblings of that name, including those with an explicit id.
      const int ordinal = ++namesakes[child.name];
      // In a file F, two children of the root named Door become "F/Door" and "F/Door#2". A child
      // with the id "x7" becomes "F/x7" at any depth, so its identity survives a rename or a move
      // within the file, while a path-based one changes.
      const std::string own =
          child.id.empty() ? fmt::format("{}/{}", identity, child.name) : fmt::format("{}/{}", GetFile(), child.id);
      NotifyAuthored(child, object.GetChild(i),
                     ordinal > 1 && child.id.empty() ? fmt::format("{}#{}", own, ordinal) : own);
    }
  }

  [[noreturn]] void Fail(const SceneObject& object, std::string_view reason) const {
    throw DataError(fmt::format("{}: {}: {}", GetFile(), object.GetPath(), reason));
  }

  DataDocument _document;
  bool _isScene;
  ObjectPlan _plan;
  std::unordered_set<std::string> _ids;
};

std::unique_ptr<SceneObject> LoadWhole(FileLoader loader) {
  auto root = loader.CreateObjects();
  loader.FillIn(*root);
  return root;
}

}  // namespace

std::unique_ptr<SceneObject> ReadSceneFile(std::string_view name) {
  return LoadWhole({Content::ReadDocument(fmt::format("scenes/{}.json", name)), std::string(name), true});
}

std::unique_ptr<SceneObject> ReadObject(std::string_view json, std::string file) {
  DataDocument document = DataDocument::FromFile(json, std::move(file));
  // Names the root after its base: "props/Crate" gives "Crate", and an object without "from" is
  // called "Object". Copied out before the document is moved into the loader.
  const std::string base = document.GetRoot().GetOr<std::string>("from", "Object");
  return LoadWhole({std::move(document), base.substr(base.rfind('/') + 1), false});
}

std::string detail::TemplateFileOf(std::string_view path) { return fmt::format("templates/{}.json", path); }

void detail::ReadTemplateFile(std::string_view path, const std::function<void(std::unique_ptr<SceneObject>)>& keep) {
  FileLoader loader(Content::ReadDocument(TemplateFileOf(path)), std::string(path.substr(path.rfind('/') + 1)), false);
  loader.SetTemplatePath(path);
  auto owned = loader.CreateObjects();
  SceneObject& root = *owned;
  // Ownership passes on before the settings are read, so the new owner can already offer this
  // template to a setting that refers back to it. `keep` must keep the object alive, as `FillIn`
  // still uses it. If that throws, the owner is left with a partly filled template.
  keep(std::move(owned));
  loader.FillIn(root);
}

std::string StableId(std::string_view text) {
  constexpr size_t kIdBytes = 16;
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  std::string id;
  // Takes the first 16 bytes of the digest as 32 lowercase hex digits. The padding keeps leading
  // zeros, so a byte of 10 is written "0a".
  for (size_t i = 0; i < kIdBytes; ++i) fmt::format_to(std::back_inserter(id), "{:02x}", digest[i]);
  return id;
}

const RefResolver& detail::GetTemplateResolver() {
  // Static because documents keep a pointer to it. It has no holder, so data files can refer to
  // templates by "@" but not to objects by path.
  static const PathResolver resolver;
  return resolver;
}

Shorthand::Shorthand(std::string_view key, std::string_view component, std::string_view setting)
    : _component(component), _setting(setting) {
  // Stores the address of this object, so it must not move or go while lookups can happen. If a
  // key is registered twice, the first one stays.
  GetShorthands().emplace(key, this);
}

Shorthand::Shorthand(std::string_view key, std::string_view component, Reader read)
    : _component(component), _read(read) {
  GetShorthands().emplace(key, this);
}

const Shorthand* Shorthand::Find(std::string_view key) {
  const auto found = GetShorthands().find(key);
  return found == GetShorthands().end() ? nullptr : found->second;
}

void Shorthand::Apply(Component& component, const DataReader& value) const {
  // A reader function, if given, takes the value itself; otherwise the value goes to the one named
  // setting.
  _read ? _read(component, value) : component.GetType().ReadSetting(component, _setting, value);
}

}  // namespace engine
