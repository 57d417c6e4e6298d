#pragma once

#include "game/content/foldables/level_foldable_item.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

struct LevelProjectorPD {
  /// The slide on show; 0 while off.
  int pictureIndex = 0;

  ENGINE_RECORD(LevelProjectorPD, pictureIndex);
};

/// A slide projector. Folded means switched on: a tap switches it on, each further tap shows the next slide, and the
/// tap after the last slide switches it off. Screens in its light show the slide (`LevelProjectorScreen`).
class LevelProjector : public LevelFoldableItem {
  ENGINE_TYPE(LevelProjector);

 public:
  /// The saved slide is one of these.
  static constexpr int MAX_SLIDES = 11;

  /// Switched on or off, or a new slide.
  static inline StaticEvent<LevelProjector&> OnProjectorToggleStateAction;
  /// Its light moved.
  static inline StaticEvent<LevelProjector&> OnPictureSyncPositionAction;

  bool IsOn() const { return IsFolded(); }
  SpriteRenderer& GetPicture() const { return *_picture; }
  /// The slide that the next tap shows: 0 while off, and after the last slide.
  int GetPictureIndex() const { return _pictureIndex; }
  void ToggleState() override;
  /// The order of what it stands in, as the scene draws it.
  int GetActualSortingOrder() const;

  void OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) override;
  void OnBeginLand(Ref<LevelDropArea> area) override;
  Ref<LevelDropArea> OnEndLand() override;
  void OnParentBeginLand(LevelItem& parent, Ref<LevelDropArea> area) override;
  void OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnSyncPosition(Vector2 pointerPosition) override;

 private:
  int GetSlideCount() const { return Count(_sprites); }
  int GetShownSlide() const;
  void ShowSlide(int index);
  void StartLandingSyncIfNeeded();
  Routine RaiseSyncEveryFrame();

  // Settings
  Ref<SpriteRenderer> _picture;
  std::vector<Shared<Sprite>> _sprites;

  int _pictureIndex = 0;
  RoutineHandle _onLandCoroutine;
};

}  // namespace game
