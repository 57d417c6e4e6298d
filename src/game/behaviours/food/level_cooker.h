#pragma once

#include "engine/input/pointer_handlers.h"
#include "engine/tween/tween.h"
#include "game/core/persistence/has_persistent_data.h"

namespace game {

class GameSoundPlayer;
class LevelDropArea;
class LevelItem;

/// The knob of a grill or a hob. While it is on, raw food on the drop area smokes, and soon is cooked.
class LevelCooker : public Component,
                    public IPointerDownHandler,
                    public IPointerClickHandler,
                    public IHasPersistentData {
  ENGINE_TYPE(LevelCooker);

 public:
  bool IsOn() const { return _isOn; }
  void CookItem(LevelItem& item);
  void StopCookItem(LevelItem& item);

  /// Takes the press, so that the tap comes here.
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  /// The timer of one item that is being cooked.
  struct LevelCookerItemData {
    Ref<LevelItem> item;
    Tween timer;
  };

  void OnCreate() override;
  void SyncSound();
  void SyncState();
  void CancelTimer(LevelItem& item);

  // Settings
  Ref<LevelDropArea> _dropArea;
  /// Shown while it is on.
  Ref<SceneObject> _onState;
  Ref<GameSoundPlayer> _soundPlayer;
  std::string _soundName = "Frying Loop";
  float _volume = 0.5f;
  bool _isOn = false;

  std::vector<LevelCookerItemData> _itemsData;
};

}  // namespace game
