#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/scene/call_list.h"
#include "game/game.h"

namespace game {

/// Lets data bind a tap on its object to registered methods.
class TapCalls : public Component, public IPointerClickHandler {
  ENGINE_TYPE(TapCalls);

 public:
  void OnPointerClick(const PointerEvent& event) override;

 private:
  // Settings
  CallList _onTap;
};

}  // namespace game
