/*
 * Answers the consumer interface from the stationary item's own object, shape and sorting element,
 * and overrides activation and deactivation as well.
 */
#pragma once

#include "game/level/items/level_stationary_item.h"
#include "game/level/queries/level_consumer.h"

namespace game {

/// A fixture that items can be given to. A subclass overrides `TryLevelItemDropInteraction`.
class LevelSimpleStationaryConsumerBase : public LevelStationaryItem, public ILevelConsumer {
  ENGINE_TYPE(LevelSimpleStationaryConsumerBase);

 public:
  Ref<ILevelEntity> GetEntity() const override { return const_cast<LevelSimpleStationaryConsumerBase*>(this); }
  SceneObject& GetTransform() const override { return GetObject(); }
  const Shared<GameShape>& GetGameShape() const override { return GetMyGameShape(); }
  // The base must be named here: an unqualified call would find this override and recurse without
  // end.
  Ref<SortingElement> GetSortingElement() const override { return LevelStationaryItem::GetSortingElement(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace game
