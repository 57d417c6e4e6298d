/*
 * Provides the toy component, templates and scenes that the save tests share. SavedToy writes its
 * transform and a number into the records and reads them back, or throws on demand to play a
 * faulty component. Enter takes a test through a whole scene change and then loads the saved data
 * itself, so a test sees the result of the load directly.
 */
#include "saved_room.h"

#include "game/core/camera/game_camera.h"

namespace game {

// Registering the fields lets a scene's JSON set them, as for a Ball that is broken from the
// start.
REGISTER_COMPONENT(SavedToy, Component, number, isBroken);

PersistentData SavedToy::GetPersistentData() {
  if (isBroken) throw std::runtime_error("broken toy");
  // Two records: the transform under its type's name and the number under "SavedToy".
  return PDUtils::AddData(PDUtils::AddData({}, TransformPD::Of(GetObject())), IntPD{number}, "SavedToy");
}

void SavedToy::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  if (isBroken) throw std::runtime_error("broken toy");
  TransformPD::SetFromData(allData, sceneObjects, GetObject());
  // Without a record the number keeps its current value.
  if (const auto saved = PDUtils::TryGetData<IntPD>(allData, "SavedToy")) number = saved->value;
}

void SavedRoomTest::SetUp() {
  GameTest::SetUp();
  AddTemplate("Toys/Ball", R"({"components": {"PDSceneObject": {}, "PDPrefab": {}, "SavedToy": {}}})");
  AddTemplate("Toys/Doll", R"({"from": "Toys/Ball"})");
  AddTemplate("Toys/Kite", R"({"from": "Toys/Ball", "position": [0, 3]})");
  // Inside has a PDSceneObject but no PDPrefab: it has a guid and can be a saved parent, but is
  // not a toy.
  AddTemplate("Toys/Box",
              R"({"from": "Toys/Ball", "children": [{"name": "Inside", "components": {"PDSceneObject": {}}}]})");
  AddTemplate("SavedScene", R"({"children": [{"name": "Saver", "components": {"PersistentDataManager": {}}}]})");
  AddScene("Garden", R"({"from": "SavedScene"})");
  AddScene("Room", R"({"from": "SavedScene", "children": [{"from": "Toys/Ball", "position": [1, 0]},
    {"from": "Toys/Box", "children": [{"name": "Inside", "children": [{"from": "Toys/Doll"}]}]}]})");
}

std::optional<SceneObjectMap> SavedRoomTest::Enter(std::string_view scene) {
  GameSceneManager::LoadScene(scene);
  AdvanceUntil([] { return !GameSceneManager::IsLeavingScene(); });
  // Set before the load, so that a restored camera position such as x 3 lies within the bounds.
  if (GameCamera::Current) GameCamera::Current->SetBounds(Bounds::FromSize({0, 0}, {60, 10.24f}));
  // Empty when the load failed, and an empty map when there was nothing to load.
  std::optional<SceneObjectMap> sceneObjects = PersistentDataManager::Instance->LoadProgress();
  Step();
  return sceneObjects;
}

SceneObject& SavedRoomTest::SpawnToy(std::string_view path, Vector2 position) {
  return PDPrefabReference::FromPath(path).Spawn(position)->GetObject();
}

}  // namespace game
