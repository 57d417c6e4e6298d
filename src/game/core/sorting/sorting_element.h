#pragma once

#include "game/game.h"

namespace game {

class TransformChangedHandler;

/// Keeps its object's depth key (see `SortingHelper`) until the object moves.
class SortingElement : public Component {
  ENGINE_TYPE(SortingElement);

 public:
  int64_t GetSortingOrderForY();
  /// Needed after a change of sorting order; a move is noticed without it.
  void SetDirty() { _isDirty = true; }

 private:
  Ref<TransformChangedHandler> _transformChangedHandler;
  int64_t _sortingOrder = 0;
  /// The object's pose version at the last look.
  uint32_t _seenPoseVersion = 0;
  bool _isDirty = true;
};

}  // namespace game
