#pragma once

#include "game/core/interaction/stationary_interactable_item.h"

namespace game {

/// Something on the map that opens a scene when it is tapped.
class WorldEnterableEntity : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(WorldEnterableEntity);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  virtual void OnPointerClickInternal() = 0;
  static void LoadScene(std::string_view sceneName);
};

}  // namespace game
