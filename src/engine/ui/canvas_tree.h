#pragma once

#include "engine/engine.h"

namespace engine {

class Canvas;
class CanvasGroup;
class DrawList;
class Graphic;
class RectMask;
class Renderer;
class UiRaycaster;
struct RaycastHit;

/// The active objects of a root canvas as a flat list, back to front, so that drawing, culling and hit tests need
/// not search for components. Only the branches that have changed since are gathered again.
class CanvasTree {
 public:
  /// Must come before each use: the list holds plain pointers, which are good until the hierarchy changes.
  void Refresh(const SceneObject& root);

  /// What belongs to this canvas, and to those inside it that do not sort on their own.
  void Draw(const Canvas& canvas, DrawList& list);
  /// The graphics at the point whose nearest raycaster is this one.
  void Raycast(const UiRaycaster& raycaster, Vector2 worldPoint, std::vector<RaycastHit>& hits);
  void UpdateCulling();

 private:
  /// What an object's ancestors and its own components make of it.
  struct Context {
    /// Null under a disabled canvas.
    const Canvas* drawnBy = nullptr;
    const UiRaycaster* raycaster = nullptr;
    float alpha = 1;
    bool blocksRaycasts = true;
    std::optional<Rect> clip;
  };
  struct Node {
    int parent = -1;
    /// One past its last descendant.
    int end = 0;
    /// Only compared, never followed: what it was gathered from, and that branch's version then.
    const SceneObject* object = nullptr;
    uint64_t version = 0;
    Canvas* canvas = nullptr;
    UiRaycaster* raycaster = nullptr;
    CanvasGroup* group = nullptr;
    RectMask* mask = nullptr;
    Graphic* graphic = nullptr;
    Renderer* renderer = nullptr;
    /// Its own mask clips only its children.
    Context own;
    Context forChildren;
  };

  /// With the node that it had in the last list, if any.
  void Add(const SceneObject& object, int parent, int last);
  void ResolveContexts();
  static bool IsOutside(const Graphic& graphic, const Rect& area);

  std::vector<Node> _nodes;
  std::vector<Node> _lastNodes;
  std::optional<uint64_t> _version;
  bool _needsCulling = false;
  std::vector<Ref<Graphic>> _culledChanges;
};

}  // namespace engine
