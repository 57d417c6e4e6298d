// What characters do with the barbershop's tools: scissors, a clipper, sprays, a hair dryer and perfume.

#include "engine/particles/particle_system.h"
#include "engine/skeleton/animation.h"
#include "game/animations/handlers/held_item_handler.h"
#include "game/animations/level_ca_hiding_handlers.h"
#include "game/behaviours/drag_actions/effects/on_drag_effects.h"
#include "game/content/vanity/level_hair_color_spray.h"
#include "game/content/vanity/level_perfume.h"
#include "game/core/sound/game_sound_player.h"

namespace game {
namespace {

using namespace CAEntries;

/// The side of the hand that holds the item, as the sprays' entries name it.
std::string_view SideOf(const LevelItem& item) {
  switch (item.GetMyItemOnCharacterType()) {
    case ItemOnCharacterType::RightHand: return "R";
    case ItemOnCharacterType::LeftHand: return "L";
    // Any placement other than a hand is logged and treated as left, so callers get one of the two
    // letters in every case.
    default: Log::Error("No case found for itemOnCharacterType[{}]", item.GetMyItemOnCharacterType()); return "L";
  }
}

/// A spray's entries for each hand, made once so that an entry handed out stays alive as long as the handler does.
struct SidedEntries {
  LevelCAConfigs left;
  LevelCAConfigs right;
  LevelCAConfigs all;

  // Each prefix makes one entry for each hand: "Hairspray_Other_" gives "Hairspray_Other_L" and
  // "Hairspray_Other_R". Two prefixes thus put two entries in `left`, two in `right` and four in
  // `all`, the left ones first.
  explicit SidedEntries(const std::vector<std::string>& prefixes) {
    std::vector<LevelCAConfig> leftEntries, rightEntries;
    for (const std::string& prefix : prefixes) {
      leftEntries.push_back(Once(prefix + "L"));
      rightEntries.push_back(Once(prefix + "R"));
    }
    left = Share(leftEntries);
    right = Share(rightEntries);
    all = left;
    all.insert(all.end(), right.begin(), right.end());
  }
  /// A handler that is on no item yet offers the left hand's.
  const LevelCAConfigs& For(const Ref<LevelItem>& item) const { return item && SideOf(*item) == "R" ? right : left; }
};

}  // namespace

// Lets a character cut hair with scissors held in the right hand, wearing the skin named in the
// settings and sounding at the animation's events.
class LevelCAScissorsItemHandler : public HeldItemHandler<LevelCAItemWithSkinHandlerBase> {
  ENGINE_TYPE(LevelCAScissorsItemHandler);

 public:
  LevelCAScissorsItemHandler()
      : HeldItemHandler({.folder = "Scissors",
                         .hand = CharacterHandType::RightHand,
                         .entries = {Once("Cutting_Hair_Other"), Once("Cutting_Hair_Other_Expert"),
                                     Once("Cutting_Hair_Other_Wrong"), Once("Cutting_Hair_Self"),
                                     Once("Cutting_Hair_Self_Wrong"), Once("Wiping_Off_Sweat_Scissors")}}) {}

  std::string GetSkinName() const override { return _skinName; }

  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override {
    HeldItemHandler::OnAnimationEvent(target, entry, event);
    // The event's name is not looked at, so each event that arrives here plays the sound. The
    // timing of the snips therefore lies in the animation, and the player may be left unset for
    // silent scissors.
    if (_soundPlayer) _soundPlayer->Play(_soundName);
  }

 private:
  // Settings
  std::string _skinName = "Scissors/scissors_1";
  std::string _soundName;
  Ref<GameSoundPlayer> _soundPlayer;
};

// Shaves with a clipper in the right hand. It hums through the shaving entries and falls silent
// for the one in which the character wipes off sweat.
class LevelCABarberClipperItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCABarberClipperItemHandler);

 public:
  // The entry list and the test in OnAnimationBegin share this name, so a change to it reaches
  // both. If they differed, the clipper would hum during the wipe.
  static constexpr std::string_view WIPING_OFF_SWEAT_ANIMATION_NAME = "Wiping_Off_Sweat_Clipper";

  LevelCABarberClipperItemHandler()
      : HeldItemHandler({.folder = "Barber_Clipper",
                         .hand = CharacterHandType::RightHand,
                         .entries = {Once("Shaving_Other"), Once("Shaving_Self_Face"), Once("Shaving_Self_Head"),
                                     Once(std::string(WIPING_OFF_SWEAT_ANIMATION_NAME))}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    // For a target that is no character, the base's work is all that happens and the hum is left
    // as it is.
    if (!AsCharacter(target)) return;
    // An entry that follows another without an end between them decides the hum afresh.
    if (config.name == WIPING_OFF_SWEAT_ANIMATION_NAME) {
      _soundPlayer->Stop();
    } else {
      _soundPlayer->Play("Barber_Clipper_Z1B5L1_loop", true);
    }
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    // Needed after a shaving entry, whose hum was started to go on by itself.
    _soundPlayer->Stop();
  }

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;
};

/// Colours the hair of whoever stands in the spray while the holder sprays, besides the holder's own.
class LevelCAHairColorSprayItemHandler : public LevelCAItemHandlerBase {
  ENGINE_TYPE(LevelCAHairColorSprayItemHandler);

 public:
  // The side is worked out at each call, as the can may have changed hands since the last one.
  LevelCAConfigs GetAnimations() override { return _entries.For(_sprayItem); }
  LevelCAConfigs GetAllAnimations() override { return _entries.all; }
  std::string GetFolderName() const override { return "Hairspray"; }

  // Takes the spray's effects under manual control, starts them, and then starts the routine that
  // looks for other characters in the spray. OnAnimationEnd undoes all three.
  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    LevelCAItemHandlerBase::OnAnimationBegin(target, config);
    const Ref<LevelCharacter> holder = AsCharacter(target);
    if (!holder) return;
    _hairColorSpray->IsManualEffectsControl = true;
    _hairColorSpray->StartSprayEffects();
    // One entry can follow another without an end between them. Whatever the earlier one started
    // is let go here, so the new routine begins with an empty list and no character is left
    // without its exit.
    StopTryColorOtherCharacters();
    _coloring = StartRoutine(TryColorOtherCharacters(holder));
  }

  void OnAnimationEnd(ICATarget& target) override {
    LevelCAItemHandlerBase::OnAnimationEnd(target);
    if (!AsCharacter(target)) return;
    _hairColorSpray->IsManualEffectsControl = false;
    _hairColorSpray->StopSprayEffects();
    StopTryColorOtherCharacters();
  }

 protected:
  void OnCreate() override {
    LevelCAItemHandlerBase::OnCreate();
    _hairColorSpray = GetComponent<LevelHairColorSpray>();
    _sprayItem = _hairColorSpray ? Ref<LevelItem>(*_hairColorSpray) : Ref<LevelItem>(GetLevelItem());
  }

 private:
  // Keeps _affectingCharacters in step with who is in the spray, and tells the spray of changes
  // only. A character who steps in is entered in that frame, is passed over while it stays, and is
  // exited in the first frame in which the test fails. The loop has no end of its own and runs
  // until StopTryColorOtherCharacters.
  Routine TryColorOtherCharacters(Ref<LevelCharacter> holder) {
    while (true) {
      // Walks a copy, so that a character added or removed while the spray's calls run cannot
      // invalidate the loop.
      for (const Ref<LevelCharacter>& character : std::vector(*LevelCharacter::List)) {
        if (!character || character == holder) continue;
        const auto known = std::ranges::find(_affectingCharacters, character);
        if (CanAffectCharactger(*character)) {
          if (known != _affectingCharacters.end()) continue;
          _affectingCharacters.push_back(character);
          _hairColorSpray->ForceEnterTarget(*character);
        } else if (known != _affectingCharacters.end()) {
          // `character` refers to the copied list and not to the erased entry, so it is still good
          // for the call that follows.
          _affectingCharacters.erase(known);
          _hairColorSpray->ForceExitTarget(*character);
        }
      }
      // One pass a frame. Without this wait the loop would never hand control back to the game.
      co_await NextFrame();
    }
  }

  /// The feet are below the can, and the head is in its spray.
  bool CanAffectCharactger(LevelCharacter& character) const {
    // Compares the left-to-right spans only. Feet from 2 to 4 and a can from 3 to 5 overlap, so
    // the head is tested next; a can from 6 to 8 fails here, however near the head it is.
    if (!character.GetBottomXWorldBounds().Intersects(_hairColorSpray->GetWorldXBounds())) return false;
    return _hairColorSpray->GetDragActionHandler().IsTouchingCharacterArea(
        character, LevelCharacterInteractionHandler::AreaType::Head);
  }

  void StopTryColorOtherCharacters() {
    // The list is emptied before the first exit is sent, so a call that led back here would find
    // nobody to exit twice. Characters that are gone by now are skipped.
    for (const Ref<LevelCharacter>& character : std::exchange(_affectingCharacters, {})) {
      if (character) _hairColorSpray->ForceExitTarget(*character);
    }
    // The routine has to stop as well, or its next pass would enter the same characters again.
    _coloring.Stop();
  }

  Ref<LevelHairColorSpray> _hairColorSpray;
  /// Whose hand decides the side of the entries.
  Ref<LevelItem> _sprayItem;
  // Those who were entered and not yet exited. The routine and StopTryColorOtherCharacters both
  // rely on it to pair each enter with one exit.
  std::vector<Ref<LevelCharacter>> _affectingCharacters;
  RoutineHandle _coloring;
  SidedEntries _entries{{"Hairspray_Other_", "Hairspray_Self_"}};
};

/// Mists another's hair with water at each squeeze of the animation.
class LevelCAHairWaterSprayItemHandler : public LevelCAItemHandlerBase {
  ENGINE_TYPE(LevelCAHairWaterSprayItemHandler);

 public:
  LevelCAConfigs GetAnimations() override { return _entries.For(_sprayItem); }
  LevelCAConfigs GetAllAnimations() override { return _entries.all; }
  std::string GetFolderName() const override { return "Water_Spray"; }

  void OnAnimationEvent(ICATarget& target, TrackEntry& entry, const AnimationEvent& event) override {
    LevelCAItemHandlerBase::OnAnimationEvent(target, entry, event);
    // Emits by hand as many particles as the system's first burst is set to: with a count of 12,
    // each event gives 12. Later bursts are not used, and a system without bursts gives the sound
    // alone.
    ParticleSystem& mist = _particleSystemHandler->GetParticleSystem();
    const auto& bursts = mist.GetSettings().bursts;
    if (!bursts.empty()) mist.Emit(bursts.front().count);
    if (_soundPlayer) _soundPlayer->Play("Hairspray_Water_Z1B5L1_water_spray");
  }

 protected:
  void OnCreate() override {
    LevelCAItemHandlerBase::OnCreate();
    _particleSystemHandler = GetComponent<LevelParticleSystemOnDragItemHandler>();
    _sprayItem = GetLevelItem();
  }

 private:
  // Settings
  Ref<GameSoundPlayer> _soundPlayer;

  Ref<LevelItem> _sprayItem;
  Ref<LevelParticleSystemOnDragItemHandler> _particleSystemHandler;
  // A single prefix, so each hand has one entry and `all` has two.
  SidedEntries _entries{{"Spray_Water_Other_"}};
};

/// Blows and hums as it does while it is dragged, for as long as the entry lasts.
class LevelCAHairDryerItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAHairDryerItemHandler);

 public:
  LevelCAHairDryerItemHandler()
      : HeldItemHandler({.folder = "Hair_Dryer",
                         .hand = CharacterHandType::LeftHand,
                         .entries = {Once("Dry_Hair_Self"), Once("Dry_Hair_Other")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    if (!AsCharacter(target)) return;
    // Comes before the air starts, so that the particles never begin from a flipped dryer.
    if (GetLevelItem().IsFlipped()) GetLevelItem().SetFlipped(false);
    _particleSystemHandler->PlayParticles();
    _soundHandler->StartSound();
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    _particleSystemHandler->StopParticles();
    _soundHandler->StopSound();
  }

 protected:
  void OnCreate() override {
    HeldItemHandler::OnCreate();
    // Both are looked up on this handler's own object and used without a check, so a dryer needs
    // the two drag handlers beside this one.
    _particleSystemHandler = GetComponent<LevelParticleSystemOnDragItemHandler>();
    _soundHandler = GetComponent<LevelSoundOnDragItemHandler>();
  }

 private:
  Ref<LevelParticleSystemOnDragItemHandler> _particleSystemHandler;
  Ref<LevelSoundOnDragItemHandler> _soundHandler;
};

// Lets a character put on perfume with the left hand, and has the perfume's particles active for
// just as long as that entry lasts.
class LevelCAPerfumeItemHandler : public HeldItemHandler<> {
  ENGINE_TYPE(LevelCAPerfumeItemHandler);

 public:
  LevelCAPerfumeItemHandler()
      : HeldItemHandler(
            {.folder = "Perfume", .hand = CharacterHandType::LeftHand, .entries = {Once("Putting_On_Perfume")}}) {}

  void OnAnimationBegin(ICATarget& target, const LevelCAConfig& config) override {
    HeldItemHandler::OnAnimationBegin(target, config);
    if (AsCharacter(target)) _perfume->ParticlesSetActive(true);
  }

  void OnAnimationEnd(ICATarget& target) override {
    HeldItemHandler::OnAnimationEnd(target);
    // Asks the same question as OnAnimationBegin, so particles are switched off for the same kind
    // of target that they were switched on for.
    if (AsCharacter(target)) _perfume->ParticlesSetActive(false);
  }

 private:
  // Settings
  Ref<LevelPerfume> _perfume;
};

// The base named for each handler is the component class and not the HeldItemHandler template. The
// colour spray and the dryer list no settings, because they find their partners in OnCreate.
REGISTER_COMPONENT(LevelCAScissorsItemHandler, LevelCAItemWithSkinHandlerBase, _skinName, _soundName, _soundPlayer);
REGISTER_COMPONENT(LevelCABarberClipperItemHandler, LevelCAItemHandlerBase, _soundPlayer);
REGISTER_COMPONENT(LevelCAHairColorSprayItemHandler, LevelCAItemHandlerBase);
REGISTER_COMPONENT(LevelCAHairWaterSprayItemHandler, LevelCAItemHandlerBase, _soundPlayer);
REGISTER_COMPONENT(LevelCAHairDryerItemHandler, LevelCAItemHandlerBase);
REGISTER_COMPONENT(LevelCAPerfumeItemHandler, LevelCAItemHandlerBase, _perfume);

}  // namespace game
