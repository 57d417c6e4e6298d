#pragma once

#include "engine/core/enum.h"
#include "engine/scene/component.h"

namespace engine {

ENGINE_ENUM(SortingLayer, Default, UI);

/// Has a place in the drawing order: by sorting layer, then by order, then with the lower object in front, and last
/// with the later one in the hierarchy in front.
class Sortable : public Component {
  ENGINE_TYPE(Sortable);

 public:
  SortingLayer GetSortingLayer() const { return _sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
  int GetSortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

 protected:
  Sortable() = default;

 private:
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
};

}  // namespace engine
