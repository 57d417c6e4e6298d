/*
 * Flattens a canvas hierarchy into nodes in depth-first order, then answers drawing, hit tests and
 * culling by walking that list. Refresh gathers the nodes, copying branches whose version is
 * unchanged from the previous list. The other public methods first resolve each node's context
 * from its parent's, so a group's alpha or a mask's rectangle is current even when nothing was
 * gathered again. A parent stands before its descendants, and both the inheritance and the
 * skipping of whole branches rest on that order.
 */
#include "engine/ui/canvas_tree.h"

#include "engine/render/draw_list.h"
#include "engine/scene/branch_version.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {

template <class T>
T* IfLive(const Ref<T>& component) {
  return component && component->IsActiveAndEnabled() ? component.Get() : nullptr;
}

Rect Intersection(const std::optional<Rect>& outer, const Rect& inner) {
  if (!outer) return inner;
  const Vector2 min = Max(outer->GetMin(), inner.GetMin());
  // Rectangles that do not meet give an empty one, not a negative size: 0 to 10 with 20 to 30
  // gives 20 to 20, which IsOutside then takes as hiding everything.
  return Rect::FromMinMax(min, Max(min, Min(outer->GetMax(), inner.GetMax())));
}

}  // namespace

void CanvasTree::Refresh(const SceneObject& root) {
  const uint64_t version = GetBranchVersion(root);
  if (_version == version) return;
  // The old list must stay readable until Add has finished, as unchanged branches are copied out
  // of it.
  std::swap(_lastNodes, _nodes);
  _nodes.clear();
  _needsCulling = false;
  Add(root, -1, _lastNodes.empty() || _lastNodes[0].object != &root ? -1 : 0);
  _lastNodes.clear();
  _version = version;
}

void CanvasTree::Draw(const Canvas& canvas, DrawList& list) {
  ResolveContexts();
  const DrawScope outer = list.GetScope();
  for (const Node& node : _nodes) {
    if (node.own.drawnBy != &canvas || node.own.alpha <= 0 || (!node.graphic && !node.renderer)) continue;
    // Starts from the outer scope for each node, because the node's own alpha is already the
    // product of all the groups above it.
    DrawScope scope = outer;
    scope.alpha *= node.own.alpha;
    if (node.own.clip) scope.clip = Intersection(outer.clip, *node.own.clip);
    list.SetScope(scope);

    if (Graphic* graphic = node.graphic) {
      Guarded(graphic, [&] {
        if (!IsOutside(*graphic, Intersection(scope.clip, list.GetView()))) graphic->OnDraw(list);
      });
    }
    if (node.renderer && node.renderer->IsEmbedded()) node.renderer->Draw(list);
  }
  list.SetScope(outer);
}

void CanvasTree::Raycast(const UiRaycaster& raycaster, Vector2 worldPoint, std::vector<RaycastHit>& hits) {
  ResolveContexts();
  for (int i = 0; i < std::ssize(_nodes); ++i) {
    const Graphic* graphic = _nodes[i].graphic;
    // Alpha is not looked at here, so a fully faded graphic is still hit.
    const Context& context = _nodes[i].own;
    if (!graphic || !graphic->IsRaycastTarget()) continue;
    if (!context.drawnBy || context.raycaster != &raycaster || !context.blocksRaycasts) continue;
    if (context.clip && !context.clip->Contains(worldPoint)) continue;
    if (!graphic->GetRectTransform().ContainsWorldPoint(worldPoint)) continue;
    hits.push_back({.object = graphic->GetObject(),
                    .isOverlay = context.drawnBy->IsOverlay(),
                    .sortingLayer = static_cast<int>(context.drawnBy->GetSortingLayer()),
                    .sortingOrder = context.drawnBy->GetSortingOrder(),
                    .depth = i,
                    .worldPosition = Vector3(worldPoint, 0)});
  }
}

void CanvasTree::UpdateCulling() {
  if (!_needsCulling) return;
  ResolveContexts();
  _culledChanges.clear();
  for (const Node& node : _nodes) {
    if (!node.graphic) continue;
    const bool isCulled = node.own.clip && IsOutside(*node.graphic, *node.own.clip);
    // The new flag is stored at once, but only graphics whose flag flipped are queued for the
    // notification.
    if (std::exchange(node.graphic->_isCulled, isCulled) != isCulled) _culledChanges.push_back(node.graphic);
  }
  // Only now, as subscribers look at other graphics' flags and may change the hierarchy.
  for (const Ref<Graphic>& graphic : _culledChanges) graphic->OnCulledChanged(graphic->_isCulled);
}

void CanvasTree::Add(const SceneObject& object, int parent, int last) {
  if (!object.IsActiveInHierarchy()) return;
  const int index = static_cast<int>(_nodes.size());
  const uint64_t version = GetBranchVersion(object);
  if (last >= 0 && _lastNodes[last].version == version) {
    // Nothing in this branch has changed since: its nodes serve again where it now stands.
    const int shift = index - last;
    for (int i = last; i < _lastNodes[last].end; ++i) {
      Node& node = _nodes.emplace_back(_lastNodes[i]);
      // Only the branch's top gets a new parent from outside; links within move along. A branch
      // that was at 5 to 8 and now starts at 3 has a shift of -2 and ends at 6.
      node.parent = i == last ? parent : node.parent + shift;
      node.end += shift;
      _needsCulling |= node.mask || (node.graphic && node.graphic->IsCulled());
    }
    return;
  }

  Node node;
  node.parent = parent;
  node.object = &object;
  node.version = version;
  // Kept even when disabled, since ResolveContexts must see a disabled canvas to cut off its
  // branch.
  node.canvas = object.GetComponent<Canvas>().Get();
  node.raycaster = object.GetComponent<UiRaycaster>().Get();
  node.group = IfLive(object.GetComponent<CanvasGroup>());
  node.mask = IfLive(object.GetComponent<RectMask>());
  node.graphic = IfLive(object.GetComponent<Graphic>());
  node.renderer = node.canvas ? nullptr : IfLive(object.GetComponent<Renderer>());
  // A graphic still flagged as culled asks for a pass even when no mask is left, or its flag would
  // never be cleared.
  _needsCulling |= node.mask || (node.graphic && node.graphic->IsCulled());
  _nodes.push_back(node);

  for (int i = 0; i < object.GetChildCount(); ++i) {
    const SceneObject& child = object.GetChild(i);
    int lastChild = -1;
    if (last >= 0) {
      // Steps from sibling to sibling by jumping over each one's descendants. Matching by object
      // lets a reordered child find its old nodes.
      for (int k = last + 1; k < _lastNodes[last].end; k = _lastNodes[k].end) {
        if (_lastNodes[k].object == &child) {
          lastChild = k;
          break;
        }
      }
    }
    Add(child, index, lastChild);
  }
  // Set through the index, as adding the children may have moved the vector's storage. A leaf at
  // index 4 ends at 5.
  _nodes[index].end = static_cast<int>(_nodes.size());
}

void CanvasTree::ResolveContexts() {
  for (Node& node : _nodes) {
    const bool isRoot = node.parent < 0;
    Context context = isRoot ? Context{} : _nodes[node.parent].forChildren;
    // Nothing below a disabled canvas is drawn, not even by nested canvases, as those take over
    // only where drawnBy is still set.
    if (node.canvas && !node.canvas->IsEnabled()) {
      context.drawnBy = nullptr;
    } else if (node.canvas && (isRoot || (context.drawnBy && !node.canvas->IsEmbedded()))) {
      context.drawnBy = node.canvas;
      // A canvas that takes over drops the clip of the masks above it, while alpha and raycast
      // blocking carry on into it.
      context.clip.reset();
    }
    if (node.raycaster) context.raycaster = node.raycaster;
    if (node.group) {
      context.alpha *= node.group->GetAlpha();
      context.blocksRaycasts &= node.group->BlocksRaycasts();
    }
    node.own = context;
    if (node.mask) context.clip = Intersection(context.clip, node.mask->GetWorldClip());
    node.forChildren = context;
  }
}

bool CanvasTree::IsOutside(const Graphic& graphic, const Rect& area) {
  if (area.width <= 0 || area.height <= 0) return true;
  const Bounds local = graphic.GetLocalBounds();
  const Bounds bounds = local.Transformed(graphic.GetObject().GetWorldMatrix());
  return !area.Overlaps(Rect::FromMinMax(bounds.GetMin(), bounds.GetMax()));
}

}  // namespace engine
