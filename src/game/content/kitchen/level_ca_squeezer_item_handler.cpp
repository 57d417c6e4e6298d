// A squeeze bottle of sauce that pours at the moments when its animation squeezes it.

#include "game/animations/handlers/held_item_handler.h"
#include "game/behaviours/drag_actions/effects/level_pouring_item_handler.h"
#include "game/level/characters/level_character.h"

namespace game {

using namespace CAEntries;

class LevelCASqueezerItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCASqueezerItemHandler);

 public:
  LevelCASqueezerItemHandler()
      : HeldItemHandler({.folder = "Squeezer",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {Once("Adding_To_The_Food"), Once("Hitting_Bottle"), Once("Squeez_Hard")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    if (!AsCharacter(target) || config.index < 0 || config.index >= Count(kPouringSeconds)) return;
    // Not bound to the item, nor to the entry: what is squeezed out flows on when the character is interrupted, and
    // stops when the animation would have. A bottle that is gone meanwhile drops them.
    const auto [start, stop] = kPouringSeconds.at(config.index);
    Tween::Wait(start).OnComplete(this, [this] { SetPouring(true); });
    Tween::Wait(stop).OnComplete(this, [this] { SetPouring(false); });
  }

 private:
  /// Seconds after the entry of each index begins: from, until.
  static constexpr std::array<std::pair<float, float>, 3> kPouringSeconds{{{0.4f, 2}, {2.4f, 3.8f}, {2, 2.5f}}};

  void SetPouring(bool isPouring) {
    if (_squeezer) _squeezer->ParticleSystemSetActive(isPouring);
  }

  // Settings
  Ref<LevelPouringItemHandler> _squeezer;
};

REGISTER_COMPONENT(LevelCASqueezerItemHandler, LevelCAItemHandlerBase, _squeezer);

}  // namespace game
