/*
 * Lets a thumb be dragged into the level: Init dresses the dragged object, and the end of the drag
 * looks for a character near it, makes that one leave its rest area and destroys the object.
 */
#include "game/animations/menu/animation_drag_drop_item.h"

#include "engine/render/sprite_renderer.h"
#include "game/animations/menu/level_contextual_animation_item.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/characters/level_character.h"

namespace game {
namespace {

constexpr float kReach = 2;

}  // namespace

REGISTER_COMPONENT(AnimationDragDropItem, DragDropItemBase);

void AnimationDragDropItem::Init(LevelContextualAnimationItem& item, Shared<Sprite> sprite, std::string animationName) {
  _item = item;
  _animationName = std::move(animationName);
  GetComponent<SpriteRenderer>()->SetSprite(std::move(sprite));
  GetComponent<CShape>()->Init();
  SyncCurrentCShape();
  SetUseDragPositionOffset(true);
}

void AnimationDragDropItem::OnEndDragInternal(const PointerEvent&) {
  // The search below takes the first match, so this order decides which of several characters
  // within reach is chosen.
  LevelCharacter::SortCharacters();
  const auto reached = std::ranges::find_if(LevelCharacter::List, [this](const Ref<LevelCharacter>& character) {
    return Distance(Vector2(character->GetMyRenderer()->GetBounds().center), GetObject().GetPosition()) <= kReach;
  });
  if (reached != LevelCharacter::List.end()) (*reached)->DropFromRestAreaIfExists();
  GetObject().Destroy();
}

}  // namespace game
