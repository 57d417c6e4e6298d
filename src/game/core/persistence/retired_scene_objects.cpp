#include "game/core/persistence/retired_scene_objects.h"

namespace game {

namespace {

struct Retired {
  std::string_view sceneGuid;
  /// The first build whose scene file no longer has it.
  int build;
};

/// By scene, the objects that left it. Saves hold their guids, so they stay as they were.
const OrderedMap<std::string, std::vector<Retired>> kRetired{
    // The movable bell at "ReceptionDesk/Surface/Bell", which the desk's fixed bell replaced.
    {"Level_LuxuryGround_Z1B3L1", {{"6352e6466bc4473125a7978e7d6f7d47", 36}}},
};

}  // namespace

bool RetiredSceneObjects::IsRetiredHere(std::string_view sceneGuid, int savedInBuild) {
  const std::vector<Retired>* retired = kRetired.Find(Scenes::GetActive().GetName());
  return retired && std::ranges::any_of(*retired, [&](const Retired& object) {
           return object.sceneGuid == sceneGuid && savedInBuild < object.build;
         });
}

}  // namespace game
