#pragma once

#include "game/world/street/world_maker_data_manager.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace game {

class BackgroundPlanet;
class CameraIris;
class StreetCamera;
class StreetCloudSection;
class StreetHouse;
class StreetSelectionManager;
class StreetVehiclesSpawner;
class WorldCloud;
class WorldCloudsSpawner;

/// Lays out the houses of one street side by side, builds a new one on the plot that the map opened it for, and
/// deletes the one in the middle of the view.
class StreetManager : public Component {
  ENGINE_TYPE(StreetManager);

 public:
  /// Which of the two kinds of section comes next.
  ENGINE_NESTED_ENUM(SectionType, None, R, L);

  /// Two screens' heights: one house and its garden.
  static constexpr float SECTION_WIDTH = 20.48f;
  /// How far beyond the outer sections clouds and vehicles come and go.
  static constexpr float AMBIENCE_MARGIN = 12.5f;

  static inline Ref<StreetManager> Instance;

  StreetSelectionManager& SelectionManager() const { return *_selectionManager; }
  /// The first of two at the same distance; null when the street has no house.
  Ref<StreetHouse> GetNearestTransformToXPosition(float x) const;

  void OnHouseLayoutClick(WorldMakerBuildingType buildingType);
  /// Asks, and then deletes the centred house.
  void DeleteButtonPress();

 private:
  void OnCreate() override;
  void OnStart() override;
  void Init();
  void InitStreet();
  void PlaceAmbience();
  void InstantiateSection(float x);
  Ref<StreetHouse> InstantiateHouse(WorldMakerBuildingType buildingType, std::string id, float x, bool isNew);
  void DeleteHouse(StreetHouse& house);

  // Settings
  Ref<StreetSelectionManager> _selectionManager;
  Ref<BackgroundPlanet> _planet;
  Ref<CameraIris> _iris;
  Ref<StreetCamera> _camera;
  Ref<RectTransform> _scrollableArea;
  Ref<SpriteRenderer> _backgroundSky;
  Ref<SceneObject> _sectionLPrefab;
  Ref<SceneObject> _sectionRPrefab;
  Ref<WorldCloudsSpawner> _cloudsSpawner;
  Ref<SceneObject> _cloudsEndPoint;
  Ref<StreetCloudSection> _cloudSectionLPrefab;
  Ref<StreetCloudSection> _cloudSectionRPrefab;
  Ref<SceneObject> _vehiclesEndPointL;
  Ref<SceneObject> _vehiclesEndPointR;
  Ref<StreetVehiclesSpawner> _vehiclesSpawnerL;
  Ref<StreetVehiclesSpawner> _vehiclesSpawnerR;

  SectionType _currentSectionType = SectionType::None;
  std::vector<Ref<StreetHouse>> _houses;
  std::vector<Ref<SceneObject>> _sections;
  std::vector<Ref<StreetCloudSection>> _cloudSections;
  /// Where the house that is being chosen will stand.
  std::optional<float> _newHouseX;
};

/// A strip of sky over a section, with clouds already on their way.
class StreetCloudSection : public Component {
  ENGINE_TYPE(StreetCloudSection);

 public:
  void Init(int sortingOrder, const SceneObject& endPoint, WorldCloudsSpawner& spawner);

 private:
  // Settings
  /// By default all that are below the object.
  std::vector<Ref<WorldCloud>> _clouds;
};

}  // namespace game
