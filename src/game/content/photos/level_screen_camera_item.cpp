/*
 * A tap on the camera captures the view, spawns a photo and stores the picture in a file, whose
 * name the photo holds from then on. The photo saves that name, loads the picture by it when
 * restored, and deletes the file when it is destroyed during play. Zooming detaches the photo from
 * its parent and remembers its place, so that the next press on the level can undo it. The capture
 * camera is moved along whenever the item or its parent moves.
 */
#include "game/content/photos/level_screen_camera_item.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/timers.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/photos/level_camera_item.h"
#include "game/core/camera/game_camera.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/utils/game_tweens.h"
#include "game/core/utils/hierarchy_log.h"
#include "game/level/pictures/level_screen_capture_handler.h"

namespace game {

REGISTER_COMPONENT(LevelScreenCameraItem, LevelItem, _spawner, _prefab, _particleSystem);
REGISTER_COMPONENT(LevelCameraScreenPhoto, LevelItem, _spriteRenderer);

namespace {

constexpr int kMaxPhotos = 15;
constexpr float kJumpSeconds = 0.3f;
constexpr float kZoomInDelaySeconds = 0.1f;

}  // namespace

bool LevelScreenCameraItem::IsPhotoTextureName(std::string_view textureName) {
  // The folder followed by "Photo_1" passes. An empty rest, "..", or "a/b" fails, as none of these
  // is a plain name right in the folder.
  if (!textureName.starts_with(IMAGES_DIRECTORY)) return false;
  const std::string_view name = textureName.substr(IMAGES_DIRECTORY.size());
  return !name.empty() && name.find('/') == std::string_view::npos && name.find('\\') == std::string_view::npos &&
         name != "." && name != "..";
}

std::string LevelScreenCameraItem::MakeTextureName() {
  FileManager& files = *FileManager::instance;
  const std::string stem = fmt::format("{}{}{}", IMAGES_DIRECTORY, kPhotoNamePrefix, Clock::GetUnixMilliseconds());
  std::string name = stem;
  // If the stem is taken, the stem with _1 is tried, then with _2, until a name is free.
  for (int copy = 1; files.TextureExists(name); ++copy) name = fmt::format("{}_{}", stem, copy);
  return name;
}

void LevelScreenCameraItem::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
  _screenCaptureHandler = GetComponent<LevelScreenCaptureHandler>();
}

void LevelScreenCameraItem::OnPointerClickInternal(const PointerEvent& event) {
  // The capture is lined up and taken before the photo is spawned, so the new photo cannot appear
  // in its own picture.
  _screenCaptureHandler->FixCaptureCameraPosition();
  const Shared<Texture> texture = _screenCaptureHandler->CreateTextureFromCapture();
  const Vector2 position = GetObject().GetPosition();
  const Ref<LevelSpawn> spawn = _spawner->TryInstantiate(_prefab, position, nullptr, kMaxPhotos, true, true);
  // Nothing has been written to a file yet, so the capture is just let go.
  if (!spawn) return;
  if (const Ref<LevelCameraScreenPhoto> photo = spawn->GetComponent<LevelCameraScreenPhoto>()) {
    FileManager& files = *FileManager::instance;
    // The constant starts with a slash, which is cut off to get a path relative to the player's
    // folder. The folder is created before the picture is saved into it.
    files.GetFolder().Subfolder(IMAGES_DIRECTORY.substr(1)).Create();
    const std::string name = MakeTextureName();
    // A photo whose picture could not be kept shows it until it is gone, and claims no file.
    photo->SetTexture(texture, files.SaveTexture(name, texture, false) ? name : "");
    // Read now and handed to the callback by value: by the time the jump is over, the flag has
    // already been set below.
    const bool zoomsIn = !_didZoomPhotoFirstTime;
    photo->PlayLandingMotion(GameTweens::JumpTo(*photo, CameraPhotos::LandingSpotBelow(position), kJumpSeconds)
                                 .OnComplete(photo.Get(), [photo = photo.Get(), event, zoomsIn] {
                                   photo->OnSpawnFromCamera(event, zoomsIn);
                                 }));
    _didZoomPhotoFirstTime = true;
  }
  CameraPhotos::PlayShot(_particleSystem);
}

void LevelScreenCameraItem::FollowWithCapture() {
  // The handler is null until OnCreate has fetched it.
  if (_screenCaptureHandler && IsActiveAndEnabled()) _screenCaptureHandler->FixCaptureCameraPosition();
}

// Here and in the overrides below, the base runs first so that the capture follows the item's
// updated state.
void LevelScreenCameraItem::OnSyncPosition(Vector2 pointerPosition) {
  LevelItem::OnSyncPosition(pointerPosition);
  FollowWithCapture();
}

// An item carried by another moves without a drag of its own, so the parent's motion has to bring
// the capture along too.
void LevelScreenCameraItem::OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) {
  LevelItem::OnParentSyncPosition(parent, pointerPosition);
  FollowWithCapture();
}

void LevelScreenCameraItem::OnParentEndDragTweenUpdate(LevelItem& parent, float value) {
  LevelItem::OnParentEndDragTweenUpdate(parent, value);
  FollowWithCapture();
}

void LevelScreenCameraItem::OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) {
  LevelItem::OnParentEndLand(parent, area);
  FollowWithCapture();
}

void LevelScreenCameraItem::OnEndDragTweenUpdate(float value) {
  LevelItem::OnEndDragTweenUpdate(value);
  FollowWithCapture();
}

void LevelCameraScreenPhoto::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
}

void LevelCameraScreenPhoto::OnStart() {
  if (GameCamera::Current)
    GameCamera::Current->OnPointerDownAction.Add(this, &LevelCameraScreenPhoto::OnGameCameraPointerDown);
}

void LevelCameraScreenPhoto::SetTexture(const Shared<Texture>& texture, std::string_view path) {
  // As wide on every screen, whatever the size of the capture.
  const float pixelsPerUnit = texture ? static_cast<float>(texture->GetWidth()) / kPictureWidth : 1;
  // A capture 420 pixels wide gets 200 pixels per unit and one of 840 gets 400, so both come out
  // 2.1 units wide.
  _spriteRenderer->SetSprite(texture ? Sprite::Create(texture, {0.5f, 0.5f}, pixelsPerUnit) : nullptr);
  _texturePath = path;
}

void LevelCameraScreenPhoto::OnSpawnFromCamera(const PointerEvent& event, bool shouldZoomInOnEndLand) {
  // Set before OnEndDrag, because OnEndLand reads it when the landing that follows is over.
  _shouldZoomInOnEndLand = shouldZoomInOnEndLand;
  OnEndDrag(event);
}

Ref<LevelDropArea> LevelCameraScreenPhoto::OnEndLand() {
  Ref<LevelDropArea> area = LevelItem::OnEndLand();
  if (_shouldZoomInOnEndLand) {
    // Cleared at once, so that later landings, after ordinary drags, do not zoom the photo again.
    _shouldZoomInOnEndLand = false;
    mivo::Utils::SetTimer(*this, kZoomInDelaySeconds, [this] { ZoomIn(); });
  }
  return area;
}

void LevelCameraScreenPhoto::OnPointerClickInternal(const PointerEvent& event) {
  LevelItem::OnPointerClickInternal(event);
  ZoomIn();
}

void LevelCameraScreenPhoto::ZoomIn() {
  // A blank photo, whose picture was lost, has nothing to show up close, and no size to zoom by.
  if (_isZoomedIn || !_spriteRenderer->GetSprite()) return;
  SceneObject& object = GetObject();
  // Place, parent and sorting order are noted before the steps below change them;
  // OnGameCameraPointerDown puts them back.
  _positionBeforeZoom = object.GetPosition();
  _parentBeforeZoom = object.GetParent();
  _sortingOrderBeforeZoom = GetSortingOrder();
  // It takes no touch while it is up. Only its shape is switched off: a photo that is thrown away while it is up
  // still takes its picture's file along.
  GetMyCShape()->SetEnabled(false);
  object.SetParent(nullptr);
  // Stops a motion that would compete with the zoom. It has to come before the new tweens, or it
  // would cancel those as well.
  CancelAllTweens();
  const Vector2 view = GameCamera::Current->GetObject().GetPosition();
  const float halfHeight = _spriteRenderer->GetSprite()->GetBounds().extents.y;
  // Divides out the scale that the picture already has: at a world scale of 0.5 the object is
  // scaled to 8, which shows the picture at 4, provided the object's own scale was 1.
  const float scale = kZoomedHeightFactor / _spriteRenderer->GetObject().GetWorldScale().x;
  // Places the object one zoomed half height below the centre of the view: with a half height of
  // 0.75, that is 3 units down.
  Tween::Move(object, {view.x, view.y - kZoomedHeightFactor * halfHeight}, kZoomSeconds);
  Tween::Scale(object, Vector2(scale), kZoomSeconds);
  SetSortingOrder(SortingOrderType::Dragging);
  _isZoomedIn = true;
}

void LevelCameraScreenPhoto::OnGameCameraPointerDown() {
  // The camera reports presses whether or not this photo is up, and one at rest must not be moved.
  if (!_isZoomedIn) return;
  SceneObject& object = GetObject();
  // The parent comes back before the tweens start, so the photo moves and shrinks as its child
  // again.
  object.SetParent(_parentBeforeZoom);
  SetSortingOrder(_sortingOrderBeforeZoom);
  CancelAllTweens();
  Tween::Move(object, _positionBeforeZoom, kZoomSeconds);
  // Returns to a scale of 1, which is taken as the photo's size at rest.
  Tween::Scale(object, Vector2(1), kZoomSeconds);
  _isZoomedIn = false;
  // Undoes the switch-off in ZoomIn, so that the photo can be touched again.
  GetMyCShape()->SetEnabled(true);
}

void LevelCameraScreenPhoto::OnBeforeDestroyWhileInGameplay() {
  LevelItem::OnBeforeDestroyWhileInGameplay();
  // An empty path means that no file belongs to this photo, either because saving failed or
  // because none was restored.
  if (!_texturePath.empty()) FileManager::instance->DeleteTexture(_texturePath, true);
}

PersistentData LevelCameraScreenPhoto::GetPersistentData() {
  return PDUtils::AddData(LevelItem::GetPersistentData(), LevelCameraScreenPhotoPD{_texturePath});
}

void LevelCameraScreenPhoto::SetPersistentData(const PersistentData& allData, const SceneObjectMap& sceneObjects) {
  LevelItem::SetPersistentData(allData, sceneObjects);
  const auto saved = PDUtils::TryGetData<LevelCameraScreenPhotoPD>(allData);
  // The photo was saved without a picture and stays blank.
  if (!saved || saved->texturePath.empty()) return;
  // Only a photo's own picture: a name from elsewhere could show or delete any file of the player's.
  if (!LevelScreenCameraItem::IsPhotoTextureName(saved->texturePath)) {
    return WenzoUtils::LogErrorWithInfo(fmt::format("Not a photo's picture: texturePath[{}]", saved->texturePath),
                                        this);
  }
  // If loading fails, SetTexture is not called. A fresh photo then keeps its empty path, so its
  // next save names no picture and its removal deletes no file.
  if (const Shared<Texture> texture = FileManager::instance->TryLoadTexture(saved->texturePath)) {
    SetTexture(texture, saved->texturePath);
  } else {
    WenzoUtils::LogWithInfo(fmt::format("No texture found data.spritePath[{}]", saved->texturePath), this);
  }
}

}  // namespace game
