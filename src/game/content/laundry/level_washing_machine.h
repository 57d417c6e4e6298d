#pragma once

#include "game/game.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class CShape;
class GameSoundPlayer;
class LevelItem;
class LevelSimpleTransparentContainer;

/// A washing machine with a glass door: while it is shut, the clothes inside bob about in the drum, seen only through
/// its window, and can't be touched. It saves nothing of its own; what lay inside washes again on the next visit.
class LevelWashingMachine : public Component {
  ENGINE_TYPE(LevelWashingMachine);

 public:
  static constexpr std::string_view ON_SOUND = "Washing Machine On";
  static constexpr std::string_view LOOP_SOUND = "Washing Machine Loop";
  static constexpr std::string_view OFF_SOUND = "Washing Machine Off";

  /// What an item was like before it went round.
  struct ItemState {
    Vector2 position;
    OrderedMap<Ref<CShape>, bool> cShapes;
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
  };

  void StartWashing(const std::vector<Ref<LevelItem>>& items);
  void StopWashing(const std::vector<Ref<LevelItem>>& items);
  void StopSound();
  void OnDoorStateChange(const std::vector<Ref<LevelItem>>& items, bool isOpen);

 private:
  void OnCreate() override;
  void OnLevelPostInit();
  Routine PlaySound();
  void Wash(LevelItem& item);
  void Unwash(LevelItem& item, ItemState& state);

  // Settings
  Ref<LevelSimpleTransparentContainer> _container;
  /// Played when the door opens on washed things.
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _soundPlayer;

  OrderedMap<Ref<LevelItem>, ItemState> _itemsStartPositions;
};

}  // namespace game
