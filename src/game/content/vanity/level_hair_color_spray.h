#pragma once

#include "game/behaviours/drag_actions/character_area_drag_actions.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace game {

class GameSoundPlayer;

/// A can of hair colour. A head that stays in its spray for a moment takes its two colours, top and bottom.
class LevelHairColorSpray : public LevelSimpleDragActionCharacterAreaBase {
  ENGINE_TYPE(LevelHairColorSpray);

 public:
  static constexpr float COLOR_DELAY_SECONDS = 0.5f;

  /// While set, the spray's particles and sound are left to whoever set it, such as a character who sprays.
  bool IsManualEffectsControl = false;

  void ForceEnterTarget(LevelCharacter& character) { OnTargetEnter(character); }
  void ForceExitTarget(LevelCharacter& character) { OnTargetExit(Ref<LevelCharacter>(character)); }
  void StartSprayEffects();
  void StopSprayEffects();

 protected:
  void OnCreate() override;
  void OnEndDragInternal(const PointerEvent& event) override;
  LevelCharacterInteractionHandler::AreaType GetAreaTypeToCheck() const override {
    return LevelCharacterInteractionHandler::AreaType::Head;
  }
  void OnTargetEnter(LevelCharacter& character) override;
  void OnTargetExit(Ref<LevelCharacter> character) override;

 private:
  void InitColorSprites();
  void InitParticlesColor();
  void ColorTarget(LevelCharacter& character);

  // Settings
  Color _colorTop = Color::White();
  Color _colorBottom = Color::White();
  Ref<ParticleSystem> _particleSystem;
  Ref<GameSoundPlayer> _gameSoundPlayer;
  std::string _soundName;
  Ref<SpriteRenderer> _topColorSprite;
  Ref<SpriteRenderer> _bottomColorSprite;

  int _targetCounter = 0;
  /// Heads that are in the spray and not yet coloured.
  std::vector<Ref<LevelCharacter>> _targetedLevelCharacters;
};

}  // namespace game
