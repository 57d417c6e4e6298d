/*
 * Folds the hash of each piece into the running value, rotating it first so that the order of
 * pieces counts.
 */
#include "bake/fingerprint.h"

#include <bit>
#include <functional>

namespace bake {

Fingerprint& Fingerprint::Add(std::string_view bytes) {
  constexpr uint64_t kOddMixer = 0x9e3779b97f4a7c15;
  _value = (std::rotl(_value, 23) ^ std::hash<std::string_view>()(bytes)) * kOddMixer;
  return *this;
}

}  // namespace bake
