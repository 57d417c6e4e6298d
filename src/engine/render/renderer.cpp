/*
 * Decides whether a camera sees a renderer, and wraps the subclass's OnDraw in a scope of its own.
 */
#include "engine/render/renderer.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_file.h"

namespace engine {

REGISTER_COMPONENT(Renderer, Sortable, _color, _material, _maskInteraction, _embedded, SetColor);

namespace {

const Shorthand kOrder("order", "Renderer", "_sortingOrder");
const Shorthand kColor("color", "Renderer", "_color");
const Shorthand kMaterial("material", "Renderer", "_material");

}  // namespace

bool Renderer::IsSeenBy(const Camera& camera) const {
  return camera.GetCullingMask().Contains(GetObject().GetLayer()) && camera.GetViewBounds().Intersects(GetBounds());
}

void Renderer::Draw(DrawList& list) {
  const DrawScope outer = list.GetScope();
  // Starts from the outer scope, so its alpha and the rest carry over. The outer one is set again
  // at the end, so that this origin and mask do not reach the next renderer.
  DrawScope scope = outer;
  scope.origin = GetObject().GetPosition();
  if (_maskInteraction != MaskInteraction::None) {
    const bool inside = _maskInteraction == MaskInteraction::VisibleInsideMask;
    // Passes only where the stencil equals the mask's number, or only where it differs, and leaves
    // the stencil unchanged.
    scope.stencil = {Stencil::kSpriteMask, inside ? Stencil::Compare::Equal : Stencil::Compare::NotEqual};
  }
  list.SetScope(scope);
  Guarded(this, [&] { OnDraw(list); });
  list.SetScope(outer);
}

Paint Renderer::GetPaint() const { return {_color, _material.Find()}; }

}  // namespace engine
