#pragma once

#include "game/core/interaction/game_ui_element.h"

namespace game {

class ContactsThumb;
class LevelCharacter;

/// What a finger does to a contact. A tap calls the avatar into the level or sends it away, a sideways drag pulls it
/// out, and any other drag is the page's.
class LevelUIScrollCharacterItem : public GameUIElement,
                                   public IBeginDragHandler,
                                   public IDragHandler,
                                   public IEndDragHandler,
                                   public IPointerClickHandler {
  ENGINE_TYPE(LevelUIScrollCharacterItem);

 public:
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void OnDeactivate() override;
  Ref<LevelCharacter> Spawn(Vector2 position);
  void DropCharacter(const PointerEvent& event);

  Ref<ContactsThumb> _thumb;
  Ref<LevelCharacter> _newCurrentlyDraggedItem;
};

}  // namespace game
