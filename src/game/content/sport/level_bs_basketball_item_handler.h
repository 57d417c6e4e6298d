#pragma once

#include "engine/input/pointer_event.h"
#include "engine/tween/tween.h"
#include "game/content/sport/target_type.h"
#include "game/level/characters/character_hand_type.h"

namespace engine {
class SortingGroup;
struct AnimationEvent;
}  // namespace engine

namespace game {

class DragDropItemBase;
class GameSoundPlayer;
class LevelBSHoop;
class LevelCAHandlerBase;
class LevelCAItemWithSkinHandlerBase;
class LevelCharacter;
class LevelItem;
class ICATarget;

/// A basketball. Its holder dribbles it and shoots it at the nearest hoop in front; seven shots in ten go in, and the
/// others hit the board, the ring or the floor and bounce away.
class LevelBSBasketballItemHandler : public Component {
  ENGINE_TYPE(LevelBSBasketballItemHandler);

 public:
  static inline StaticEvent<LevelBSBasketballItemHandler&, LevelBSHoop&> OnScoreAction;
  /// Also when a rebound off the board or the ring lands.
  static inline StaticEvent<LevelBSBasketballItemHandler&, LevelBSHoop&> OnFailedToScoreAction;

  /// A shot at the hoop in front of the holder.
  void ShootFromCurrentHolder(TargetType targetType, bool scores);
  void Shoot(LevelBSHoop& hoop, TargetType targetType, Vector2 sortingTransformPosition, bool scores, float arcFactor,
             bool isRebound);
  void PlaySound(std::string_view clipName);

  Ref<LevelCharacter> GetCurrentHolder() const { return _currentHolder; }

 private:
  void OnCreate() override;
  void OnTeardown() override;
  void OnPlacedOnCharacter(LevelCharacter& character, ItemOnCharacterType type);
  void OnHolderBeginDrag(DragDropItemBase&, const PointerEvent&);
  void OnCARemovedFromCharacter(LevelCAHandlerBase&, ICATarget&) { ClearCurrentHolder(); }
  void OnCharacterSpineEvent(const AnimationEvent& event);
  void ClearCurrentHolder();
  void EndSkinDisplay();

  void OnShotStep(float t, Vector2 from, Vector2 to, const LevelBSHoop& hoop, TargetType targetType, float arcFactor,
                  bool isRebound);
  void OnShotLanded(LevelBSHoop& hoop, TargetType targetType, Vector2 vector, bool scores);
  void ScoreInternal(LevelBSHoop& hoop);
  void MissInternal(Vector2 vector);
  /// The ball at rest again, on the floor at the sorting object.
  void Settle();

  // Settings
  std::string _hitFloorSoundName;
  Ref<GameSoundPlayer> _soundPlayer;

  Ref<SceneObject> _sortingTransform;
  Ref<SortingGroup> _sortingTransformSortinGroup;
  Ref<LevelItem> _levelItem;
  Ref<LevelCharacter> _currentHolder;
  CharacterHandType _characterHandType = CharacterHandType::None;
  Ref<LevelCAItemWithSkinHandlerBase> _caHandler;
  Tween _fall;
};

}  // namespace game
