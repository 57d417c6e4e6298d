#pragma once

#include "game/behaviours/drag_actions/level_simple_drag_action_item_base.h"
#include "game/content/station/level_ticket_gate_reader.h"

namespace game {

/// A ticket that opens the gate it is held to.
class LevelTrainTicket : public LevelSimpleDragActionItemBase<LevelTicketGateReader> {
  ENGINE_TYPE(LevelTrainTicket);

 protected:
  void OnTargetEnter(LevelTicketGateReader& reader) override { reader.Open(); }
};

/// A travel card, which opens a gate as a ticket does.
class LevelTravelCard : public LevelSimpleDragActionItemBase<LevelTicketGateReader> {
  ENGINE_TYPE(LevelTravelCard);

 protected:
  void OnTargetEnter(LevelTicketGateReader& reader) override { reader.Open(); }
};

}  // namespace game
