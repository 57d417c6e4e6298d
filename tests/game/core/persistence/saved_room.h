#pragma once

#include "engine/storage/profile.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab_reference.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/records/transform_pd.h"
#include "game/core/persistence/records/value_records.h"
#include "support/game_test.h"

namespace game {

/// Saves its place and a number.
class SavedToy : public Component, public IHasPersistentData {
  ENGINE_TYPE(SavedToy);

 public:
  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

  int number = 0;
  bool isBroken = false;
};

/// The scene "Room" has a "Ball", and a "Box" whose "Inside" holds a "Doll". The scene "Garden" has no toys.
class SavedRoomTest : public GameTest {
 protected:
  static constexpr std::string_view kRoomFile = "/PersistantData/Levels/Regular/Room";

  void SetUp() override;

  /// Goes there as the game does, and loads the save.
  std::optional<SceneObjectMap> Enter(std::string_view scene);
  static SceneObject& SpawnToy(std::string_view path, Vector2 position = {});
  static bool Has(std::string_view path) { return static_cast<bool>(Scenes::FindObject(path, Include::Inactive)); }
  static std::string GuidOf(std::string_view path) { return PDSceneObject::GuidOf(Find(path)); }
  static const Folder& Files() { return Profile::Current().GetFiles(); }
};

}  // namespace game
