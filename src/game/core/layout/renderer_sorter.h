#pragma once

#include "engine/render/sortable.h"
#include "game/game.h"

namespace game {

/// Gives its object's renderer a place in the drawing order, at creation.
class RendererSorter : public Component {
  ENGINE_TYPE(RendererSorter);

 public:
  void Apply();

 private:
  void OnCreate() override { Apply(); }

  // Settings
  SortingLayer _sortingLayer = SortingLayer::Default;
  int _sortingOrder = 0;
};

/// Marks an object whose renderer is sorted by hand. It does nothing itself.
class RendererSortingPanel : public Component {
  ENGINE_TYPE(RendererSortingPanel);
};

}  // namespace game
