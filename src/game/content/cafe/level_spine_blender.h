#pragma once

#include "engine/input/pointer_handlers.h"
#include "game/core/persistence/has_persistent_data.h"
#include "game/game.h"

namespace engine {
class ParticleSystem;
class Renderer;
class SkeletonRenderer;
class TrackEntry;
}  // namespace engine

namespace game {

class GameSoundPlayer;
class LevelBlenderFoodDropArea;
class LevelDrinkDispenserLiquid;
class LevelItem;

struct LevelSpineBlenderPD {
  bool foodBlockerActiveSelf = false;
  bool isDropAreaEnabled = false;
  bool isClosed = false;
  bool isFull = false;
  Color currentColor = Color::White();
  std::string idleAnimationName;

  ENGINE_RECORD(LevelSpineBlenderPD, foodBlockerActiveSelf, isDropAreaEnabled, isClosed, isFull, currentColor,
                idleAnimationName);
};

/// A kitchen blender. A tap opens or closes its lid; closing it over food blends a juice of the food's colours, and
/// the next tap pours the juice out for cups to fill from.
class LevelSpineBlender : public Component,
                          public IPointerDownHandler,
                          public IPointerClickHandler,
                          public IHasPersistentData {
  ENGINE_TYPE(LevelSpineBlender);

 public:
  bool IsClosed() const { return _isClosed; }
  bool IsFull() const { return _isFull; }
  Color GetCurrentColor() const { return _currentColor; }

  /// Taking the press is what lets the blender have the tap.
  void OnPointerDown(const PointerEvent&) override {}
  void OnPointerClick(const PointerEvent& event) override;

  /// The lid goes behind what falls into the jar, and in front of what lies in it.
  void ToggleLidLayer(bool isInFront);
  /// The mean of the foods' colours; white when none of them has one.
  static Color GetLiquidColor(const std::vector<Ref<LevelItem>>& items);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  void SetInteractable(bool isInteractable);
  Shared<TrackEntry> SetAnimation();
  void LiquidSetActive(bool isActive);
  void ColorLiquidSlot();
  std::string GetIdleAnimationNameForPD() const;
  void OnPoured();
  void OnLidMoved();
  void Blend(const std::vector<Ref<LevelItem>>& foods);

  // Settings
  Ref<SkeletonRenderer> _skeletonAnimation;
  Ref<LevelBlenderFoodDropArea> _dropArea;
  /// Keeps food out while it is active.
  Ref<SceneObject> _foodBlocker;
  /// The part of the skeleton that draws the lid.
  Ref<Renderer> _lid;
  Ref<LevelDrinkDispenserLiquid> _liquid;
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  bool _isInteractable = true;
  bool _isClosed = true;
  bool _isFull = false;
  Color _currentColor = Color::White();
};

}  // namespace game
