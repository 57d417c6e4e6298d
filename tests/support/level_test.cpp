/*
 * Moves a test between scenes and drags items with simulated fingers. Carry presses an item and
 * brings it to a place, CarryOn moves on an item already held, LetGo also lifts the finger, and
 * Drop then waits for all items to rest. After Carry or CarryOn the finger is still down, so the
 * caller has to release it.
 */
#include "support/level_test.h"

#include "engine/render/camera.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/characters/level_character.h"

namespace testing_support {

using namespace game;

constexpr int kFramesToCatchUp = 40;

void LevelTest::Enter(std::string_view objects) {
  AddScene(kLevel, fmt::format(R"({{"from": "Level/Place", "children": [{}]}})", objects));
  GoTo(kLevel);
}

// Sorted, so a test can compare the ids without depending on the order of the list.
std::vector<int> LevelTest::Present() {
  std::vector<int> ids;
  for (const Ref<LevelCharacter>& character : *LevelCharacter::List) ids.push_back(character->GetID());
  std::ranges::sort(ids);
  return ids;
}

void LevelTest::GoTo(std::string_view sceneName) {
  GameSceneManager::LoadScene(sceneName);
  AdvanceUntil([] { return !GameSceneManager::IsLeavingScene(); });
  Advance(0.5s);
}

// The name is read before the relaunch, which ends in another scene.
void LevelTest::Revisit() {
  const std::string sceneName = Scenes::GetActive().GetName();
  Relaunch();
  GoTo(sceneName);
}

// The clock moves on while the empty scene is active, so the scene is left at the old time and
// entered at the new one.
void LevelTest::ReturnAfter(int minutes) {
  const std::string sceneName = Scenes::GetActive().GetName();
  GoTo(kEmptyScene);
  DateTime time = Clock::GetUtc();
  time.minute += minutes;
  Clock::Set(time);
  GoTo(sceneName);
}

LevelItem& LevelTest::SpawnItem(std::string_view templatePath, Vector2 position) {
  return *PDUtils::Spawn(Templates::Load<PDPrefab>(templatePath), position)->GetComponent<LevelItem>();
}

void LevelTest::Carry(std::string_view path, Vector2 to, int finger) {
  const Vector2 kPastTheDragThreshold(0, 40);
  const Ref<LevelItem> item = Item(path);

  Vector2 pointer = item->GetMyCShape()->GetTouchPoint().value();
  Press(pointer, finger);
  // The item hangs at an offset from the finger, which shows only once it has caught up.
  Move(pointer += kPastTheDragThreshold, finger);
  Step(kFramesToCatchUp);
  CarryOn(path, to, finger);
}

void LevelTest::CarryOn(std::string_view path, Vector2 to, int finger) {
  const Ref<LevelItem> item = Item(path);
  // Keeps the offset between pointer and item, so the item itself ends at the target: with the
  // pointer at (5, 7), the item at (5, 6) and the target (10, 2), the finger goes to (10, 3).
  Move(
      GameCamera::Current->GetCamera().WorldToScreen(item->GetPointerPosition() + to - item->GetObject().GetPosition()),
      finger);
  Step(kFramesToCatchUp);
}

void LevelTest::LetGo(std::string_view path, Vector2 at) {
  Carry(path, at);
  Release(0);
}

void LevelTest::Drop(std::string_view path, Vector2 at) {
  LetGo(path, at);
  Settle();
}

// Inactive items count too, so one that is still moving while hidden holds up the wait.
void LevelTest::Settle() {
  AdvanceUntil([] {
    return std::ranges::none_of(*LevelItem::LevelItemListIncludeInactive,
                                [](const Ref<LevelItem>& item) { return item->IsMoving(); });
  });
  Advance(0.2s);
}

}  // namespace testing_support
