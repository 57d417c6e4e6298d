#pragma once

#include "game/level/items/level_item.h"
#include "support/game_test.h"

namespace testing_support {

/// The game in a bare level, 36 units wide with the camera in its middle, which a test furnishes.
///
///     Enter(R"({"from": "Test/Table", "position": [2, -3]}, {"from": "Test/Block", "position": [-2, -3]})");
///     Drop("Block", {2, 1});
///     Revisit();
class LevelTest : public GameTest {
 public:
  static constexpr std::string_view kLevel = "TestLevel";
  /// Well inside the floor, which reaches from the bottom of the view up to `kFloorTop`.
  static constexpr float kFloorY = -3.5f;
  static constexpr float kFloorTop = -2.2f;
  /// Premade characters of the test data.
  static constexpr int kNell = 100006;
  static constexpr int kZuri = 100008;
  static constexpr int kRavi = 100009;

  /// Opens the level with these objects in it: JSON, separated by commas.
  void Enter(std::string_view objects = {});
  /// Opens a scene as the game does, and waits until it can be played.
  void GoTo(std::string_view sceneName);
  /// Quits, launches again, and returns to the scene.
  void Revisit();
  /// Leaves the scene, lets the calendar run on, and comes back.
  void ReturnAfter(int minutes);

  static Ref<game::LevelItem> Item(std::string_view path) { return Find<game::LevelItem>(path); }
  /// The ids of the characters in the level, smallest first.
  static std::vector<int> Present();
  /// A copy of a template, made as during play.
  static game::LevelItem& SpawnItem(std::string_view templatePath, Vector2 position);

  /// Picks the item up with a finger and holds its origin at that place in the world.
  void Carry(std::string_view path, Vector2 to, int finger = 0);
  /// Moves an item that is being carried on to another place.
  void CarryOn(std::string_view path, Vector2 to, int finger = 0);
  /// Carries it there and lets go. It has only begun to land when this returns.
  void LetGo(std::string_view path, Vector2 at);
  /// The same, and waits until everything has come to rest.
  void Drop(std::string_view path, Vector2 at);
  void Settle();
};

}  // namespace testing_support
