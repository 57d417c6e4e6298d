/*
 * Fills the lobby's scroll with a slot for each saved avatar, pads it with empty ones up to
 * twenty, and moves to the last avatar. A tap on a slot hands an id to the editor, a new one if
 * the slot is empty, and loads the editor's scene. Every slot has a focus point in the scroll, so
 * _slots and the scroll's points must be added to and removed from together. Deleting waits for a
 * popup's answer.
 */
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/snap_scroll.h"
#include "framework/sound/sound_manager.h"
#include "framework/utils/timers.h"
#include "framework/windows/window_manager.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/maker/avatar_maker_flow.h"
#include "game/avatars/maker/avatar_maker_manager.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_filled_slot.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_platform.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/core/interaction/ui_reach.h"
#include "game/core/popups/game_popups_manager.h"
#include "game/level/characters/level_character_data.h"

namespace game {

REGISTER_COMPONENT(AvatarMakerLobbyManager, Component, _snapScroll, _platform, _backButton, _deleteButton,
                   _emptySlotPrefab, DeleteButton, BackButton);

namespace {

constexpr int kMaxNumberOfCharacters = 20;
constexpr float kHintSeconds = 0.5f;
constexpr float kHintRadius = 0.35f;
constexpr float kPopSeconds = 0.2f;

void OpenEditor(int characterID) {
  // Set before the load, because the editor reads it in its OnStart.
  AvatarMakerManager::CurrentCharacterID = characterID;
  GameSceneManager::LoadScene(SceneType::AvatarMaker);
}

}  // namespace

void AvatarMakerLobbyManager::OnCreate() {
  Instance = this;
  SnapScroll::OnFocusAction.Add(this, &AvatarMakerLobbyManager::SyncDeleteButton);
  SnapScroll::OnFocusLostAction.Add(this, &AvatarMakerLobbyManager::SyncDeleteButton);
  AvatarMakerLobbyEmptySlot::OnEmptySlotClickAction.Add(this,
                                                        [] { OpenEditor(AvatarSpineDataManager::GetNewMakerID()); });
  AvatarMakerLobbyFilledSlot::OnFilledSlotClickAction.Add(this, &OpenEditor);
  WindowManager::OnBackButtonAction.Add(this, &AvatarMakerLobbyManager::OnAndroidBack);
}

void AvatarMakerLobbyManager::OnStart() {
  AvatarMakerFlow::PlayMusicIfNeeded();
  SetupCharacters();
}

template <class Slot>
Slot& AvatarMakerLobbyManager::AddSlot(const Slot& original) {
  Slot& slot = Instantiate(original, {.parent = _snapScroll->GetScrollView().GetContent().GetObject()});
  _slots.emplace_back(slot);
  _snapScroll->AddPoint(slot.GetFocusPoint());
  return slot;
}

void AvatarMakerLobbyManager::SetupCharacters() {
  // Without a saved list the loop has nothing to do. Ids past the twentieth get no slot.
  for (const int id : AvatarSpineDataManager::TryLoadMakerOnlyIDList().value_or(std::vector<int>())) {
    if (Count(_slots) == kMaxNumberOfCharacters) break;
    AddSlot(*Templates::Load<AvatarMakerLobbyFilledSlot>("AvatarMakerLobby/FilledSlot")).Init(id);
  }
  // Counted before the padding. With 3 avatars, 17 empty slots follow and the view starts at index
  // 2; with none, it starts at index 0.
  const int avatars = Count(_slots);
  while (Count(_slots) < kMaxNumberOfCharacters) AddSlot(*_emptySlotPrefab);
  if (avatars == 0) PerformFTUECheck();

  _snapScroll->GetScrollView().SetNormalizedPosition({0, 0});
  const Ref<AvatarMakerLobbySlot> start = _slots[std::max(avatars - 1, 0)];
  Utils::ExecuteNextFrame(*this, [this, start] { MoveToScrollPoint(start->GetFocusPoint()); });
}

/// A new player can do nothing but tap the first slot.
void AvatarMakerLobbyManager::PerformFTUECheck() {
  // Once the hint has been pressed, a player who deletes every avatar still gets the lobby without
  // these locks.
  if (FTUEUIButton::WasPressed(EMPTY_SLOT_FTUE_GUID)) return;
  // The locks need no undoing here, because the one tap left open loads another scene.
  _snapScroll->GetScrollView().SetEnabled(false);
  _backButton->SetInteractable(false);
  for (const Ref<AvatarMakerLobbySlot>& slot : _slots) slot->IsInteractable = slot == _slots.front();

  auto& hint = _slots.front()->GetObject().AddComponent<FTUEUIButton>();
  hint.SetFTUEGuid(std::string(EMPTY_SLOT_FTUE_GUID));
  hint.ResetTimer();
  hint.SetFTUETime(kHintSeconds);
  hint.SetUseWiggle(false);
  hint.SetUseSpotlight(true);
  hint.SetMinSpotlightRadius(kHintRadius);
}

void AvatarMakerLobbyManager::MoveToScrollPoint(FocusPoint& point) { _snapScroll->MoveTo(point); }

// Null both when nothing is in focus and when the slot in focus is an empty one, so callers need
// one test to know whether there is an avatar to delete.
Ref<AvatarMakerLobbyFilledSlot> AvatarMakerLobbyManager::GetFocusedAvatar() const {
  const Ref<FocusPoint> point = _snapScroll->GetFocusedPoint();
  return point ? point->GetComponent<AvatarMakerLobbyFilledSlot>() : nullptr;
}

void AvatarMakerLobbyManager::SyncDeleteButton() {
  // Focus can change again within the 0.2 seconds of a pop, and the older tween would then work
  // against the new one.
  Tween::CancelAll(_deleteButton);
  Tween::Scale(_deleteButton, GetFocusedAvatar() ? 1 : 0, kPopSeconds).With(Ease::OutSine);
}

void AvatarMakerLobbyManager::DeleteButton() {
  const Ref<AvatarMakerLobbyFilledSlot> slot = GetFocusedAvatar();
  // The focus may have moved to an empty slot while the button was still shrinking.
  if (!slot) return;
  SoundManager::instance->Play("Button Click 1");
  GamePopupsManager::Instance->PresentPopup(GamePopupType::Delete, {slot, [this, slot] { Delete(*slot); }});
}

void AvatarMakerLobbyManager::Delete(AvatarMakerLobbyFilledSlot& slot) {
  LevelCharacterData::DeleteData(slot.GetCharacterID());
  AvatarSpineDataManager::DeleteCharacter(slot.GetCharacterID());

  // The slot leaves the list and the scroll before it is destroyed, so that neither is left
  // pointing at a dead object.
  RemoveFirst(_slots, Ref<AvatarMakerLobbySlot>(slot));
  _snapScroll->RemovePoint(slot.GetFocusPoint());
  _platform->ResetPosition();
  slot.GetObject().SetActive(false);
  slot.GetObject().Destroy();
  // Keeps the number of slots as it was: 3 avatars and 17 empty slots become 2 and 18.
  AddSlot(*_emptySlotPrefab);

  Utils::ExecuteNextFrame(*this, [this] {
    FocusPoint& nearest = *_snapScroll->GetNearestPoint();
    nearest.GetComponent<AvatarMakerLobbySlot>()->ResetScale();
    MoveToScrollPoint(nearest);
  });
}

void AvatarMakerLobbyManager::BackButton() {
  // The exchange puts the default name back while handing over the old one, so a scene set for
  // this visit does not carry over to the next.
  AvatarMakerFlow::Leave(std::exchange(*PreviousSceneName, std::string(DEFAULT_PREVIOUS_SCENE_NAME)));
}

bool AvatarMakerLobbyManager::OnAndroidBack() {
  // The back key follows the button on screen: whatever covers the button and would stop a tap,
  // such as a popup, stops the key as well.
  if (!GameSceneManager::IsLeavingScene() && IsObjectRaycastNotBlocked(_backButton->GetObject())) BackButton();
  return true;
}

}  // namespace game
