#pragma once

#include "game/level/queries/level_consumer.h"

namespace game {

/// Makes the item on its object a consumer for one purpose. A subclass overrides `TryLevelItemDropInteraction`.
class LevelSimpleItemHandlerConsumerBase : public Component, public ILevelConsumer {
  ENGINE_TYPE(LevelSimpleItemHandlerConsumerBase);

 public:
  LevelItem& GetLevelItem() const;

  Ref<ILevelEntity> GetEntity() const override;
  SceneObject& GetTransform() const override { return GetObject(); }
  const Shared<GameShape>& GetGameShape() const override;
  Ref<SortingElement> GetSortingElement() const override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  mutable Ref<LevelItem> _levelItem;
};

}  // namespace game
