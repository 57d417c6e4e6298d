#pragma once

#include "game/game.h"

namespace engine {
class Button;
class FocusPoint;
class SnapScroll;
}  // namespace engine

namespace game {

class AvatarMakerLobbyEmptySlot;
class AvatarMakerLobbyFilledSlot;
class AvatarMakerLobbyPlatform;
class AvatarMakerLobbySlot;

/// The row of the player's avatars, where one is picked for the editor, begun or deleted.
class AvatarMakerLobbyManager : public Component {
  ENGINE_TYPE(AvatarMakerLobbyManager);

 public:
  static constexpr std::string_view DEFAULT_PREVIOUS_SCENE_NAME = "World";
  static constexpr std::string_view EMPTY_SLOT_FTUE_GUID = "AvatarMakerLobbyManagerEmptySlotFTUEGuid";

  static inline Ref<AvatarMakerLobbyManager> Instance;
  /// Where the back button leads, once. Set by whoever opens the lobby from elsewhere than the map.
  static inline PerRun<std::string> PreviousSceneName{std::string(DEFAULT_PREVIOUS_SCENE_NAME)};

  void MoveToScrollPoint(FocusPoint& point);
  void DeleteButton();
  void BackButton();

 private:
  void OnCreate() override;
  void OnStart() override;

  void SetupCharacters();
  void PerformFTUECheck();
  template <class Slot>
  Slot& AddSlot(const Slot& original);
  Ref<AvatarMakerLobbyFilledSlot> GetFocusedAvatar() const;
  void SyncDeleteButton();
  void Delete(AvatarMakerLobbyFilledSlot& slot);
  bool OnAndroidBack();

  // Settings
  Ref<SnapScroll> _snapScroll;
  Ref<AvatarMakerLobbyPlatform> _platform;
  Ref<Button> _backButton;
  Ref<SceneObject> _deleteButton;
  Ref<AvatarMakerLobbyEmptySlot> _emptySlotPrefab;

  std::vector<Ref<AvatarMakerLobbySlot>> _slots;
};

}  // namespace game
