#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/interaction/stationary_interactable_item.h"
#include "game/world/street/world_maker_data_manager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class StreetHouse;

/// A room behind the front of a house. Its picture is the room's last screenshot, and a tap opens the room.
/// At night it reads as an evening indoors, its lamps lit, however dark the street is.
class StreetHouseLevel : public StationaryInteractableItem, public IPointerClickHandler {
  ENGINE_TYPE(StreetHouseLevel);

 public:
  int GetID() const { return _id; }
  LevelType GetLevelType() const { return _levelType; }

  void Init(StreetHouse& house);
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void ShowThumbnail();
  void SyncTimeOfDay(bool isImmediate);
  /// The room becomes the current level only once the street has been left under its own id.
  void OnBeforeSceneLoadStage3();

  // Settings
  /// By default the object's own.
  Ref<SpriteRenderer> _spriteRenderer;
  /// The number of the room in its house. Saves are named after it, so it never changes.
  int _id = 0;
  LevelType _levelType = LevelType::None;
  /// What the default picture shows at night only: the glow of its lamps and the dark in its windows. A screenshot
  /// shows the room's own.
  Ref<SceneObject> _night;

  Ref<StreetHouse> _house;
  bool _isEntering = false;
  /// A screenshot taken at night is lit as the evening already.
  bool _isNightPicture = false;
};

/// A house of the street. The one that the view rests on is centred: its front opens on its rooms.
/// A drag that begins on it moves the street.
class StreetHouse : public StationaryInteractableItem {
  ENGINE_TYPE(StreetHouse);

 public:
  static constexpr float Y_POSITION = -4.75f;

  /// While a house is being built anywhere in the street.
  static inline PerRun<bool> IsSpineAnimating{false};
  /// The house is centred, and may be deleted.
  static inline StaticEvent<Ref<StreetHouse>> OnHouseEligibleForDeletionAction;

  const std::string& GetID() const { return _id; }
  bool IsCentered() const { return _isCentered; }
  WorldMakerBuildingType GetBuildingType() const { return _buildingType; }
  const std::vector<Ref<StreetHouseLevel>>& GetLevels() const { return _levels; }

  /// A new house is built before the player's eyes.
  void Init(std::string id, float x, bool isNew);
  /// Takes the cover off (true) or puts it back.
  void FadeClosed(bool isOpen);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void OnTeardown() override;
  void Construct();
  void OnConstructed(SceneObject& animation);
  void ShowHouse();
  void SetLevelsActive(bool isActive);
  void OnCameraBeginDrag();
  void OnCameraTweenComplete(Ref<StreetHouse> house);

  // Settings
  WorldMakerBuildingType _buildingType = WorldMakerBuildingType::None;
  Ref<SpriteRenderer> _closed;
  std::vector<Ref<StreetHouseLevel>> _levels;

  std::string _id;
  bool _isCentered = false;
  bool _isConstructing = false;
  std::vector<Ref<SpriteRenderer>> _spriteRenderers;
};

}  // namespace game
