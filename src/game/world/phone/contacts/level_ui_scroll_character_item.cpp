/*
 * Turns taps and drags on a contact into actions on its avatar in the level. The direction at the
 * start of a drag decides its owner: a mainly sideways one takes hold of the character, and any
 * other leaves the held reference null, so its end is passed on to the page as a possible swipe.
 * The portrait's overlay follows each call or return that succeeds.
 */
#include "game/world/phone/contacts/level_ui_scroll_character_item.h"

#include "engine/render/camera.h"
#include "framework/sound/sound_manager.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_utils.h"
#include "game/world/phone/contacts/contacts_page.h"
#include "game/world/phone/contacts/contacts_thumb.h"

namespace game {

REGISTER_COMPONENT(LevelUIScrollCharacterItem, GameUIElement);

void LevelUIScrollCharacterItem::OnCreate() { _thumb = GetComponent<ContactsThumb>(); }

void LevelUIScrollCharacterItem::OnDeactivate() {
  GameUIElement::OnDeactivate();
  // The phone can close in mid-drag, and the finger's release would then reach nobody.
  if (!GameSceneManager::IsLeavingScene() && !GetObject().IsBeingDestroyed()) DropCharacter({});
}

void LevelUIScrollCharacterItem::OnBeginDrag(const PointerEvent& event) {
  // A tie counts as vertical: a delta of (5, 5) is left to the page.
  if (std::abs(event.delta.x) <= std::abs(event.delta.y)) return;
  const Vector2 pointer = CameraGetter::GetMainCamera()->ScreenToWorld(event.position);
  // An avatar already in the level is moved to the finger, not spawned a second time.
  Ref<LevelCharacter> character = LevelUtils::FindCharacter(_thumb->GetID());
  if (!character) character = Spawn(pointer);
  // Spawning can fail, and a character that is already being dragged is not taken over.
  if (!character || character->IsDragging()) return;

  character->GetObject().SetActive(true);
  character->GetObject().SetPosition3D({pointer, 0});
  _newCurrentlyDraggedItem = character;
  character->OnBeginDrag(event);
  SoundManager::instance->Play("Swoosh");
}

void LevelUIScrollCharacterItem::OnEndDrag(const PointerEvent& event) {
  _newCurrentlyDraggedItem ? DropCharacter(event) : GetComponentInParent<ContactsPage>()->OnEndDrag(event);
}

void LevelUIScrollCharacterItem::DropCharacter(const PointerEvent& event) {
  // Clearing the reference first makes the drop happen once, even if the finger's release still
  // arrives after deactivation has dropped the character.
  if (const Ref<LevelCharacter> character = std::exchange(_newCurrentlyDraggedItem, nullptr))
    character->OnEndDrag(event);
}

void LevelUIScrollCharacterItem::OnPointerClick(const PointerEvent& event) {
  if (event.dragging) return;
  SoundManager::instance->Play("Button Click 1");
  if (const Ref<LevelCharacter> present = LevelUtils::FindCharacter(_thumb->GetID())) {
    // The portrait brightens only if the character could really be sent; otherwise it stays
    // dimmed.
    if (LevelUtils::TrySendCharacterToPhone(*present)) _thumb->OverlaySetActive(false, false);
  } else if (const Ref<LevelCharacter> called = Spawn(CameraGetter::GetMainCamera()->GetObject().GetPosition())) {
    called->SetFlipped(false);
    called->PerformBasicDrop();
  }
}

Ref<LevelCharacter> LevelUIScrollCharacterItem::Spawn(Vector2 position) {
  const Ref<LevelCharacter> character = LevelUtils::SpawnCharacter(_thumb->GetID(), position);
  if (character) _thumb->OverlaySetActive(true, false);
  return character;
}

}  // namespace game
