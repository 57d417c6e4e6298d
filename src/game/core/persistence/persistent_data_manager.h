#pragma once

#include "game/core/persistence/scene_object_map.h"

namespace game {

struct SceneSave;

/// Saves its scene when that is left and when the app is paused, and restores it when the scene's manager asks.
class PersistentDataManager : public Component {
  ENGINE_TYPE(PersistentDataManager);

 public:
  static constexpr std::string_view ROOT_FOLDER = "/PersistantData/";
  static constexpr std::string_view FOLDER_BASE = "/PersistantData/Levels/";
  static constexpr std::string_view REGULR_FOLDER = "Regular";
  static constexpr std::string_view KEEP_OBJECTS_ON_LOAD_LIST_SETTINGS_KEY = "Tavro_PersistantData_KeepObjectsOnLoad";
  static constexpr std::string_view DEFAULT_DATA_ROOT = "Level/DefaultData/";

  static inline Ref<PersistentDataManager> Instance;

  /// At the end of every load that read data, also of one that failed.
  static inline StaticEvent<> OnDataLoadedAction;
  static inline StaticEvent<> OnPreSaveProgressAction;
  static inline StaticEvent<> OnPostSaveProgressAction;
  static inline StaticHook<std::string()> OverrideGetFolderNameAction;
  /// Names the default data in place of the scene id.
  static inline StaticHook<std::string()> OverrideGetCurrentSceneDefaultFileAction;

  /// Has a placed object that is gone from its scene's save come back, once, as new.
  static void AddSceneObjectGuidToKeepOnLoad(std::string sceneGuid);
  /// The file of the current scene, relative to the app's files folder.
  static std::string GetCurrentSceneFileName();

  void SaveProgress();
  /// The scene's persistent objects. Empty when there was nothing to load, and none when the load failed.
  std::optional<SceneObjectMap> LoadProgress();
  /// The next load finds no save.
  void DeleteDataForCurrentScene();

  /// The text that a save writes.
  std::string GetSceneText() const;
  int GetLastLoadedDataBuildNumber() const { return _lastLoadedDataBuildNumber; }

 private:
  void OnCreate() override;
  void OnAppPause(bool isPaused) override;
  void OnTeardown() override;

  void SaveProgressIfLoaded();
  bool WriteSceneFile(std::string_view text) const;
  SceneObjectMap Restore(SceneSave& save);
  /// Gives the guids of those that stay although the save does not hold them.
  std::vector<std::string> DestroySceneObjectsThatAreNotInTheSavedData(const SceneSave& save,
                                                                       SceneObjectMap& sceneObjects);

  /// None until a load has read data.
  std::optional<OrderedSet<std::string>> _newAndSyncedSceneGuids;
  int _lastLoadedDataBuildNumber = 0;
  bool _didLoad = false;
  /// The file holds a save that this visit could neither load nor copy.
  bool _mustKeepFile = false;
};

}  // namespace game
