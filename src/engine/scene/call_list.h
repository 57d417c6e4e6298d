#pragma once

#include <vector>

#include "engine/core/type.h"

namespace engine {

/// A setting that binds an event to registered methods:
///
///     "_onClick": [{ "target": "../Door", "call": "Door.SetOpen", "with": true },
///                  { "target": "Glow", "call": "SceneObject.SetActive" }]
///
/// The target is the component's own object unless given. A call without "with" gets the event's argument.
class CallList {
 public:
  /// Skips targets that have died. One call that throws does not stop the next.
  void operator()(const CallArgument& argument = {}) const;
  bool IsEmpty() const { return _calls.empty(); }

 private:
  friend struct Codec<CallList>;

  struct Call {
    Ref<Reflected> target;
    const Type::Method* method = nullptr;
    CallArgument constant;
  };

  std::vector<Call> _calls;
};

template <>
struct Codec<CallList> {
  static void Read(const DataReader& data, CallList& list);
  static void Remap(CallList& list, const CloneMap& map);
};

}  // namespace engine
