#pragma once

#include "game/content/foldables/level_foldable_item.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelProjector;

/// A roll-up screen. Wherever the light of a switched-on projector falls on it, the slide shows, inside the screen's
/// mask, and follows the two of them about. Folding the screen hides every slide on it.
class LevelProjectorScreen : public LevelFoldableItem {
  ENGINE_TYPE(LevelProjectorScreen);

 public:
  /// The slide of that projector on this screen, if it has one.
  Ref<SpriteRenderer> GetPicture(LevelProjector& projector) const;
  int GetPictureCount() const { return Count(_pictureByProjector); }

  void OnProjectorToggleState(LevelProjector& projector);
  void OnPictureSyncPosition(LevelProjector& projector);
  void SyncAllPicturesPositions();

  void OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) override;
  void OnBeginLand(Ref<LevelDropArea> area) override;
  Ref<LevelDropArea> OnEndLand() override;
  void OnParentBeginLand(LevelItem& parent, Ref<LevelDropArea> area) override;
  void OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) override;

 protected:
  void OnCreate() override;
  void OnSyncPosition(Vector2 pointerPosition) override;

 private:
  void MakePicture(LevelProjector& projector);
  void SyncPicture(const LevelProjector& projector, SpriteRenderer& picture);
  void DestoryPicture(LevelProjector& projector);
  void OnBeforeProjectorDestroyWhileInGameplay(LevelItem& projector);
  void StartLandingSyncIfNeeded();
  Routine SyncEveryFrame();

  OrderedMap<Ref<LevelProjector>, Ref<SpriteRenderer>> _pictureByProjector;
  Ref<SpriteRenderer> _spriteRenderer;
  RoutineHandle _onLandCoroutine;
};

}  // namespace game
