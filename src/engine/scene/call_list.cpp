/*
 * Reads a list of method calls from data and makes them in order. Reading resolves the names and
 * targets at once and fails on a bad entry, so a call later needs only a check of its target.
 * Cloning remaps the references held in the list.
 */
#include "engine/scene/call_list.h"

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace engine {

namespace {

Ref<SceneObject> ReadTargetObject(const DataReader& call) {
  // Without a target the call goes to the path ".", read with the call's own file and resolver.
  if (const auto target = call.Find("target")) return target->As<Ref<SceneObject>>();
  static const DataDocument kSelf = DataDocument::FromText(R"(".")");
  const DataSource source{.file = call.GetSource().file, .resolver = call.GetSource().resolver};
  return DataReader(kSelf.GetRoot().GetJson(), source).As<Ref<SceneObject>>();
}

}  // namespace

void CallList::operator()(const CallArgument& argument) const {
  for (const Call& call : _calls) {
    // An empty constant passes on the caller's argument; one read from "with" replaces it.
    const bool hasConstant = !std::holds_alternative<std::monostate>(call.constant);
    if (call.target)
      Guarded(call.target, [&] { call.method->call(*call.target, hasConstant ? call.constant : argument); });
  }
}

void Codec<CallList>::Read(const DataReader& data, CallList& list) {
  list._calls.clear();
  for (size_t i = 0; i < data.GetSize(); ++i) {
    const DataReader entry = data[i];
    entry.AllowOnly({"target", "call", "with"});

    const DataReader name = entry["call"];
    const std::string_view text = name.AsText();
    const size_t dot = text.find('.');
    // "Door.Open" splits at 4 into "Door" and "Open"; text without a dot gives no type and fails
    // below.
    const Type* type = dot == text.npos ? nullptr : Type::Find(text.substr(0, dot));
    if (!type) name.Fail("expected a registered class and its method, as in \"Door.Open\"");

    CallList::Call& call = list._calls.emplace_back();
    call.method = type->FindMethod(text.substr(dot + 1));
    if (!call.method) name.Fail(fmt::format("{} has no such registered method", type->GetName()));

    const Ref<SceneObject> object = ReadTargetObject(entry);
    // The object itself is the target for its own methods; for another type, its component of that
    // type is.
    if (object)
      call.target =
          type == &SceneObject::StaticType() ? Ref<Reflected>(object) : Ref<Reflected>(object->GetComponent(*type));
    if (!call.target) entry.Fail(fmt::format("the target has no {}", type->GetName()));

    if (const auto constant = entry.Find("with")) {
      if (!call.method->readArgument) constant->Fail("the method takes no argument");
      call.constant = call.method->readArgument(*constant);
    }
  }
}

void Codec<CallList>::Remap(CallList& list, const CloneMap& map) {
  for (CallList::Call& call : list._calls) {
    RemapValue(call.target, map);
    // A constant can refer to an object too, and would otherwise keep its old reference in the
    // clone.
    if (auto* object = std::get_if<Ref<Object>>(&call.constant)) RemapValue(*object, map);
  }
}

}  // namespace engine
