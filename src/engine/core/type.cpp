/*
 * Keeps the registry of reflected classes and answers questions about them by walking from a class
 * up its chain of bases. Each Type enters itself on construction, which for REGISTER_TYPE happens
 * during static initialization. Lookups by name then lead to a Type, which creates objects and
 * reads or copies their settings through the function pointers in its description.
 */
#include "engine/core/type.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// A local static is built on first use, so types in other source files can register whatever the
// order of static initialization. The keys are views, so the names must live as long as the
// registry.
std::map<std::string_view, const Type*>& GetRegistry() {
  static std::map<std::string_view, const Type*> registry;
  return registry;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name) {
  const auto found = std::ranges::find(members, name, &Member::name);
  return found == members.end() ? nullptr : &*found;
}

}  // namespace

const Type& Reflected::StaticType() {
  static const Type type({.name = "Reflected"});
  return type;
}

// The registry keeps this address, so a Type must stay where it was built. A second class with the
// same name throws.
Type::Type(Description description) : _description(std::move(description)) {
  if (!GetRegistry().emplace(GetName(), this).second) {
    throw std::logic_error(fmt::format("two classes are registered as {}", GetName()));
  }
}

const Type* Type::Find(std::string_view name) {
  const auto found = GetRegistry().find(name);
  return found == GetRegistry().end() ? nullptr : found->second;
}

std::vector<const Type*> Type::GetAll() {
  std::vector<const Type*> all;
  for (const auto& [name, type] : GetRegistry()) all.push_back(type);
  return all;
}

bool Type::IsA(const Type& other) const { return this == &other || (GetBase() && GetBase()->IsA(other)); }

std::unique_ptr<Reflected> Type::Create() const {
  if (IsAbstract()) throw std::logic_error(fmt::format("{} is abstract", GetName()));
  return _description.create();
}

// The class's own settings come first, so one of the same name in a base is hidden.
const Type::Setting* Type::FindSetting(std::string_view name) const {
  const Setting* own = FindNamed(_description.settings, name);
  return own || !GetBase() ? own : GetBase()->FindSetting(name);
}

const Type::Method* Type::FindMethod(std::string_view name) const {
  const Method* own = FindNamed(_description.methods, name);
  return own || !GetBase() ? own : GetBase()->FindMethod(name);
}

void Type::ReadSetting(Reflected& object, std::string_view name, const DataReader& value) const {
  const Setting* setting = FindSetting(name);
  // The line after this uses the pointer, so it relies on Fail not returning.
  if (!setting) value.Fail(fmt::format("{} has no such setting", GetName()));
  setting->read(object, value);
}

void Type::CopySettings(const Reflected& from, Reflected& to, const CloneMap& map) const {
  // Bases are copied first, the class's own settings last. Both objects must be of this class or
  // derive from it, since the copy functions cast without a check.
  if (const Type* base = GetBase()) base->CopySettings(from, to, map);
  for (const Setting& setting : _description.settings) setting.copy(from, to, map);
}

}  // namespace engine
