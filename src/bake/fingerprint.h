#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace bake {

/// A running hash of everything that a job's output depends on.
class Fingerprint {
 public:
  Fingerprint() = default;
  explicit Fingerprint(std::string_view bytes) { Add(bytes); }

  Fingerprint& Add(std::string_view bytes);

  template <class T>
    requires std::is_arithmetic_v<T>
  Fingerprint& Add(T number) {
    return Add(std::string_view(reinterpret_cast<const char*>(&number), sizeof number));
  }

  uint64_t Value() const { return _value; }

 private:
  uint64_t _value = 0;
};

}  // namespace bake
