#pragma once

#include "game/game.h"

namespace engine {
class SkeletonRenderer;
class Skin;
class TextAsset;
}  // namespace engine

namespace game {

class AvatarSpineSkinsManager;
class GameSoundPlayer;
class LevelBarbershopMachineTablet;
class LevelCharacter;
class LevelCharacterRestAreaBase;
class LevelSitArea;

/// The styles that a barbershop machine offers, from its text.
struct LevelBarbershopMachineHairsData {
  struct Hair {
    /// Each "Category/variant".
    std::vector<std::string> skins;
    /// The whole hair, unless `colorTop` is given.
    std::string color;
    std::string colorTop;
    std::string colorBottom;

    ENGINE_RECORD(Hair, skins, color, colorTop, colorBottom);
  };

  std::vector<Hair> hairs;

  ENGINE_RECORD(LevelBarbershopMachineHairsData, hairs);
};

/// A barber's chair under a hood. With someone in the chair its middle button lights, and a press lowers the hood and
/// gives that character the style on the tablet, for good.
class LevelBarbershopMachine : public Component {
  ENGINE_TYPE(LevelBarbershopMachine);

 public:
  static constexpr float CHANGE_HAIR_DELAY_SECONDS = 1;

  bool IsInProgress = false;

  int GetHairsCout() const { return static_cast<int>(_data.hairs.size()); }
  /// Logs an index out of range, and gives none.
  const LevelBarbershopMachineHairsData::Hair* GetHairData(int index) const;
  void SetHair(int index, AvatarSpineSkinsManager& skinsManager, bool isMaksed, bool saveData) const;
  void OnGoButtonClick();
  Ref<LevelCharacter> GetCurrentCharacter() const { return _currentCharacter; }

 private:
  void OnCreate() override;
  void Init();
  void AddSkin(std::string_view skinName, bool refreshSpine);
  void RefreshSkeletonAnimation();
  void SetGoButtonAppearance(bool interactable);
  void OnCharacterEndDrop(LevelCharacterRestAreaBase& area, LevelCharacter& character);
  void OnCharacterPickUp(LevelCharacterRestAreaBase& area, LevelCharacter& character);
  void OnWorkingComplete();

  // Settings
  /// The look of the machine's buttons and cup.
  int _skinId = 1;
  Ref<GameSoundPlayer> _soundPlayer;
  Shared<TextAsset> _dataTextAsset;
  Ref<LevelBarbershopMachineTablet> _tablet;
  Ref<LevelSitArea> _sitArea;
  Ref<SkeletonRenderer> _skeletonAnimation;

  LevelBarbershopMachineHairsData _data;
  Shared<Skin> _skin;
  RoutineHandle _changeHair;
  Ref<LevelCharacter> _currentCharacter;
};

}  // namespace game
