#pragma once

#include "game/animations/ca_target.h"
#include "game/level/characters/character_test.h"

namespace testing_support {

/// Kim, who is handed things and made to act without the menu.
class AnimationTest : public CharacterTest {
 protected:
  using Hand = game::CharacterHandType;

  game::LevelItem& Give(std::string_view templatePath, Hand hand) {
    game::LevelItem& item = SpawnItem(templatePath, {3, kFloorY});
    Hands().PutInHand(item, hand);
    Advance(0.3s);
    return item;
  }
  /// Plays an entry of the handler that the menu would show.
  void Act(int index) {
    game::LevelCAHandlerBase& handler = *Kim().GetRelevantHandlers().back();
    const auto entry = handler.GetAnimations().at(index);
    entry->index = index;
    Kim().PlayContextualAnimation(handler, entry);
  }
  void FinishActing() {
    AdvanceUntil([] { return Kim().CurrentCAPlayType != game::CAPlayType::PlayingNormalAnimation; });
  }
  /// A block that has this component too.
  void AddItem(std::string_view path, std::string_view component) {
    AddTemplate(path, fmt::format(R"({{"from": "Toys/StarBlock", "components": {{"{}": {{}}}}}})", component));
  }
};

}  // namespace testing_support
