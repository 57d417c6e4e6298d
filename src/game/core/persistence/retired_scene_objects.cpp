#include "game/core/persistence/retired_scene_objects.h"

namespace game {

namespace {

/// By scene, the scene guids of the objects that left it. Saves hold these, so they stay as they were.
const OrderedMap<std::string, std::vector<std::string>> kRetired{
    // The movable bell at "ReceptionDesk/Surface/Bell", which the desk's fixed bell replaced.
    {"Level_LuxuryGround_Z1B3L1", {"6352e6466bc4473125a7978e7d6f7d47"}},
};

}  // namespace

bool RetiredSceneObjects::IsRetiredHere(std::string_view sceneGuid) {
  const std::vector<std::string>* guids = kRetired.Find(Scenes::GetActive().GetName());
  return guids && Contains(*guids, sceneGuid);
}

}  // namespace game
