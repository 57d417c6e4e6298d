#pragma once

#include "game/level/areas/level_area_base.h"
#include "game/level/queries/level_consumer.h"

namespace game {

/// An area that has a say in where a released item goes.
class LevelConsumerAreaBase : public LevelAreaBase, public ILevelConsumer {
  ENGINE_TYPE(LevelConsumerAreaBase);

 public:
  /// A subscriber refuses the item by clearing the flag.
  Event<LevelItem&, bool&> CanConsumeItemAction;

  virtual bool CanConsumeItem(LevelItem& item);

  Ref<ILevelEntity> GetEntity() const override { return GetOwnerEntity(); }
  int GetSortPriority() const override { return _sortPriority; }
  SceneObject& GetTransform() const override { return GetObject(); }
  const Shared<GameShape>& GetGameShape() const override { return GetMyGameShape(); }
  Ref<SortingElement> GetSortingElement() const override { return _sortingElement; }
  /// Nothing, unless a subclass takes the item for an interaction of its own.
  bool TryLevelItemDropInteraction(LevelItem& /*item*/) override { return false; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

  /// Whether the item's outline touches this one. Never for an area that the item carries.
  bool IsTouchedBy(LevelItem& item) const;

 private:
  // Settings
  int _sortPriority = 0;

  Ref<SortingElement> _sortingElement;
};

}  // namespace game
