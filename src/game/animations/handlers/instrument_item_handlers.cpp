// Instruments that the avatar wears as a skin while it plays them, with their music and the notes that rise from them.

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/animations/handlers/ca_entries.h"
#include "game/animations/level_ca_hiding_handlers.h"
#include "game/core/sound/game_sound_player.h"
#include "game/level/characters/level_character.h"

namespace game {

/// The music plays from the beginning of an entry to its end. While the skin is worn the item itself stays on the
/// character, unseen, where its notes rise.
class LevelCAInstrumentItemHandlerBase : public LevelCAItemWithSkinHandlerBase {
  ENGINE_TYPE(LevelCAInstrumentItemHandlerBase);

 public:
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    LevelCAItemWithSkinHandlerBase::OnAnimationBegin(target, config);
    SoundPlayerSetActive(true);
    OnMusicBegin(config);
    if (const Ref<LevelCharacter> character = AsCharacter(target)) TakeInHands(*character);
  }

  void OnAnimationEnd(ICATarget& target) override {
    LevelCAItemWithSkinHandlerBase::OnAnimationEnd(target);
    SoundPlayerSetActive(false);
  }

 protected:
  virtual void OnMusicBegin(const LevelCAConfig&) {}
  /// With nothing else in them.
  virtual void TakeInHands(LevelCharacter& character) = 0;

  void OnSkinAdded() override {
    _spriteRenderer->SetEnabled(false);
    GetObject().SetLocalPosition3D({_onCharacterLocalPosition, 0});
    GetObject().SetLocalRotation(_onCharacterLocalZRotation);
    if (_particleSystem) _particleSystem->SetEmissionEnabled(true);
  }

  void OnSkinRemoved() override {
    _spriteRenderer->SetEnabled(true);
    if (_particleSystem) _particleSystem->SetEmissionEnabled(false);
  }

  // Settings
  int _skinIndex = 1;
  /// The notes.
  Ref<ParticleSystem> _particleSystem;

 private:
  void SoundPlayerSetActive(bool value) {
    if (!_soundPlayer || (value && _soundName.empty())) return;
    if (value) {
      _soundPlayer->Play(_soundName, true);
    } else {
      _soundPlayer->Stop();
    }
  }

  // Settings
  /// Where the item sits on the instrument's bone.
  Vector2 _onCharacterLocalPosition;
  float _onCharacterLocalZRotation = 0;
  std::string _soundName;
  Ref<GameSoundPlayer> _soundPlayer;
  /// The item's own picture, which the skin stands in for.
  Ref<SpriteRenderer> _spriteRenderer;
};

/// Strummed across the chest. Tuning sends up a note now and then; rock and roll a flurry.
class LevelCAGuitarItemHandler : public LevelCAInstrumentItemHandlerBase {
  ENGINE_TYPE(LevelCAGuitarItemHandler);

 public:
  static constexpr std::string_view kTuningAnimationName = "Tuning_Guitar";
  static constexpr float kTuningNotesPerSecond = 0.5f;
  static constexpr float kPlayingNotesPerSecond = 2;

  LevelCAConfigs GetAnimations() override { return _animations; }
  std::string GetFolderName() const override { return "Guitar"; }
  std::string GetSkinName() const override { return fmt::format("Guitars/guitar_{}", _skinIndex); }

 protected:
  std::string GetBoneName() const override { return "Guitars"; }

  void OnMusicBegin(const LevelCAConfig& config) override {
    if (!_particleSystem) return;
    _particleSystem->GetSettings().rate =
        config.name == kTuningAnimationName ? kTuningNotesPerSecond : kPlayingNotesPerSecond;
  }

  void TakeInHands(LevelCharacter& character) override { ReleaseOtherItems(character); }

 private:
  LevelCAConfigs _animations =
      CAEntries::Share({CAEntries::Loop("Playing_Guitar"), CAEntries::Loop("Playing_In_The_Zone"),
                        CAEntries::Loop("RocknRoll"), CAEntries::Loop(std::string(kTuningAnimationName))});
};

/// Held up to the mouth by the left hand, which keeps the unseen item meanwhile.
class LevelCASaxophoneItemHandler : public LevelCAInstrumentItemHandlerBase {
  ENGINE_TYPE(LevelCASaxophoneItemHandler);

 public:
  /// Named after the skin, whose animation fits it.
  LevelCAConfigs GetAnimations() override {
    const std::string name = fmt::format("Play_Saxophone{}_Playing", _skinIndex);
    if (_animations.empty() || _animations.front()->name != name)
      _animations = CAEntries::Share({CAEntries::Loop(name)});
    return _animations;
  }
  std::string GetFolderName() const override { return "Saxophone"; }
  std::string GetSkinName() const override { return fmt::format("Saxophone/saxophone_{}", _skinIndex); }
  CharacterHandType GetHandForEntry(int) const override { return CharacterHandType::LeftHand; }

 protected:
  std::string GetBoneName() const override { return "Saxophone_1/1"; }

  void TakeInHands(LevelCharacter& character) override {
    EnsureHand(character, CharacterHandType::LeftHand);
    ReleaseOtherItems(character);
  }

 private:
  // Kept, so that an entry handed out lives as long as the handler.
  LevelCAConfigs _animations;
};

REGISTER_COMPONENT(LevelCAInstrumentItemHandlerBase, LevelCAItemWithSkinHandlerBase, _skinIndex,
                   _onCharacterLocalPosition, _onCharacterLocalZRotation, _particleSystem, _soundName, _soundPlayer,
                   _spriteRenderer);
REGISTER_COMPONENT(LevelCAGuitarItemHandler, LevelCAInstrumentItemHandlerBase);
REGISTER_COMPONENT(LevelCASaxophoneItemHandler, LevelCAInstrumentItemHandlerBase);

}  // namespace game
