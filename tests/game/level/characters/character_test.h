#pragma once

#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace testing_support {

/// A level in which "Kim", a big premade character, stands at x = 0 with three toys to the left.
class CharacterTest : public LevelTest {
 protected:
  static constexpr int kKim = game::AvatarSpineDataManager::kFirstPremadeID;

  void EnterWithKim(std::string_view more = {}, game::CharacterSizeType size = game::CharacterSizeType::Big) {
    game::AvatarSpineData looks = *game::AvatarSpineDataManager::TryLoadAvatarSpineData(kKim);
    looks.SizeType = size;
    game::AvatarSpineDataManager::SaveCharacter(looks);
    Enter(std::string(R"(
      {"name": "Kim", "from": "Level/LevelCharacter", "position": [0, -3.5],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}},
      {"name": "Block", "from": "Toys/StarBlock", "position": [-2.5, -4.5]},
      {"name": "Duck", "from": "Toys/PullDuck", "position": [-4, -4.5]},
      {"name": "Ball", "from": "Toys/BeachBall", "position": [-5.5, -4.5]})") +
          std::string(more));
  }

  static game::LevelCharacter& Kim() { return *Find<game::LevelCharacter>("Kim"); }
  static game::LevelCharacterInteractionHandler& Hands() { return Kim().GetInteractionHandler(); }
  static std::string Playing(int track = 0) { return Kim().GetMySkeletonAnimation().GetCurrent(track)->GetName(); }

  static Vector2 BodyPart(game::LevelCharacterInteractionHandler::AreaType part) {
    return Hands().GetAreaByType(part).GetWorldPosition();
  }
  /// Where a toy's origin goes for the toy to cover that part of Kim.
  static Vector2 Over(game::LevelCharacterInteractionHandler::AreaType part) {
    return BodyPart(part) - Vector2(0, 0.3f);
  }
};

}  // namespace testing_support
