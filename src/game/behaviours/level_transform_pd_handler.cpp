/*
 * Leaves both directions to TransformPD: saving adds its record to empty data, and loading hands
 * it all the data, the object map and this object.
 */
#include "game/behaviours/level_transform_pd_handler.h"

#include "game/core/persistence/records/transform_pd.h"

namespace game {

REGISTER_COMPONENT(LevelTransformPDHandler, Component);

PersistentData LevelTransformPDHandler::GetPersistentData() {
  return PDUtils::AddData({}, TransformPD::Of(GetObject()));
}

void LevelTransformPDHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  TransformPD::SetFromData(allData, sceneObjects, GetObject());
}

}  // namespace game
