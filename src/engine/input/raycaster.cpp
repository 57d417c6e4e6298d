/*
 * Keeps the enabled raycasters in the order of enabling and decides which of two hits is in front.
 */
#include "engine/input/raycaster.h"

#include <tuple>

namespace engine {
namespace {

PerRun<std::vector<Ref<Raycaster>>> enabledRaycasters;

auto Rank(const RaycastHit& hit) {
  // The first member that differs decides. Distance and index are negated because lower is in
  // front: -2 beats -5.
  return std::tuple(hit.isOverlay, hit.sortingLayer, hit.sortingOrder, hit.depth, -hit.distance, -int64_t{hit.index});
}

}  // namespace

bool RaycastHit::IsInFrontOf(const RaycastHit& other) const { return Rank(*this) > Rank(other); }

REGISTER_COMPONENT(Raycaster, Component);

const std::vector<Ref<Raycaster>>& Raycaster::GetEnabled() { return *enabledRaycasters; }

void Raycaster::OnActivate() { enabledRaycasters.push_back(this); }

void Raycaster::OnDeactivate() { std::erase(*enabledRaycasters, this); }

}  // namespace engine
