/*
 * Turns the colliders under a pointer into hits: it picks a camera, takes the pointer's position
 * into the world, asks `Collider` for matches and gives each hit the values that rank it.
 */
#include "engine/input/collider_raycaster.h"

#include "engine/input/collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

REGISTER_COMPONENT(ColliderRaycaster, Raycaster, _eventMask, _maxHits);

void ColliderRaycaster::Raycast(const PointerEvent& event, std::vector<RaycastHit>& hits) {
  const Ref<Camera> camera = HasComponent<Camera>() ? GetComponent<Camera>() : Camera::GetMain();
  if (!camera) return;
  const Vector2 point = camera->ScreenToWorld(event.position);
  std::vector<Ref<Collider>> colliders = Collider::FindAllAt(point, {_eventMask.bits & camera->GetCullingMask().bits});
  // Cuts in the order of enabling: with a limit of 2 and five colliders, the two enabled first
  // remain, however they are sorted.
  if (_maxHits > 0 && std::ssize(colliders) > _maxHits) colliders.resize(_maxHits);

  for (const Ref<Collider>& collider : colliders) {
    // The index counts on from the hits already in the list, so that among equals the earlier one
    // wins.
    RaycastHit hit{
        .object = collider->GetObject(), .index = static_cast<int>(hits.size()), .worldPosition = {point, 0}};
    hit.distance = hit.object->GetPosition3D().z - camera->GetObject().GetPosition3D().z;
    // Without a renderer both sorting values stay 0.
    if (const Ref<Renderer> renderer = collider->GetComponent<Renderer>()) {
      hit.sortingLayer = static_cast<int>(renderer->GetSortingLayer());
      hit.sortingOrder = renderer->GetSortingOrder();
    }
    hits.push_back(hit);
  }
}

}  // namespace engine
