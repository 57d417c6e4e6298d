/*
 * Keeps the provided backends alive and lets them go in reverse order, so one can still use those
 * provided before it.
 */
#include "engine/core/services.h"

#include <stdexcept>
#include <vector>

#include "engine/core/strings.h"

namespace engine::Services::detail {

namespace {

struct Kept {
  std::shared_ptr<void> service;
  void (*forget)();
};

std::vector<Kept> kept;

}  // namespace

void Keep(std::shared_ptr<void> service, void (*forget)()) { kept.push_back({std::move(service), forget}); }

void DestroyAll() {
  while (!kept.empty()) {
    const Kept last = std::move(kept.back());
    kept.pop_back();
    // Lookups give null before `last` releases its hold at the end of the turn.
    last.forget();
  }
}

void ThrowMissing(const std::type_info& type) { throw std::logic_error("this app has no " + ClassName(type)); }

}  // namespace engine::Services::detail
