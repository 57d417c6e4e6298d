/*
 * Acts as soon as the pointer goes down, without waiting for a full click. It marks its hint as
 * pressed, stores the current scene's name for the way back, and only then asks for the lobby, so
 * the stored name is that of the scene being left.
 */
#include "game/world/phone/contacts/contacts_add_button.h"

#include "framework/sound/sound_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/hints/ftue_ui_button.h"

namespace game {

REGISTER_COMPONENT(ContactsAddButton, GameUIElement);

void ContactsAddButton::OnStart() {
  if (const Ref<FTUEUIButton> hint = GetComponent<FTUEUIButton>()) hint->ResetTimer();
}

void ContactsAddButton::OnPointerDown(const PointerEvent& event) {
  GameUIElement::OnPointerDown(event);
  FTUEUIButton::SetPressedIfExists(GetObject());
  SoundManager::instance->Play("Button Click 1");
  *AvatarMakerLobbyManager::PreviousSceneName = GameSceneManager::GetCurrentSceneName();
  GameSceneManager::LoadScene(SceneType::AvatarMakerLobby);
}

}  // namespace game
