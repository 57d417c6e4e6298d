#pragma once

#include "engine/skeleton/track_entry.h"
#include "game/game.h"
#include "game/level/characters/character_hand_type.h"

namespace engine {
class Animation;
class Rig;
}  // namespace engine

namespace game {

class LevelCharacter;

/// The one way to tell a character's skeleton what to play. Track 0 moves the body, and track 1 plays over it.
/// An animation that the rig lacks is logged, changes nothing and gives a detached entry.
class LevelCharacterAnimator {
 public:
  static constexpr std::string_view IDLE_STAND_ANIMATINO_NAME = "Idle_Stand_1";
  static constexpr std::string_view kSittingIdle = "Sit_On_Chair_Idle";
  static constexpr std::string_view kSleepingIdle = "CA/Bed/Lay_Down_In_Bed_Left_Side_Sleeping";
  static constexpr int kBodyTrack = 0;
  static constexpr int kOverlayTrack = 1;

  /// Held things whose middles come closer than this are drawn over each other.
  static constexpr float kHeldThingsApart = 0.5f;

  explicit LevelCharacterAnimator(LevelCharacter& character) : _character(character) {}

  /// Whether the animation ever brings what the two hands hold to one place, as one that holds a thing in both hands,
  /// or in either, does.
  static bool BringsHandsTogether(const Shared<const Rig>& rig, const Animation& animation);
  /// The form of such an animation to play while the other hand holds a thing of its own: `holding` does what
  /// `drawnBy`, the arm that it was made for, does in it, and the other arm keeps its thing apart. Any other animation
  /// is played as it is.
  static Shared<const Animation> GetOneArmedForm(const Shared<const Rig>& rig, const Shared<const Animation>& animation,
                                                 CharacterHandType holding, CharacterHandType drawnBy);

  /// `ensureRequiredTextures` is for an animation that shows pictures of no worn skin.
  Shared<TrackEntry> SetAnimation(std::string_view name, bool loop, bool ensureRequiredTextures = false,
                                  int trackIndex = kBodyTrack, bool useTopBonesOnly = false);
  /// Queues it.
  Shared<TrackEntry> AddAnimation(std::string_view name, bool loop, bool ensureRequiredTextures = false,
                                  int trackIndex = kBodyTrack, bool useTopBonesOnly = false);
  void SetEmtyAnimation(int trackIndex, float mixDuration);

  /// Plays what the body plays on in the form that fits what the hands hold now.
  void OnHandsChanged();

  Shared<TrackEntry> PlayStandIdleAnimation();
  /// Starts at a random point, so that a crowd does not breathe in step.
  void PlayIdleAnimationOnCharacterInit();
  /// The one that fits how it is locked, sits, lies or stands.
  void PlayProperIdleAnimation();

  Shared<TrackEntry> PlayAnimationAndReturnToStandIdle(std::string_view name, bool ensureRequiredTextures = false,
                                                       int trackIndex = kBodyTrack);
  Shared<TrackEntry> PlayAnimationAndReturnToProperIdle(std::string_view name, bool ensureRequiredTextures = false,
                                                        int trackIndex = kBodyTrack);
  Shared<TrackEntry> PlayAnimationAndReturnToPrevious(std::string_view name, bool ensureRequiredTextures = false,
                                                      int trackIndex = kBodyTrack);

  // Being picked up, let go, and landing.
  void OnBeginMovement();
  void OnEndMovement();
  void OnEndLand();
  bool IsLastFallHigh() const;
  bool ShouldPlayFallHighAnimation() const;

 private:
  Shared<TrackEntry> SetAddAnimationInternal(std::string_view name, bool loop, bool ensureRequiredTextures,
                                             int trackIndex, bool add, bool useTopBonesOnly);
  const std::set<int>& GetTopBonesIndexes();
  struct Form {
    Shared<const Animation> animation;
    /// The hand whose thing acts as the other hand's would, and so faces the other way.
    CharacterHandType mirrored = CharacterHandType::None;
  };
  /// What the body plays of the animation, given what the hands hold.
  Form ChooseForm(const Shared<const Animation>& animation) const;
  void MirrorHeldThing(CharacterHandType hand);

  LevelCharacter& _character;
  std::set<int> _topBonesIndexes;
};

}  // namespace game
