/*
 * Puts the player's stored house, if there is one, on its plot of the map, and opens the street
 * scene for that plot on a tap.
 */
#include "game/world/map/world_street_entry.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/shapes/c_shape.h"

namespace game {

REGISTER_COMPONENT(WorldStreetEntry, WorldEnterableEntity, _streetType, _house, _nightLight);

// The guid of the scene object doubles as the house's key, so changing it would cut the plot off
// from its stored house.
const std::string& WorldStreetEntry::GetHouseID() const { return GetComponent<PDSceneObject>()->GetSceneGuid(); }

void WorldStreetEntry::OnStart() {
  const auto house = WorldMakerDataManager::TryLoadMakerHouseData(_streetType, GetHouseID(), true);
  if (!house) return;
  const std::string path = "World/Buildings/Zone_01_HM" + ToString(house->BuildingType);
  const Shared<Sprite> sprite = Resources::Load<Sprite>(path);
  // Without a sprite the plot keeps its look and does not count as built.
  if (!sprite) return;
  _house->SetSprite(sprite);
  _nightLight->SetSprite(Resources::Load<Sprite>(path + "_NM"));
  _house->GetObject().GetOrAddComponent<CShape>().Init();
  _isBuilt = true;
}

void WorldStreetEntry::OnPointerClickInternal() {
  // The house and the building flag are set before the scene is loaded, since LoadScene is given
  // only the scene's name.
  WorldMakerDataManager::SetCurrentMakerHouseData(GetHouseID(), _streetType);
  *WorldMakerDataManager::IsCurrentlyBuilding = !_isBuilt;
  LoadScene(ToString(SceneType::Street));
}

}  // namespace game
