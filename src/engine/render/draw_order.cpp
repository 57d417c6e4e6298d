#include "engine/render/draw_order.h"

#include "engine/render/camera.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

/// Greater is nearer.
float DepthOf(const SceneObject& object, bool isInGroup) {
  const Vector2 position = object.GetPosition();
  const float ground = isInGroup ? 0 : DrawOrder::GroundHeight(position.x).value_or(0);
  const float depth = ground - position.y;
  return std::isnan(depth) ? 0 : depth;
}

/// Layer, order, depth, and the sibling indices from the root down.
using Rank = std::tuple<SortingLayer, int, float, std::vector<int>>;

/// The ranks of the groups around an object, from the outside in, and then its own.
std::vector<Rank> RanksOf(const SceneObject& object) {
  std::vector<const SceneObject*> line;
  for (const SceneObject* each = &object; each; each = each->GetParent().Get()) line.insert(line.begin(), each);

  std::vector<Rank> ranks;
  std::vector<int> place;
  for (const SceneObject* each : line) {
    place.push_back(each->GetSiblingIndex());
    Ref<Sortable> sortable = each->GetComponent<SortingGroup>();
    if (!sortable || !sortable->IsEnabled()) {
      if (each != &object) continue;
      sortable = each->GetComponent<Renderer>();
    }
    ranks.emplace_back(sortable ? sortable->GetSortingLayer() : SortingLayer::Default,
                       sortable ? sortable->GetSortingOrder() : 0, DepthOf(*each, !ranks.empty()), place);
  }
  return ranks;
}

/// An insertion sort, which costs little when few are out of place; where it would shift too much, a full sort
/// finishes. The keys are all different, so the outcome is the same either way.
template <class Keys>
void SortNearlySorted(Keys& keys) {
  size_t budget = 4 * keys.size();
  for (size_t i = 1; i < keys.size(); ++i) {
    if (!(keys[i] < keys[i - 1])) continue;
    const auto key = keys[i];
    size_t j = i;
    for (; j > 0 && key < keys[j - 1]; --j) {
      if (budget-- == 0) {
        keys[j] = key;
        std::sort(keys.begin(), keys.end());
        return;
      }
      keys[j] = keys[j - 1];
    }
    keys[j] = key;
  }
}

}  // namespace

bool DrawOrder::IsInFront(const SceneObject& object, const SceneObject& other) {
  return RanksOf(object) > RanksOf(other);
}

void DrawOrder::BeginViews(bool isRightAfterVisibility) {
  _isInViews = true;
  const bool isKept = std::exchange(_isVisibilityMeasureKept, false) && isRightAfterVisibility &&
                      _structureVersion == SceneObject::GetStructureVersion();
  _measure = isKept ? _visibilityMeasure : ++_measureSerial;
}

void DrawOrder::EndViews() {
  _isInViews = false;
  _measure = 0;
}

void DrawOrder::Measure(Node& node) const {
  if (_measure != 0 && node.measuredIn == _measure) return;
  const Renderer& renderer = *node.renderer;
  node.isDrawn = renderer.IsEnabled() && !renderer.IsEmbedded();
  if (renderer.IsOverlay()) {
    node.cull = Cull::Overlay;
  } else if (renderer.IsSeenByBounds()) {
    node.cull = Cull::ByBounds;
    node.layer = renderer.GetObject().GetLayer();
    node.bounds = renderer.GetBounds();
  } else {
    node.cull = Cull::ByRenderer;
  }
  node.measuredIn = _measure;
}

bool DrawOrder::IsDrawnBy(Node& node, const Camera* camera, const Bounds& view) {
  // The bounds of a renderer that is not drawn are not read for the views.
  const bool isRead = _measure != 0 && node.measuredIn == _measure;
  if (!isRead && (!node.renderer->IsEnabled() || node.renderer->IsEmbedded())) return false;
  Measure(node);
  if (!node.isDrawn) return false;
  switch (node.cull) {
    case Cull::Overlay: return !camera;
    case Cull::ByBounds: return camera && camera->GetCullingMask().Contains(node.layer) && view.Intersects(node.bounds);
    case Cull::ByRenderer: return camera && node.renderer->IsSeenBy(*camera);
  }
  return false;
}

std::span<Renderer* const> DrawOrder::Collect(const Camera* camera) {
  Refresh();
  _sorted.clear();
  const Bounds view = camera ? camera->GetViewBounds() : Bounds{};
  if (_measure != 0) return CollectFromOrder(camera, view);
  _keys.clear();
  for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
    Node& node = _nodes[i];
    node.firstMember = -1;
    if (!node.renderer || !IsDrawnBy(node, camera, view)) continue;
    node.isMask ? _sorted.push_back(node.renderer) : AddKey(i);
  }
  std::sort(_keys.begin(), _keys.end());
  for (int i = static_cast<int>(_keys.size()) - 1; i >= 0; --i) _nodes[_keys[i].group].firstMember = i;
  // The order of the views is kept in the same list, and is no more.
  _orderMeasure = 0;
  _orderVersion = ~uint64_t{0};
  _order.clear();
  if (!_keys.empty()) Emit(kRoot, _order);
  for (const int node : _order) _sorted.push_back(_nodes[node].renderer);
  return _sorted;
}

std::span<Renderer* const> DrawOrder::CollectFromOrder(const Camera* camera, const Bounds& view) {
  if (_orderMeasure != _measure || _orderVersion != _structureVersion) SortDrawn();
  for (const int i : _order) {
    if (IsDrawnBy(_nodes[i], camera, view)) _sorted.push_back(_nodes[i].renderer);
  }
  return _sorted;
}

void DrawOrder::SortDrawn() {
  // With the same structure and the same renderers drawn, the keys of the last sorting are read again in their order:
  // few have moved past another since, and sorting what is nearly in order costs little.
  bool isSameSet = _orderVersion == _structureVersion;
  _orderMeasure = _measure;
  _orderVersion = _structureVersion;
  for (Node& node : _nodes) {
    node.firstMember = -1;
    if (!node.renderer) continue;
    // As in a view, a renderer that is not drawn has its bounds left unread.
    const bool isRead = node.measuredIn == _measure;
    bool isDrawn = false;
    if (isRead || (node.renderer->IsEnabled() && !node.renderer->IsEmbedded())) {
      Measure(node);
      isDrawn = node.isDrawn;
    }
    if (std::exchange(node.isOrdered, isDrawn) != isDrawn) isSameSet = false;
  }
  if (isSameSet) {
    for (Key& key : _keys) key = MakeKey(key.node);
    SortNearlySorted(_keys);
  } else {
    _keys.clear();
    for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
      if (_nodes[i].isOrdered && !_nodes[i].isMask) AddKey(i);
    }
    std::sort(_keys.begin(), _keys.end());
  }
  _order.clear();
  for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
    if (_nodes[i].isOrdered && _nodes[i].isMask) _order.push_back(i);
  }
  for (int i = static_cast<int>(_keys.size()) - 1; i >= 0; --i) _nodes[_keys[i].group].firstMember = i;
  if (!_keys.empty()) Emit(kRoot, _order);
}

std::vector<Renderer*> DrawOrder::ListAll() {
  Refresh();
  std::vector<Renderer*> all;
  for (const Node& node : _nodes) {
    if (node.renderer && !node.renderer->IsEmbedded()) all.push_back(node.renderer);
  }
  return all;
}

DrawOrder::Key DrawOrder::MakeKey(int index) const {
  const Node& node = _nodes[index];
  return {node.group, static_cast<int>(node.sortable->GetSortingLayer()), node.sortable->GetSortingOrder(),
          DepthOf(node.sortable->GetObject(), node.group != kRoot), index};
}

void DrawOrder::AddKey(int index) {
  _keys.push_back(MakeKey(index));
  // A group takes part once it has a member.
  const int group = _nodes[index].group;
  if (std::exchange(_nodes[group].firstMember, 0) < 0 && group != kRoot) AddKey(group);
}

void DrawOrder::Emit(int group, std::vector<int>& order) const {
  for (size_t i = _nodes[group].firstMember; i < _keys.size() && _keys[i].group == group; ++i) {
    const int node = _keys[i].node;
    _nodes[node].renderer ? order.push_back(node) : Emit(node, order);
  }
}

void DrawOrder::UpdateVisibility() {
  Refresh();
  _changed.clear();
  // Nothing has left the hierarchy or gone inactive while the structure has stayed the same.
  if (_structureVersion != _visibleVersion) {
    for (const Ref<Renderer>& renderer : _visible) {
      if (renderer && !renderer->GetObject().IsActiveInHierarchy()) _changed.push_back(renderer);
    }
  }
  _visible.clear();
  _cameraViews.clear();
  for (const Ref<Camera>& camera : Camera::GetAll()) {
    _cameraViews.push_back({camera.Get(), camera->GetCullingMask(), camera->GetViewBounds()});
  }
  // What is read here is what the views of this frame would read, enabled or not: they may keep it.
  const uint64_t outer = std::exchange(_measure, _visibilityMeasure = ++_measureSerial);
  for (Node& node : _nodes) {
    if (!node.renderer) continue;
    const bool isVisible = IsInView(node);
    if (isVisible) _visible.emplace_back(node.renderer);
    if (isVisible != node.renderer->_isVisible) _changed.emplace_back(node.renderer);
  }
  _measure = outer;
  _isVisibilityMeasureKept = _changed.empty();
  _visibleVersion = _structureVersion;
  // The hooks may change the hierarchy, so they run last.
  for (const Ref<Renderer>& renderer : _changed) renderer->_isVisible = !renderer->_isVisible;
  for (const Ref<Renderer>& renderer : _changed) {
    if (renderer) renderer->GetObject().NotifyVisibility(renderer->_isVisible);
  }
}

bool DrawOrder::IsInView(Node& node) const {
  Measure(node);
  switch (node.cull) {
    case Cull::Overlay: return true;
    case Cull::ByBounds:
      return std::ranges::any_of(_cameraViews, [&](const CameraView& view) {
        return view.mask.Contains(node.layer) && view.bounds.Intersects(node.bounds);
      });
    case Cull::ByRenderer:
      return std::ranges::any_of(_cameraViews,
                                 [&](const CameraView& view) { return node.renderer->IsSeenBy(*view.camera); });
  }
  return false;
}

void DrawOrder::Refresh() {
  const uint64_t version = SceneObject::GetStructureVersion();
  if (std::exchange(_structureVersion, version) == version) return;
  _nodes.assign(1, Node{});
  for (const Ref<SceneObject>& root : Scenes::GetAllRoots()) AddNodes(*root, kRoot);
}

void DrawOrder::AddNodes(const SceneObject& object, int group) {
  if (!object.IsActiveInHierarchy()) return;
  const size_t firstOwn = _nodes.size();
  Sortable* ownGroup = nullptr;
  for (const auto& component : object.ViewComponents()) {
    const Type& type = component->GetType();
    if (type.IsA(Renderer::StaticType())) {
      auto* renderer = static_cast<Renderer*>(component.get());
      _nodes.push_back({renderer, renderer, group, &type == &SpriteMask::StaticType()});
    } else if (&type == &SortingGroup::StaticType() && component->IsEnabled()) {
      ownGroup = static_cast<Sortable*>(component.get());
    }
  }
  if (ownGroup) {
    // A group's node stands before its members, its own object's renderers among them.
    _nodes.insert(_nodes.begin() + firstOwn, {ownGroup, nullptr, group});
    group = static_cast<int>(firstOwn);
    for (size_t i = firstOwn + 1; i < _nodes.size(); ++i) _nodes[i].group = group;
  }
  for (int i = 0; i < object.GetChildCount(); ++i) AddNodes(object.GetChild(i), group);
}

}  // namespace engine
