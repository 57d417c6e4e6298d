// A frying pan that hangs from its handle on a peg and lies flat in the hand that cooks with it.

#include "game/animations/handlers/held_item_handler.h"
#include "game/behaviours/hanging/level_two_state_hang_handler.h"
#include "game/level/items/level_item.h"
#include "game/level/manager/level_manager.h"

namespace game {

using namespace CAEntries;

class LevelCACookingPanItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCACookingPanItemHandler);

 public:
  LevelCACookingPanItemHandler()
      : HeldItemHandler({.folder = "Cooking_Pan",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {Once("Cooking"), Once("Cooking_Burn"), Once("Sautes_Food_In_A_Pan")}}) {}

  void OnAddedToTarget(ICATarget& target) override {
    HeldItemHandler::OnAddedToTarget(target);
    _stateHandler->SetState(LevelTwoStateHangHandler::StateType::Folded);
  }

 protected:
  void OnCreate() override {
    HeldItemHandler::OnCreate();
    // After the hang handler, which gives a pan restored in a hand its dangling look.
    LevelManager::SetInitEventsOrder(this, 1);
  }

  void OnLevelPostInit() override {
    HeldItemHandler::OnLevelPostInit();
    if (!IsInSomeHand(GetLevelItem().GetMyItemOnCharacterType())) return;
    _stateHandler->SetState(LevelTwoStateHangHandler::StateType::Folded);
    if (_point) GetObject().SetLocalPosition3D(-_point->GetLocalPosition3D());
  }

 private:
  // Settings
  Ref<LevelTwoStateHangHandler> _stateHandler;
  /// Where the hand holds it, if not by its middle.
  Ref<SceneObject> _point;
};

REGISTER_COMPONENT(LevelCACookingPanItemHandler, LevelCAItemHandlerBase, _stateHandler, _point);

}  // namespace game
