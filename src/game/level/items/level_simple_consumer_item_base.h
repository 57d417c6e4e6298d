#pragma once

#include "game/level/items/level_item.h"
#include "game/level/queries/level_consumer.h"

namespace game {

/// An item that other items can be given to. A subclass overrides `TryLevelItemDropInteraction`.
class LevelSimpleConsumerItemBase : public LevelItem, public ILevelConsumer {
  ENGINE_TYPE(LevelSimpleConsumerItemBase);

 public:
  Ref<ILevelEntity> GetEntity() const override { return const_cast<LevelSimpleConsumerItemBase*>(this); }
  SceneObject& GetTransform() const override { return GetObject(); }
  const Shared<GameShape>& GetGameShape() const override { return GetMyGameShape(); }
  Ref<SortingElement> GetSortingElement() const override { return LevelItem::GetSortingElement(); }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace game
