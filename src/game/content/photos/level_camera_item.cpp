/*
 * A tap on the camera spawns a photo, gives it a random sprite from the camera's folder and lets
 * it jump out and land. The photo remembers the sprite's name and folder rather than the image,
 * and loads the sprite again from these when it is restored.
 */
#include "game/content/photos/level_camera_item.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/sound/sound_manager.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/core/utils/game_tweens.h"

namespace game {

REGISTER_COMPONENT(LevelCameraItem, LevelItem, _resourcesFolderName, _spawner, _prefab, _particleSystem);
REGISTER_COMPONENT(LevelCameraPhoto, LevelItem, _spriteRenderer);

namespace {

constexpr int kMaxPhotos = 7;
constexpr float kJumpSeconds = 0.3f;

}  // namespace

namespace CameraPhotos {

void PlayShot(Ref<ParticleSystem> flash) {
  // The upper bound is exclusive: Camera_1, Camera_2 or Camera_3.
  SoundManager::instance->Play(fmt::format("Camera_{}", Random::Range(1, 4)));
  if (flash) flash->Play();
}

Vector2 LandingSpotBelow(Vector2 cameraPosition) {
  // A camera at (5, 3) gives an x between 4 and 6 and a y of 2.
  return {cameraPosition.x + Random::Range(-1.0f, 1.0f), cameraPosition.y - 1};
}

}  // namespace CameraPhotos

void LevelCameraItem::OnCreate() {
  LevelItem::OnCreate();
  if (!_resourcesFolderName.empty()) {
    _sprites = Resources::LoadAll<Sprite>(fmt::format("{}{}", SPRITES_PATH_PREFIX, _resourcesFolderName));
  }
}

void LevelCameraItem::OnPointerClickInternal(const PointerEvent& event) {
  const Vector2 position = GetObject().GetPosition();
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(_prefab, position, nullptr, kMaxPhotos, false);
  // Without a spawned photo there is no sound or flash either.
  if (!spawn) return;
  if (const Ref<LevelCameraPhoto> photo = spawn->GetComponent<LevelCameraPhoto>()) {
    if (!_sprites.empty()) {
      photo->SetSprite(Random::Pick(_sprites), fmt::format("{}{}/", SPRITES_PATH_PREFIX, _resourcesFolderName));
    }
    // The jump ends after this call has returned, so the event is copied into the callback.
    // OnEndDrag then treats the photo as if it had just been let go at the landing spot.
    photo->PlayLandingMotion(GameTweens::JumpTo(*photo, CameraPhotos::LandingSpotBelow(position), kJumpSeconds)
                                 .OnComplete(photo.Get(), [photo = photo.Get(), event] { photo->OnEndDrag(event); }));
  }
  CameraPhotos::PlayShot(_particleSystem);
}

void LevelCameraPhoto::SetSprite(Shared<Sprite> sprite, std::string_view path) {
  _spriteName = sprite ? sprite->GetName() : "";
  _spritePath = path;
  _spriteRenderer->SetSprite(std::move(sprite));
}

PersistentData LevelCameraPhoto::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelCameraPhotoPD{_spriteName, _spritePath});
}

void LevelCameraPhoto::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelCameraPhotoPD>(allData);
  if (!saved || saved->spriteName.empty()) return;
  // The two parts are simply joined, which is why the path must end in a slash: "Level/Toys/" and
  // "Bear" load "Level/Toys/Bear".
  if (Shared<Sprite> sprite = Resources::TryLoad<Sprite>(saved->spritePath + saved->spriteName)) {
    SetSprite(std::move(sprite), saved->spritePath);
  }
}

}  // namespace game
