/*
 * Runs the houses of the street and the rooms behind their fronts. StreetHouse::Init places a
 * house, subscribes it to the camera and prepares its rooms, then either shows it or plays its
 * construction. The camera's arrival event decides which house is centred, and that state opens
 * the front and lets presses and room taps through. A room draws its last screenshot or a default
 * picture, tints it by the time of day, and writes the current building, level and scene suffix
 * when it is entered.
 */
#include "game/world/street/street_house.h"

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "framework/sound/sound_manager.h"
#include "framework/storage/file_manager.h"
#include "game/core/day_night/background_planet.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/level/pictures/level_screenshot_manager.h"
#include "game/world/street/street_camera.h"

namespace game {

REGISTER_COMPONENT(StreetHouseLevel, StationaryInteractableItem, _spriteRenderer, _id, _levelType, _night);
REGISTER_COMPONENT(StreetHouse, StationaryInteractableItem, _buildingType, _closed, _levels);

namespace {

constexpr float kCoverSeconds = 0.15f;
constexpr std::string_view kConstructionAnimation = "Build";
/// A room by lamplight: as dim as a place indoors at night, and a little warmer.
constexpr Color kEveningColor = Color32{212, 194, 184, 255}.ToColor();

}  // namespace

void StreetHouseLevel::Init(StreetHouse& house) {
  _house = house;
  if (!_spriteRenderer) _spriteRenderer = GetComponent<SpriteRenderer>();
  ShowThumbnail();
}

void StreetHouseLevel::ShowThumbnail() {
  // The house must have its id by now, because the screenshot's file name is built from this scene
  // id.
  const std::string sceneID = WorldMakerDataManager::GetUniqueMakerLevelSceneID(_levelType, _house->GetID(), _id);
  const Shared<Sprite> picture =
      Resources::Load<Sprite>(fmt::format("Street/DefaultLevelLayouts/{}_{}", _levelType, _house->GetBuildingType()));
  const Shared<Texture> screenshot =
      FileManager::instance->TryLoadTexture(sceneID + std::string(LevelScreenshotManager::TEXTURE_SUFFIX));
  _isNightPicture = screenshot && LevelScreenshotManager::WasTakenAtNight(sceneID);
  if (_night) _night->SetActive(!screenshot);
  SyncTimeOfDay(true);
  // With just one of the two there is nothing to fit, so it is shown whole.
  if (!screenshot || !picture) return _spriteRenderer->SetSprite(screenshot ? Sprite::Create(screenshot) : picture);
  // The middle of the screenshot, in the shape and the size of the room's own picture, so that it fits its house.
  const Vector2 size(static_cast<float>(screenshot->GetSize().x), static_cast<float>(screenshot->GetHeight()));
  const float aspect = picture->GetSize().x / picture->GetSize().y;
  // The largest piece with the picture's aspect. For a 1000 by 1000 screenshot and a picture of
  // size 4 by 2, the aspect is 2 and the cut is 1000 by 500. The rect then starts at (0, 250), and
  // the last sprite argument is 500 / 2 = 250, which ties the cut's height to the picture's.
  const Vector2 cut(std::min(size.x, size.y * aspect), std::min(size.y, size.x / aspect));
  const Rect rect{(size.x - cut.x) / 2, (size.y - cut.y) / 2, cut.x, cut.y};
  // The pivot is divided by the picture's rect to make it a fraction, since the cut has other
  // pixel dimensions.
  _spriteRenderer->SetSprite(MakeShared<Sprite>(screenshot, rect, picture->GetPivot() / picture->GetRect().GetSize(),
                                                cut.y / picture->GetSize().y));
}

void StreetHouseLevel::SyncTimeOfDay(bool isImmediate) {
  // A picture already taken at night stays untinted, or it would be dimmed twice.
  const Color color = BackgroundPlanet::IsDay() || _isNightPicture ? Color::White() : kEveningColor;
  Tween::CancelAll(_spriteRenderer);
  // The alpha is carried over, so a change of light does not undo a fade.
  if (isImmediate) return _spriteRenderer->SetColor(color.WithAlpha(_spriteRenderer->GetColor().a));
  Tween::Tint(_spriteRenderer, color.WithAlpha(_spriteRenderer->GetColor().a), BackgroundPlanet::ANIMATION_DURATION);
}

void StreetHouseLevel::OnCreate() {
  StationaryInteractableItem::OnCreate();
  GameSceneManager::OnBeforeSceneLoadStage3Action.Add(this, &StreetHouseLevel::OnBeforeSceneLoadStage3);
  // Both events can come before Init has set the house and the renderer; ShowThumbnail then does
  // the first sync itself.
  BackgroundPlanet::OnLoadIsDayAction.Add(this, [this] {
    if (_house) SyncTimeOfDay(true);
  });
  BackgroundPlanet::OnBackgroundPlanetClickAction.Add(this, [this] {
    if (_house) SyncTimeOfDay(false);
  });
}

void StreetHouseLevel::OnPointerClick(const PointerEvent& event) {
  // Rooms of a house that is not centred are behind its closed front and must not open.
  if (event.dragging || !_house || !_house->IsCentered()) return;
  _isEntering = true;
  GameSceneManager::LoadScene(GetSceneName(_levelType));
  _isEntering = false;
}

void StreetHouseLevel::OnBeforeSceneLoadStage3() {
  // Every room in the street hears this event, and only the tapped one may write the shared state.
  if (!_isEntering) return;
  *WorldMakerDataManager::CurrentMakerBuildingType = _house->GetBuildingType();
  *WorldMakerDataManager::CurrentMakerLevelID = _id;
  *GameSceneManager::CurrentSceneSuffix = WorldMakerDataManager::GetUniqueMakerLevelSceneIDSuffix(_house->GetID(), _id);
}

void StreetHouse::Init(std::string id, float x, bool isNew) {
  _id = std::move(id);
  GetObject().SetPosition({x, Y_POSITION});
  if (const Ref<StreetCamera> camera = StreetCamera::GetCurrent()) {
    camera->OnBeginDragAction.Add(this, &StreetHouse::OnCameraBeginDrag);
    camera->OnTweenToXPositionCompleteAction.Add(this, &StreetHouse::OnCameraTweenComplete);
  }
  // Comes after _id is set, since the rooms load their screenshots by it.
  for (const Ref<StreetHouseLevel>& level : _levels) level->Init(*this);
  // Inactive children count too, so that ShowHouse also enables renderers on objects that are
  // switched off at this moment.
  _spriteRenderers = GetComponentsInChildren<SpriteRenderer>(Include::Inactive);
  isNew ? Construct() : ShowHouse();
}

void StreetHouse::ShowHouse() {
  for (const Ref<SpriteRenderer>& renderer : _spriteRenderers) renderer->SetEnabled(true);
}

void StreetHouse::SetLevelsActive(bool isActive) {
  for (const Ref<StreetHouseLevel>& level : _levels) level->GetObject().SetActive(isActive);
}

void StreetHouse::Construct() {
  SetLevelsActive(false);
  *IsSpineAnimating = true;
  _isConstructing = true;
  const Ref<SceneObject> original = Templates::Load(fmt::format("Street/Spine/{}Spine", _buildingType));
  // Without an animation the house is finished at once. It passes itself in place of the animation
  // object, which OnConstructed recognises and does not destroy.
  if (!original) return OnConstructed(GetObject());
  SceneObject& animation =
      Instantiate(*original, {.position = original->GetPosition() + Vector2(GetObject().GetPosition().x, 0)});
  SoundManager::instance->Play("Construction");
  const Ref<SkeletonRenderer> skeleton = animation.GetComponent<SkeletonRenderer>();
  // The callback holds a Ref to the animation and does nothing if that object has gone by then.
  skeleton->SetAnimation(0, kConstructionAnimation)->OnComplete.Add(this, [this, done = Ref<SceneObject>(animation)] {
    if (done) OnConstructed(*done);
  });
}

void StreetHouse::OnConstructed(SceneObject& animation) {
  ShowHouse();
  // Set here by hand, because the camera's move to the plot raised no arrival event.
  _isCentered = true;
  FadeClosed(true);
  _isConstructing = false;
  *IsSpineAnimating = false;
  SetLevelsActive(true);
  // Comes after IsSpineAnimating is cleared, because StreetManager refuses to delete while it is
  // set.
  OnHouseEligibleForDeletionAction(this);
  if (&animation != &GetObject()) animation.Destroy();
}

void StreetHouse::OnTeardown() {
  // A street that is left during the building must not keep its camera and its delete button still.
  if (_isConstructing) *IsSpineAnimating = false;
}

void StreetHouse::FadeClosed(bool isOpen) {
  // An earlier fade is stopped first, so that two do not pull the cover in opposite directions.
  Tween::CancelAll(_closed);
  Tween::Fade(_closed, isOpen ? 0 : 1, kCoverSeconds);
}

void StreetHouse::OnCameraBeginDrag() {
  // Only the cover closes here; _isCentered stays true until the camera arrives and names a house.
  if (_isCentered) FadeClosed(false);
}

void StreetHouse::OnCameraTweenComplete(Ref<StreetHouse> house) {
  // Each house gets the same event, so the one named becomes centred while the others give it up.
  _isCentered = house == this;
  if (!_isCentered) return;
  FadeClosed(true);
  OnHouseEligibleForDeletionAction(this);
}

void StreetHouse::OnPointerDown(const PointerEvent& event) {
  // Presses on other houses do not reach the base class.
  if (_isCentered) StationaryInteractableItem::OnPointerDown(event);
}

void StreetHouse::OnPointerUp(const PointerEvent& event) {
  if (_isCentered) StationaryInteractableItem::OnPointerUp(event);
}

}  // namespace game
