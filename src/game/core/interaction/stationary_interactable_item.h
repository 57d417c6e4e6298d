#pragma once

#include "game/core/interaction/interactable_item.h"

namespace game {

/// A touchable thing that stays where it is. A drag that begins on it moves the camera.
class StationaryInteractableItem : public InteractableItem,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler {
  ENGINE_TYPE(StationaryInteractableItem);

 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent&) override {}
};

}  // namespace game
