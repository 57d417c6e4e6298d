#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/level/areas/level_consumer_area_base.h"
#include "game/level/items/level_can_wear_clothing.h"

namespace game {

class LevelMannequin;
enum class ClothingType : int;

/// A part of a mannequin, such as its head or its body, that wears the kinds of clothing it is given: a piece of one
/// of them that is dropped on it goes on, and a drag that starts on it pulls the worn one off.
class LevelMannequinArea : public LevelConsumerAreaBase,
                           public ILevelCanWearClothing,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler {
  ENGINE_TYPE(LevelMannequinArea);

 public:
  bool TryPutClothing(LevelClothingItem& clothingItem) override;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& /*event*/) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  /// Logs when the owner is something else.
  Ref<LevelMannequin> FindMannequin();

  // Settings
  std::vector<ClothingType> _clothingTypes;

  OrderedSet<ClothingType> _clothingTypesHashed;
};

}  // namespace game
