#pragma once

#include "game/level/items/level_item.h"

namespace engine {
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelSpawn;
class LevelSpawner;

struct LevelCameraPhotoPD {
  /// Empty for a photo without a picture.
  std::string spriteName;
  /// The folder of the sprite, ending in a slash.
  std::string spritePath;
  ENGINE_RECORD(LevelCameraPhotoPD, spriteName, spritePath);
};

/// A toy camera. A tap prints an instant photo of one of its pictures, which jumps out and falls into the level.
class LevelCameraItem : public LevelItem {
  ENGINE_TYPE(LevelCameraItem);

 public:
  static constexpr std::string_view SPRITES_PATH_PREFIX = "Level/";

 protected:
  void OnCreate() override;
  void OnPointerClickInternal(const PointerEvent& event) override;

 private:
  // Settings
  std::string _resourcesFolderName;
  Ref<LevelSpawner> _spawner;
  Ref<LevelSpawn> _prefab;
  Ref<ParticleSystem> _particleSystem;

  std::vector<Shared<Sprite>> _sprites;
};

/// A toy camera's photo.
class LevelCameraPhoto : public LevelItem {
  ENGINE_TYPE(LevelCameraPhoto);

 public:
  void SetSprite(Shared<Sprite> sprite, std::string_view path);

  PersistentData GetPersistentData() override;
  void SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) override;

 private:
  // Settings
  Ref<SpriteRenderer> _spriteRenderer;

  std::string _spriteName;
  std::string _spritePath;
};

namespace CameraPhotos {
/// Plays the shutter and the flash of a camera.
void PlayShot(Ref<ParticleSystem> flash);
/// Where a photo jumps to, out of a camera at that place.
Vector2 LandingSpotBelow(Vector2 cameraPosition);
}  // namespace CameraPhotos

}  // namespace game
