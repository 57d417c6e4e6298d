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
/// not search for components. It is rebuilt only after the hierarchy changed.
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

  void Add(const SceneObject& object, int parent);
  void ResolveContexts();
  static bool IsOutside(const Graphic& graphic, const Rect& area);

  std::vector<Node> _nodes;
  std::optional<uint64_t> _version;
  bool _needsCulling = false;
  std::vector<Ref<Graphic>> _culledChanges;
};

}  // namespace engine
