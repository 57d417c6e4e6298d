/*
 * Builds the plan of an object by laying descriptions over one another, so that what comes later
 * overrides what came before. `ObjectPlan::Overlay` leads: it takes the template under "from",
 * then the components, then the other members, and it is called again for each nested template and
 * child. Settings are collected as readers together with their depth in the file, not as finished
 * values. The documents they read from stay in `baseDocuments`, which the two functions at the end
 * thin out as scenes change.
 */
#include "engine/scene/object_plan.h"

#include "engine/core/per_run.h"
#include "engine/scene/component.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"

namespace engine::detail {

namespace {

/// The templates that others build on. Plans point into these documents.
struct BaseDocument {
  DataDocument document;
  /// Since the last scene change, and in the scene before.
  bool isRead = true;
  bool wasRead = false;
};
// An unordered map does not move its elements when it grows, so a document stays in place while
// nested templates add theirs.
PerRun<std::unordered_map<std::string, BaseDocument>> baseDocuments;
// The chain of templates now being laid, outermost first. With "A" on "B" on "A" it holds A and B
// when A turns up again, and that is reported instead of recursing without end.
std::vector<std::string> basesBeingRead;

void OverlayBase(ObjectPlan& plan, const DataReader& from) {
  const std::string& path = from.AsText();
  if (Contains(basesBeingRead, path)) from.Fail(fmt::format("the template \"{}\" builds on itself", path));
  auto base = baseDocuments.find(path);
  if (base == baseDocuments.end()) {
    if (!Content::Exists(TemplateFileOf(path))) from.Fail(fmt::format("there is no template \"{}\"", path));
    base = baseDocuments.emplace(path, BaseDocument{Content::ReadDocument(TemplateFileOf(path))}).first;
  }
  // Set for a document that was already there too, so that a template kept from an earlier scene
  // counts as read by this one.
  base->second.isRead = true;

  // The destructor takes the path off the chain even when the overlay throws, so that a failed
  // template does not look like a cycle the next time.
  struct Reading {
    explicit Reading(const std::string& base) { basesBeingRead.push_back(base); }
    ~Reading() { basesBeingRead.pop_back(); }
  } const reading(path);
  // Drops all that was planned so far. A child entry with its own "from" therefore starts afresh
  // from that template, not from the child it overrides.
  plan = {};
  // The depth starts again at 0, as the template is the root of its own file. Nested templates may
  // add to the map and so invalidate `base`, which must not be used after this call.
  plan.Overlay(base->second.document.GetRoot());
  // "UI/Button" gives "Button". Without a slash, `rfind` gives `npos`, which plus 1 wraps to 0, so
  // the whole path is the name.
  plan.name = path.substr(path.rfind('/') + 1);
  // The id in a template is not passed on to what builds on it. The description can still set its
  // own, as its members are laid later.
  plan.id.clear();
  // Set after the overlay, because a template that itself builds on another has left that one's
  // path here.
  plan.templatePath = path;
}

// Cuts the key at "#", so "Light#2" looks up "Light". A key without "#" is looked up whole.
const Type& ReadComponentType(std::string_view key, const DataReader& place) {
  const Type* type = Type::Find(key.substr(0, key.find('#')));
  if (!type || !type->IsA(Component::StaticType())) place.Fail("unknown component");
  return *type;
}

// Null settings remove the component, "replaces" puts this one in the place of another, and
// otherwise a key not yet planned adds a component at the end.
void OverlayComponent(ObjectPlan& plan, const std::string& key, const DataReader& settings, int depthInFile) {
  const auto replaced = settings.IsObject() ? settings.Find("replaces") : std::nullopt;
  auto component = std::ranges::find(plan.components, replaced ? replaced->AsText() : key, &ComponentPlan::key);
  if (component == plan.components.end()) {
    if (settings.IsNull() || replaced) settings.Fail("the object has no such component to remove or replace");
    component = plan.components.emplace(plan.components.end());
  }
  if (settings.IsNull()) {
    plan.components.erase(component);
    return;
  }

  component->key = key;
  component->type = &ReadComponentType(key, settings);
  if (component->type->IsAbstract()) settings.Fail("this component is abstract");
  // The replaced component keeps its place in the list and those settings that the new class also
  // has. Shorthands stay whatever the class, since they have no name to look up.
  if (replaced) {
    std::erase_if(component->settings, [&](const PlannedSetting& inherited) {
      return !inherited.shorthand && !component->type->FindSetting(inherited.name);
    });
  }
  settings.ForEachMember([&](const std::string& name, const DataReader& value) {
    if (name == "replaces") return;
    // What is overridden whole is never read, so it may point at something that has since been removed.
    if (!value.IsObject())
      std::erase_if(component->settings, [&](const PlannedSetting& old) { return old.name == name; });
    // A value that is an object is added behind the earlier ones of its name, so {"x": 1} and a
    // later {"y": 2} both remain, in that order.
    component->settings.push_back({name, nullptr, value, depthInFile});
  });
}

void OverlayShorthand(ObjectPlan& plan, const std::string& key, const DataReader& value, int depthInFile) {
  const Shorthand* shorthand = Shorthand::Find(key);
  if (!shorthand) value.Fail("unknown member");
  const Type& type = ReadComponentType(shorthand->GetComponentName(), value);
  // The first component of the class or of one derived from it takes the value, so a shorthand for
  // a base class reaches whichever subclass the object has.
  auto component = std::ranges::find_if(plan.components, [&](const ComponentPlan& c) { return c.type->IsA(type); });
  if (component == plan.components.end()) {
    if (type.IsAbstract()) value.Fail(fmt::format("the object has no {}", type.GetName()));
    component = plan.components.insert(plan.components.end(), {std::string(type.GetName()), &type, {}});
  }
  component->settings.push_back({"", shorthand, value, depthInFile});
}

/// Such a shorthand cannot add its component, so it waits for those that can, wherever they stand in the object.
bool IsShorthandOfAbstractClass(const std::string& key, const DataReader& value) {
  const Shorthand* shorthand = Shorthand::Find(key);
  return shorthand && ReadComponentType(shorthand->GetComponentName(), value).IsAbstract();
}

void OverlayChildren(ObjectPlan& plan, const DataReader& list, int depthInFile) {
  // An entry overrides an inherited child of its name once. Any further one of that name is a new child.
  std::vector<bool> isOpenToOverride(plan.children.size(), true);
  for (size_t i = 0; i < list.GetSize(); ++i) {
    const DataReader entry = list[i];
    const std::string name = entry.GetOr<std::string>("name", "");
    // An entry with "from" may go without a name, since the template's path supplies one.
    if (name.empty() && !entry.Find("from")) entry.Fail("\"name\" is missing");

    size_t index = 0;
    while (index < plan.children.size() && !(isOpenToOverride[index] && plan.children[index].name == name)) ++index;
    if (entry.GetOr("remove", false)) {
      if (index == plan.children.size()) entry.Fail("there is no such child to remove");
      plan.children.erase(plan.children.begin() + index);
      // Both lists must shrink together, as they share their indices.
      isOpenToOverride.erase(isOpenToOverride.begin() + index);
      continue;
    }
    if (index == plan.children.size()) {
      plan.children.emplace_back();
      isOpenToOverride.push_back(false);
    }
    isOpenToOverride[index] = false;
    // A child lies one level deeper in the same file, and its settings must remember that for
    // paths that start at the root.
    plan.children[index].Overlay(entry, depthInFile + 1);
  }
}

/// False for a member that is not one of the object's own properties.
bool OverlayProperty(ObjectPlan& plan, const std::string& key, const DataReader& value) {
  if (key == "name") {
    value.ReadInto(plan.name);
  } else if (key == "id") {
    value.ReadInto(plan.id);
  } else if (key == "tag") {
    value.ReadInto(plan.tag);
  } else if (key == "layer") {
    value.ReadInto(plan.layer);
  } else if (key == "active") {
    value.ReadInto(plan.isActive);
  } else if (key == "position") {
    value.ReadInto(plan.position);
  } else if (key == "rotation") {
    // A single number turns about z: 90 becomes (0, 0, 90).
    plan.rotation = value.IsNumber() ? Vector3(0, 0, value.As<float>()) : value.As<Vector3>();
  } else if (key == "scale" && value.IsNumber()) {
    // A single number leaves depth alone: 2 becomes (2, 2, 1).
    plan.scale = {value.As<float>(), value.As<float>(), 1};
  } else if (key == "scale") {
    value.ReadInto(plan.scale);
  } else {
    return false;
  }
  return true;
}

}  // namespace

// When this throws, the plan is left partly overlaid and should be discarded.
void ObjectPlan::Overlay(const DataReader& description, int depthInFile) {
  // Must come first, as it resets the plan.
  if (const auto from = description.Find("from")) OverlayBase(*this, *from);
  // Components go before the other members, so that a shorthand finds a component listed beside it
  // and its value comes after that component's own settings.
  if (const auto listed = description.Find("components")) {
    listed->ForEachMember([&](const std::string& key, const DataReader& settings) {
      OverlayComponent(*this, key, settings, depthInFile);
    });
  }
  description.ForEachMember([&](const std::string& key, const DataReader& value) {
    if (key == "from" || key == "components" || IsShorthandOfAbstractClass(key, value)) return;
    if (key == "children") return OverlayChildren(*this, value, depthInFile);
    if (!OverlayProperty(*this, key, value)) OverlayShorthand(*this, key, value, depthInFile);
  });
  description.ForEachMember([&](const std::string& key, const DataReader& value) {
    if (IsShorthandOfAbstractClass(key, value)) OverlayShorthand(*this, key, value, depthInFile);
  });
}

void MarkBaseDocumentsUnread() {
  // Shifts the mark by one scene. A template read in scene 1 has `wasRead` set during scene 2 and
  // survives it. If scene 2 does not read it, the next shift clears both marks.
  for (auto& [path, base] : baseDocuments) base.wasRead = std::exchange(base.isRead, false);
}

// Belongs after the new scene has been planned. Called between the marking and the planning, it
// would judge by the previous scene alone.
void ReleaseUnreadBaseDocuments() {
  std::erase_if(baseDocuments, [](const auto& entry) { return !entry.second.isRead && !entry.second.wasRead; });
}

}  // namespace engine::detail
