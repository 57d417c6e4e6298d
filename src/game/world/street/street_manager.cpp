/*
 * Builds the street scene from the player's saved data and handles adding and deleting houses.
 * InitStreet lays out alternating sections, puts the saved houses on them, fits clouds, vehicles
 * and sky to the resulting width, and sends the camera to a house or to an empty plot. For a plot,
 * the layout selection opens on arrival, and OnHouseLayoutClick builds and saves the chosen house.
 * Deleting asks first, removes the saved data and loads a scene again instead of rearranging the
 * street in place.
 */
#include "game/world/street/street_manager.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "framework/app/direct_start.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/day_night/camera_iris.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/light/light_manager.h"
#include "game/core/popups/game_popups_manager.h"
#include "game/world/ambience/world_clouds.h"
#include "game/world/street/street_camera.h"
#include "game/world/street/street_house.h"
#include "game/world/street/street_selection_manager.h"
#include "game/world/street/street_vehicles.h"

namespace game {

REGISTER_COMPONENT(StreetManager, Component, _selectionManager, _planet, _iris, _camera, _scrollableArea,
                   _backgroundSky, _sectionLPrefab, _sectionRPrefab, _cloudsSpawner, _cloudsEndPoint,
                   _cloudSectionLPrefab, _cloudSectionRPrefab, _vehiclesEndPointL, _vehiclesEndPointR,
                   _vehiclesSpawnerL, _vehiclesSpawnerR, DeleteButtonPress);
REGISTER_COMPONENT(StreetCloudSection, Component, _clouds);

namespace {
constexpr float kSamePlace = 0.01f;
}

void StreetCloudSection::Init(int sortingOrder, const SceneObject& endPoint, WorldCloudsSpawner& spawner) {
  // Clouds set in the prefab take precedence; otherwise the children are collected.
  if (_clouds.empty()) _clouds = GetComponentsInChildren<WorldCloud>();
  for (const Ref<WorldCloud>& cloud : _clouds) cloud->Init(nullptr, sortingOrder, endPoint, spawner);
}

void StreetManager::OnCreate() { Instance = this; }

// Init uses other managers' instances, so it waits until the framework stands.
void StreetManager::OnStart() { WhenFrameworkStands(*this, {this, &StreetManager::Init}); }

// The selection manager and the cloud spawner are initialised before InitStreet, which uses both.
void StreetManager::Init() {
  LightManager::Instance->Init();
  _iris->Init();
  _selectionManager->Init();
  _cloudsSpawner->Init();
  InitStreet();
  _planet->Init();
}

void StreetManager::InstantiateSection(float x) {
  // Each section takes the opposite side of the one before, and its clouds follow the same choice
  // at the same place.
  const bool isL = _currentSectionType != SectionType::L;
  _currentSectionType = isL ? SectionType::L : SectionType::R;
  const Placement placement{.position = Vector2(x, 0)};
  _sections.emplace_back(Instantiate(isL ? *_sectionLPrefab : *_sectionRPrefab, placement));
  _cloudSections.emplace_back(Instantiate(isL ? *_cloudSectionLPrefab : *_cloudSectionRPrefab, placement));
}

Ref<StreetHouse> StreetManager::InstantiateHouse(WorldMakerBuildingType buildingType, std::string id, float x,
                                                 bool isNew) {
  const Ref<StreetHouse> original = Templates::Load<StreetHouse>(fmt::format("Street/Houses/{}", buildingType));
  // Nothing is added to _houses when the building type has no template, so callers must expect
  // null.
  if (!original) return nullptr;
  StreetHouse& house = Instantiate(*original);
  house.Init(std::move(id), x, isNew);
  _houses.emplace_back(house);
  return house;
}

// Let W be SECTION_WIDTH. Three saved houses stand at 0, W and 2W, with empty sections at -W and
// 3W. While building, the plot takes 3W and the closing section moves to 4W. With no saved street
// the plot is at 0, because x starts at -W.
void StreetManager::InitStreet() {
  namespace Houses = WorldMakerDataManager;
  InstantiateSection(-SECTION_WIDTH);
  float x = -SECTION_WIDTH;
  const std::optional<MakerStreetData> street = Houses::TryLoadMakerStreetData(*Houses::CurrentMakerStreetType);
  for (int i = 0; street && i < Count(street->MakerHouseIDs); ++i) {
    const auto house = Houses::TryLoadMakerHouseData(*Houses::CurrentMakerStreetType, street->MakerHouseIDs[i], false);
    if (!house) continue;
    x = static_cast<float>(i) * SECTION_WIDTH;
    InstantiateSection(x);
    InstantiateHouse(house->BuildingType, house->ID, x, false);
  }

  // Stays null when no house has the current id; TweenToHouse then picks the one nearest to the
  // camera.
  Ref<StreetHouse> target;
  if (*Houses::IsCurrentlyBuilding) {
    x += SECTION_WIDTH;
    InstantiateSection(x);
    // Remembered for OnHouseLayoutClick, which may run after the view has moved.
    _newHouseX = x;
  } else {
    const auto found = std::ranges::find_if(
        _houses, [](const Ref<StreetHouse>& house) { return house->GetID() == *Houses::CurrentMakerHouseID; });
    if (found != _houses.end()) target = *found;
  }
  InstantiateSection(x + SECTION_WIDTH);

  PlaceAmbience();
  _camera->Init();
  if (_newHouseX) {
    // The layouts appear only when the camera has reached the plot.
    _camera->TweenToPosition(*_newHouseX, {this, [this] { _selectionManager->SelectionSetActive(true); }});
  } else {
    _camera->TweenToHouse(target);
  }
  *Houses::IsCurrentlyBuilding = false;
}

void StreetManager::PlaceAmbience() {
  // Sections are added from left to right, so the first and last are the street's outer ones.
  const float first = _sections.front()->GetPosition().x;
  const float last = _sections.back()->GetPosition().x;
  if (Count(_sections) > 1) {
    _cloudsSpawner->GetObject().SetX(first - AMBIENCE_MARGIN);
    _cloudsEndPoint->SetX(last + AMBIENCE_MARGIN);
    _vehiclesEndPointL->SetX(first - AMBIENCE_MARGIN);
    _vehiclesEndPointR->SetX(last + AMBIENCE_MARGIN);
    // Vehicles and clouds start and end AMBIENCE_MARGIN beyond the centres of the outer sections.
    _vehiclesSpawnerL->Init(first - AMBIENCE_MARGIN);
    _vehiclesSpawnerR->Init(last + AMBIENCE_MARGIN);
  }
  for (const Ref<StreetCloudSection>& section : _cloudSections) {
    section->Init(WorldCloudsSpawner::GetCloudSortingOrder(), *_cloudsEndPoint, *_cloudsSpawner);
  }

  // Five sections from -W to 3W have their centre at W and a width of 5W. The area then reaches
  // from -1.5W to 3.5W, half a section past the outer centres.
  const Vector2 center(Count(_sections) > 1 ? (first + last) / 2 : 0, 0);
  const Vector2 size(static_cast<float>(Count(_sections)) * SECTION_WIDTH, GameCamera::HEIGHT);
  _scrollableArea->GetObject().SetPosition(center);
  _scrollableArea->SetSize(size);
  _backgroundSky->GetObject().SetPosition(center);
  _backgroundSky->SetSize(size);
}

Ref<StreetHouse> StreetManager::GetNearestTransformToXPosition(float x) const {
  Ref<StreetHouse> nearest;
  float nearestDistance = 0;
  for (const Ref<StreetHouse>& house : _houses) {
    const float distance = std::abs(house->GetObject().GetPosition().x - x);
    // The first house is taken whatever its distance, and on a tie the earlier one stays. An empty
    // street gives null.
    if (nearest && distance >= nearestDistance) continue;
    nearest = house;
    nearestDistance = distance;
  }
  return nearest;
}

void StreetManager::OnHouseLayoutClick(WorldMakerBuildingType buildingType) {
  _selectionManager->SelectionSetActive(false);
  // The plot's own place: a drag while the layouts show may have moved the view onto another house.
  const float x = _newHouseX.value_or(_camera->GetPosition().x);
  const Ref<StreetHouse> house = InstantiateHouse(buildingType, *WorldMakerDataManager::CurrentMakerHouseID, x, true);
  // Leaves before anything is saved, and keeps _newHouseX, so the plot's place is not lost.
  if (!house) return;
  _newHouseX.reset();
  // Back to the plot, and away from the house that the view may have come to rest on meanwhile.
  if (std::abs(_camera->GetPosition().x - x) > kSamePlace) _camera->TweenToHouse(house);
  // The saved rooms are those of the house's prefab, with the ids and types set there.
  std::vector<MakerLevelData> levels;
  for (const Ref<StreetHouseLevel>& level : house->GetLevels())
    levels.push_back({level->GetID(), level->GetLevelType()});
  WorldMakerDataManager::SaveMakerHouseData(*WorldMakerDataManager::CurrentMakerHouseID,
                                            *WorldMakerDataManager::CurrentMakerStreetType, buildingType,
                                            std::move(levels));
}

void StreetManager::DeleteButtonPress() {
  // A house under construction is not saved as finished in the player's eyes, so no deletion
  // starts while one is being built.
  if (*StreetHouse::IsSpineAnimating) return;
  const auto centered =
      std::ranges::find_if(_houses, [](const Ref<StreetHouse>& house) { return house->IsCentered(); });
  // No house may be centred, as on a street that holds just an empty plot.
  if (centered == _houses.end()) return;
  GamePopupsManager::Instance->PresentPopup(GamePopupType::Delete,
                                            {*centered, [this, house = *centered] { DeleteHouse(*house); }});
}

void StreetManager::DeleteHouse(StreetHouse& house) {
  // The data goes first, because the street is rebuilt from it on loading. If that fails, the
  // scene stays as it is.
  if (!WorldMakerDataManager::TryDeleteMakerHouseData(*WorldMakerDataManager::CurrentMakerStreetType, house.GetID())) {
    return;
  }
  // _houses still contains the deleted one, hence the minus one: two houses lead back to the
  // street, a single one to the world map.
  GameSceneManager::LoadScene(Count(_houses) - 1 > 0 ? SceneType::Street : SceneType::World);
}

}  // namespace game
