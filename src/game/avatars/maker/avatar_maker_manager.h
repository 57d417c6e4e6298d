#pragma once

#include "game/game.h"

namespace game {

class AvatarMakerCategoriesManager;
class AvatarMakerCharacterManager;
class AvatarMakerColorsManager;
class AvatarMakerThumbsManager;
class AvatarSpineSkinsManager;

/// The scene in which one avatar is dressed and coloured: starts its menus, saves, and leaves.
class AvatarMakerManager : public Component {
  ENGINE_TYPE(AvatarMakerManager);

 public:
  static inline Ref<AvatarMakerManager> Instance;
  /// Whom to edit. Set before the scene loads, and kept after it for the avatar's arrival in the world.
  static inline PerRun<int> CurrentCharacterID{0};

  AvatarMakerCategoriesManager& GetCategoriesManager() const { return *_categoriesManager; }
  AvatarMakerColorsManager& GetColorsManager() const { return *_colorsManager; }
  AvatarSpineSkinsManager& GetSkinsManager() const { return *_skinsManager; }

  void SaveCharacterData();
  /// To the lobby. What the dice did last is not kept.
  void BackButton();
  /// Sends the avatar into the world.
  void DoneButton();

 protected:
  void OnStart() override;

 private:
  void OnCreate() override;
  void OnAppPause(bool isPaused) override;

  bool OnAndroidBack();

  // Settings
  Ref<AvatarMakerThumbsManager> _thumbsManager;
  Ref<AvatarMakerCategoriesManager> _categoriesManager;
  Ref<AvatarMakerColorsManager> _colorsManager;
  Ref<AvatarSpineSkinsManager> _skinsManager;
  Ref<AvatarMakerCharacterManager> _characterManager;

  bool _isAvatarLoaded = false;
};

}  // namespace game
