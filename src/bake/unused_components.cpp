/*
 * Works out which component classes neither content nor code uses, by collecting the used ones and
 * listing the rest. Types come from the objects in templates and scene files, and from a plain
 * text search of the C++ sources for calls that add a component. Both feed one set, in which a
 * type brings its base classes along, and the registered types are then checked against it.
 */
#include "bake/unused_components.h"

#include <cctype>

#include "bake/files.h"
#include "engine/engine.h"
#include "engine/scene/content.h"
#include "engine/scene/scene_file.h"

namespace bake {

using namespace engine;

namespace {

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

/// The text without its comments, so that a class named in a comment does not count as added.
std::string WithoutComments(std::string_view code) {
  std::string text;
  text.reserve(code.size());
  // Each branch leaves `i` on the last character it consumed, as the loop then steps on. A line
  // comment keeps its newline, and an unclosed block comment drops the rest of the text.
  for (size_t i = 0; i < code.size(); ++i) {
    if (code.substr(i, 2) == "//") {
      i = std::min(code.find('\n', i), code.size()) - 1;
    } else if (code.substr(i, 2) == "/*") {
      const size_t close = code.find("*/", i + 2);
      i = close == std::string_view::npos ? code.size() : close + 1;
      // A space stands in for the comment, so that the words on either side do not join into one.
      text += ' ';
    } else {
      text += code[i];
    }
  }
  return text;
}

/// Adds the classes that `AddComponent<T>` and `GetOrAddComponent<T>` name in the code, by their names without
/// namespaces.
void ListAddedInCode(std::string_view code, std::set<std::string, std::less<>>& names) {
  static constexpr std::string_view kCall = "AddComponent";
  for (size_t at = code.find(kCall); at != std::string_view::npos; at = code.find(kCall, at + 1)) {
    // `GetOrAddComponent` counts, but another longer name such as `TryAddComponent` does not.
    if (at > 0 && IsWordChar(code[at - 1]) && !code.substr(0, at).ends_with("GetOr")) continue;
    size_t i = at + kCall.size();
    const auto skipSpace = [&] {
      while (i < code.size() && std::isspace(static_cast<unsigned char>(code[i]))) ++i;
    };
    skipSpace();
    if (i >= code.size() || code[i] != '<') continue;
    ++i;
    std::string_view name;
    // Keeps only the last part of a qualified name: `engine::ui::Button` passes `engine` and `ui`
    // and leaves `Button`. A leading `::` gives an empty first part, which is passed too.
    while (true) {
      skipSpace();
      const size_t begin = i;
      while (i < code.size() && IsWordChar(code[i])) ++i;
      name = code.substr(begin, i - begin);
      if (code.substr(i, 2) != "::") break;
      i += 2;
    }
    skipSpace();
    // A name followed by anything but `>`, such as `Box<int>`, is not taken.
    if (!name.empty() && i < code.size() && code[i] == '>') names.emplace(name);
  }
}

std::set<std::string, std::less<>> ListAddedInCode(const std::filesystem::path& sources) {
  std::set<std::string, std::less<>> names;
  if (sources.empty()) return names;
  for (const std::string& file : ListFiles(sources)) {
    if (file.ends_with(".cpp") || file.ends_with(".h"))
      ListAddedInCode(WithoutComments(ReadFile(sources / file)), names);
  }
  return names;
}

}  // namespace

std::vector<std::string> FindUnusedComponents(const std::filesystem::path& sources) {
  std::set<const Type*> used;
  const auto noteWithBases = [&](const Type& type) {
    for (const Type* each = &type; each; each = each->GetBase()) used.insert(each);
  };
  const auto note = [&](const SceneObject& root) {
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Include::Inactive)) {
      noteWithBases(component->GetType());
    }
  };
  for (const std::string& path : Templates::List()) note(Templates::Require(path));
  for (const std::string& name : Content::ListNames("scenes", {}, ".json")) note(*ReadSceneFile(name));
  const std::set<std::string, std::less<>> added = ListAddedInCode(sources);
  for (const Type* type : Type::GetAll()) {
    // The search knows only names, so two types that share one both count as used.
    if (added.contains(type->GetName())) noteWithBases(*type);
  }

  std::vector<std::string> unused;
  for (const Type* type : Type::GetAll()) {
    if (type->IsA(Component::StaticType()) && !type->IsAbstract() && !used.contains(type)) {
      unused.emplace_back(type->GetName());
    }
  }
  return unused;
}

}  // namespace bake
