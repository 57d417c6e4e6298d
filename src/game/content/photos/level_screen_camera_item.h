#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Texture;
}  // namespace engine

namespace game {

class LevelScreenCaptureHandler;
class LevelSpawn;
class LevelSpawner;

struct LevelCameraScreenPhotoPD {
  /// The name under which the file manager keeps the picture; empty for a photo without one.
  std::string texturePath;
  ENGINE_RECORD(LevelCameraScreenPhotoPD, texturePath);
};

/// A camera that photographs the place in front of it. Its photos are kept as pictures in the player's files, and its
/// first photo zooms up by itself once it has landed.
class LevelScreenCameraItem : public LevelItem {
  ENGINE_TYPE(LevelScreenCameraItem);

 public:
  static constexpr std::string_view IMAGES_DIRECTORY = "/PersistantData/Levels/Regular/ScreenCameraItem/Images/";
  static constexpr std::string_view kPhotoNamePrefix = "LevelScreenCameraItem_Photo_";

  /// Whether a saved name may be read: a plain name right in the photos' folder.
  static bool IsPhotoTextureName(std::string_view textureName);

  void OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) override;
  void OnParentEndDragTweenUpdate(LevelItem& parent, float value) override;
  void OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) override;
  void OnEndDragTweenUpdate(float value) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;
  void OnSyncPosition(Vector2 pointerPosition) override;

 private:
  void FollowWithCapture();
  /// A name that no other photo has, even one taken in the same millisecond.
  static std::string MakeTextureName();

  // Settings
  Ref<LevelSpawner> _spawner;
  Ref<LevelSpawn> _prefab;
  Ref<ParticleSystem> _particleSystem;

  Ref<LevelScreenCaptureHandler> _screenCaptureHandler;
  bool _didZoomPhotoFirstTime = false;
};

/// A screen camera's photo. A tap zooms it up in front of the view, and any touch of the level puts it back.
class LevelCameraScreenPhoto : public LevelItem {
  ENGINE_TYPE(LevelCameraScreenPhoto);

 public:
  bool IsZoomedIn() const { return _isZoomedIn; }
  const std::string& GetTexturePath() const { return _texturePath; }

  void SetTexture(const Shared<Texture>& texture, std::string_view path);
  void ZoomIn();
  void OnGameCameraPointerDown();
  void OnSpawnFromCamera(const PointerEvent& event, bool shouldZoomInOnEndLand);

  Ref<LevelDropArea> OnEndLand() override;
  void OnBeforeDestroyWhileInGameplay() override;

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  void OnStart() override;

  // Settings
  Ref<SpriteRenderer> _spriteRenderer;

  static constexpr float kPictureWidth = 2.1f;
  static constexpr float kZoomSeconds = 0.1f;
  static constexpr float kZoomedHeightFactor = 4;

  std::string _texturePath;
  bool _isZoomedIn = false;
  bool _shouldZoomInOnEndLand = false;
  Vector2 _positionBeforeZoom;
  Ref<SceneObject> _parentBeforeZoom;
  int _sortingOrderBeforeZoom = 0;
};

}  // namespace game
