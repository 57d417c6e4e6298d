#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/render/renderer.h"

namespace engine {

/// The renderers of all active objects, and the order in which they are drawn. It follows the hierarchy by itself.
class DrawOrder {
 public:
  /// Where the ground rises and falls, its height at an x. Which of two things outside any group is the lower is then
  /// measured from it.
  static inline StaticHook<float(float)> GroundHeight;

  /// Whether one object is drawn over another, or would be if it had a renderer of order 0.
  static bool IsInFront(const SceneObject& object, const SceneObject& other);

  /// Those that the camera sees, back to front; without a camera, the overlays. Good until the next call.
  std::span<Renderer* const> Collect(const Camera* camera);
  /// While the views of a frame are drawn nothing moves, so each renderer's bounds and state are read once for all of
  /// them; `EndViews` goes back to reading them in every call. Right after `UpdateVisibility`, when it told no object
  /// of a change, what it read still holds and serves the views too.
  void BeginViews(bool isRightAfterVisibility = false);
  void EndViews();
  /// Every renderer of an active object that is drawn in its own place, seen or not, enabled or not, in no order.
  std::vector<Renderer*> ListAll();
  /// Tells the objects whose renderers came into the view of the cameras, or left it.
  void UpdateVisibility();

 private:
  static constexpr int kRoot = 0;

  /// How a renderer is told to be seen by a camera.
  enum class Cull : uint8_t { Overlay, ByBounds, ByRenderer };

  /// A renderer or a group, in the order of the hierarchy.
  struct Node {
    Sortable* sortable = nullptr;
    /// Null for a group.
    Renderer* renderer = nullptr;
    /// The node of the group that it is in.
    int group = kRoot;
    bool isMask = false;
    /// For a group: where its members start among the sorted keys; -1 while it has none.
    int firstMember = -1;
    /// What was last read of its renderer, as of `measuredIn`.
    uint64_t measuredIn = 0;
    /// Enabled, and drawn in its own place.
    bool isDrawn = false;
    /// Drawn, as of the last sorting of all that is drawn.
    bool isOrdered = false;
    Cull cull = Cull::Overlay;
    Layer layer = Layer::Default;
    Bounds bounds;
  };
  struct Key {
    int group;
    int layer;
    int order;
    float depth;
    int node;

    auto operator<=>(const Key&) const = default;
  };

  void Refresh();
  /// In the views of a frame, all that is drawn is sorted once, in the measure, and each view takes those that it sees
  /// from that order: leaving out some renderers does not change the order of the rest.
  std::span<Renderer* const> CollectFromOrder(const Camera* camera, const Bounds& view);
  void SortDrawn();
  /// Reads the renderer's state and bounds, unless they were read in this measure already.
  void Measure(Node& node) const;
  bool IsDrawnBy(Node& node, const Camera* camera, const Bounds& view);
  /// Whether any camera sees it, be it enabled or not.
  bool IsInView(Node& node) const;
  void AddNodes(const SceneObject& object, int group);
  Key MakeKey(int node) const;
  void AddKey(int node);
  /// The renderers' nodes of the sorted keys, in their order.
  void Emit(int group, std::vector<int>& order) const;

  uint64_t _structureVersion = ~uint64_t{0};
  /// The measure that the nodes are read in; 0 reads them afresh at every call.
  uint64_t _measure = 0;
  uint64_t _measureSerial = 0;
  /// The measure of the last `UpdateVisibility`, and whether it still holds: it told no object of a change, and no
  /// views have been drawn since.
  uint64_t _visibilityMeasure = 0;
  bool _isVisibilityMeasureKept = false;
  bool _isInViews = false;
  /// The structure in which the visible renderers were listed.
  uint64_t _visibleVersion = ~uint64_t{0};
  std::vector<Node> _nodes;
  std::vector<Key> _keys;
  std::vector<Renderer*> _sorted;
  std::vector<int> _order;
  /// The measure and structure in which every drawn renderer was put in `_order`: its masks first, in the hierarchy's
  /// order, and then the rest back to front.
  uint64_t _orderMeasure = 0;
  uint64_t _orderVersion = ~uint64_t{0};
  std::vector<Ref<Renderer>> _visible;
  std::vector<Ref<Renderer>> _changed;
  /// What each camera takes in, for `UpdateVisibility`.
  struct CameraView {
    const Camera* camera;
    LayerMask mask;
    Bounds bounds;
  };
  std::vector<CameraView> _cameraViews;
};

}  // namespace engine
