#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/codecs.h"
#include "engine/core/for_each.h"
#include "engine/core/ref.h"

/// The first line of a component or a data asset.
#define ENGINE_TYPE(Name)                                          \
 public:                                                           \
  static const ::engine::Type& StaticType() { return _type; }      \
  const ::engine::Type& GetType() const override { return _type; } \
                                                                   \
 private:                                                          \
  static void DescribeType(::engine::TypeBuilder<Name>& builder);  \
  static const ::engine::Type _type

/// Its one line in the source file, inside its namespace: the class, its base, and then the members that data may set
/// and the methods (of one argument or none) that data may call. The types of those members must be complete here.
#define REGISTER_TYPE(Name, Base, ...)                                             \
  void Name::DescribeType([[maybe_unused]] ::engine::TypeBuilder<Name>& builder) { \
    using Self [[maybe_unused]] = Name;                                            \
    static_assert(std::is_base_of_v<Base, Name>);                                  \
    ENGINE_FOR_EACH(ENGINE_DESCRIBE_MEMBER, __VA_ARGS__)                           \
  }                                                                                \
  const ::engine::Type Name::_type = ::engine::TypeBuilder<Name>::Build(#Name, &Base::StaticType, &Name::DescribeType)

#define ENGINE_DESCRIBE_MEMBER(member) builder.template Add<&Self::member>(#member);

namespace engine {

class Type;

/// An object whose class is known by name, and whose settings data can fill.
class Reflected : public Object {
 public:
  static const Type& StaticType();
  virtual const Type& GetType() const = 0;
};

/// What data can pass to a method.
using CallArgument = std::variant<std::monostate, bool, int, float, std::string, Vector2, Color, Ref<Object>>;

/// What is known about one registered class. There is one of these for each, so their addresses can be compared.
class Type {
 public:
  struct Setting {
    std::string_view name;
    void (*read)(Reflected& object, const DataReader& data);
    void (*copy)(const Reflected& from, Reflected& to, const CloneMap& map);
  };
  struct Method {
    std::string_view name;
    /// Null when it takes no argument.
    CallArgument (*readArgument)(const DataReader& data);
    void (*call)(Reflected& object, const CallArgument& argument);
  };
  struct Description {
    std::string_view name;
    const Type& (*base)() = nullptr;
    /// Null for an abstract class.
    std::unique_ptr<Reflected> (*create)() = nullptr;
    std::vector<Setting> settings;
    std::vector<Method> methods;
  };

  explicit Type(Description description);
  Type(const Type&) = delete;

  static const Type* Find(std::string_view name);
  /// Sorted by name.
  static std::vector<const Type*> GetAll();

  std::string_view GetName() const { return _description.name; }
  const Type* GetBase() const { return _description.base ? &_description.base() : nullptr; }
  /// True for the class itself too.
  bool IsA(const Type& other) const;
  bool IsAbstract() const { return !_description.create; }
  std::unique_ptr<Reflected> Create() const;

  /// These cover the bases too.
  const Setting* FindSetting(std::string_view name) const;
  const Method* FindMethod(std::string_view name) const;
  void ReadSetting(Reflected& object, std::string_view name, const DataReader& value) const;
  void CopySettings(const Reflected& from, Reflected& to, const CloneMap& map) const;

 private:
  Description _description;
};

namespace detail {

template <class R, class C, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(R (C::*)(Args...));
template <class R, class C, class... Args>
std::tuple<std::decay_t<Args>...> ArgumentsOf(R (C::*)(Args...) const);

/// How a method's parameter travels in a `CallArgument`.
template <class T>
struct Passed {
  static CallArgument Read(const DataReader& data) { return data.As<T>(); }
  static T Get(const CallArgument& argument) { return std::get<T>(argument); }
};
template <NamedEnum E>
struct Passed<E> {
  static CallArgument Read(const DataReader& data) { return static_cast<int>(data.As<E>()); }
  static E Get(const CallArgument& argument) { return static_cast<E>(std::get<int>(argument)); }
};
template <class T>
struct Passed<Ref<T>> {
  static CallArgument Read(const DataReader& data) { return Ref<Object>(data.As<Ref<T>>()); }
  static Ref<T> Get(const CallArgument& argument) { return std::get<Ref<Object>>(argument).As<T>(); }
};

}  // namespace detail

/// Collects the description of a class for `REGISTER_TYPE`.
template <class T>
class TypeBuilder {
 public:
  static Type Build(std::string_view name, const Type& (*base)(), void (*describe)(TypeBuilder&)) {
    TypeBuilder builder;
    builder._description.name = name;
    builder._description.base = base;
    if constexpr (std::is_default_constructible_v<T>) {
      builder._description.create = [] { return std::unique_ptr<Reflected>(new T()); };
    }
    describe(builder);
    return Type(std::move(builder._description));
  }

  template <auto Member>
  void Add(std::string_view name) {
    if constexpr (!std::is_member_function_pointer_v<decltype(Member)>) {
      _description.settings.push_back({name, &Read<Member>, &Copy<Member>});
    } else if constexpr (std::is_invocable_v<decltype(Member), T&>) {
      _description.methods.push_back({name, nullptr, &Call<Member>});
    } else {
      using Parameter = std::tuple_element_t<0, decltype(detail::ArgumentsOf(Member))>;
      _description.methods.push_back({name, &detail::Passed<Parameter>::Read, &CallWith<Member, Parameter>});
    }
  }

 private:
  template <auto Member>
  static void Read(Reflected& object, const DataReader& data) {
    data.ReadInto(static_cast<T&>(object).*Member);
  }
  template <auto Member>
  static void Copy(const Reflected& from, Reflected& to, const CloneMap& map) {
    auto& member = static_cast<T&>(to).*Member;
    member = static_cast<const T&>(from).*Member;
    RemapValue(member, map);
  }
  template <auto Member>
  static void Call(Reflected& object, const CallArgument&) {
    (static_cast<T&>(object).*Member)();
  }
  template <auto Member, class Parameter>
  static void CallWith(Reflected& object, const CallArgument& argument) {
    (static_cast<T&>(object).*Member)(detail::Passed<Parameter>::Get(argument));
  }

  Type::Description _description;
};

}  // namespace engine
