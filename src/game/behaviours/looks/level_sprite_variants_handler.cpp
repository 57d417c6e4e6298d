/*
 * Swaps the sprite of an object for one from its resource folder, then brings what depends on the
 * picture into line. Only the sprite's name is saved, and a load goes back through SetSprite, so
 * shape and item are refreshed then too.
 */
#include "game/behaviours/looks/level_sprite_variants_handler.h"

#include "engine/core/strings.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/utils/stored_data.h"
#include "game/core/persistence/records/item_records.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/items/level_item.h"
#include "game/level/level_utils.h"

namespace game {

REGISTER_COMPONENT(LevelSpriteVariantsHandler, Component, _spritesFolder, _spriteRenderer);

std::vector<Shared<Sprite>> LevelSpriteVariantsHandler::GetSprites() const {
  return Resources::LoadAll<Sprite>(GetFolderPath());
}

void LevelSpriteVariantsHandler::SetSprite(Shared<Sprite> sprite) {
  if (!sprite) {
    WenzoUtils::LogErrorWithInfo(fmt::format("sprite is null! gameObject[{}]", GetName()), this);
    return RemoveObject();
  }
  _spriteRenderer->SetSprite(sprite);
  // The order matters: the shape is initialized again once the new sprite is in place, and the
  // item syncs to it only after that. Listeners are told last, when all of this is up to date.
  const auto shape = _spriteRenderer->GetComponent<CShape>();
  if (shape) shape->Init();
  if (const auto item = GetComponent<LevelItem>()) {
    if (shape) item->SyncCurrentCShape();
    item->SetDraggingOffset();
  }
  OnSpriteSetAction(sprite);
}

void LevelSpriteVariantsHandler::RemoveObject() {
  if (const auto item = GetComponent<LevelItem>()) return LevelUtils::DestroyLevelItem(item, true);
  GetObject().Destroy();
}

PersistentData LevelSpriteVariantsHandler::GetPersistentData() {
  const Shared<Sprite>& shown = _spriteRenderer->GetSprite();
  return PDUtils::AddData({}, LevelSpriteVariantsHandlerPD{shown ? shown->GetName() : ""});
}

void LevelSpriteVariantsHandler::SetPersistentData(const PersistentData& allData, const SceneObjectMap&) {
  const auto saved = PDUtils::TryGetData<LevelSpriteVariantsHandlerPD>(allData);
  if (!saved) return;
  if (Trim(saved->spriteName).empty()) return Log::Error("spriteName is null or empty! gameObject[{}]", GetName());
  // With the folder "Hats" and the name "Red" this loads "Level/ItemSprites/Hats/Red". A blank
  // name leaves the object as it is, but a name that yields no sprite makes SetSprite remove it.
  SetSprite(Utils::LoadFromResources<Sprite>(GetFolderPath() + saved->spriteName));
}

}  // namespace game
