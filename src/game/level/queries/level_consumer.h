#pragma once

#include "game/game.h"

namespace game {

class GameShape;
class ILevelEntity;
class LevelItem;
class SortingElement;

/// Something that a released item can be given to. It is in `LevelConsumers::List` while it is enabled.
class ILevelConsumer {
 public:
  virtual ~ILevelConsumer() = default;

  /// The item, character or fixture that it belongs to. Null for an area that stands free.
  virtual Ref<ILevelEntity> GetEntity() const = 0;
  /// Among consumers at one depth, the higher is asked first.
  virtual int GetSortPriority() const { return 0; }
  virtual SceneObject& GetTransform() const = 0;
  virtual const Shared<GameShape>& GetGameShape() const = 0;
  virtual Ref<SortingElement> GetSortingElement() const = 0;
  /// Asked of every consumer, wherever the item is. True when this one has taken it.
  virtual bool TryLevelItemDropInteraction(LevelItem&) { return false; }
};

}  // namespace game
