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
  /// Every renderer of an active object that is drawn in its own place, seen or not, enabled or not, in no order.
  std::vector<Renderer*> ListAll();
  /// Tells the objects whose renderers came into the view of the cameras, or left it.
  void UpdateVisibility();

 private:
  static constexpr int kRoot = 0;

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
  void AddNodes(const SceneObject& object, int group);
  void AddKey(int node);
  void Emit(int group);

  uint64_t _structureVersion = ~uint64_t{0};
  /// The structure in which the visible renderers were listed.
  uint64_t _visibleVersion = ~uint64_t{0};
  std::vector<Node> _nodes;
  std::vector<Key> _keys;
  std::vector<Renderer*> _sorted;
  std::vector<Ref<Renderer>> _visible;
  std::vector<Ref<Renderer>> _changed;
};

}  // namespace engine
