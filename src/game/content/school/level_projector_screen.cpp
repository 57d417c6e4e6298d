/*
 * Keeps one child sprite for each switched-on projector, in _pictureByProjector, and lays it where
 * that projector's own picture is. The projectors' static events drive this: a toggle makes a
 * picture, changes its sprite or destroys it, and a move places it anew. When the screen itself
 * moves, all its pictures are placed again, by the sync overrides while it is moved about and by a
 * coroutine every frame while it lands. SyncPicture alone decides whether a picture is lit.
 */
#include "game/content/school/level_projector_screen.h"

#include "engine/render/sprite_renderer.h"
#include "game/content/school/level_projector.h"

namespace game {

REGISTER_COMPONENT(LevelProjectorScreen, LevelFoldableItem);

void LevelProjectorScreen::OnCreate() {
  LevelItem::OnCreate();
  SetShouldJumpOnClick(false);
  _spriteRenderer = GetMyRenderer().As<SpriteRenderer>();
  // Both events are static, so the screen hears every projector without holding a reference to any
  // beforehand.
  LevelProjector::OnProjectorToggleStateAction.Add(this, &LevelProjectorScreen::OnProjectorToggleState);
  LevelProjector::OnPictureSyncPositionAction.Add(this, &LevelProjectorScreen::OnPictureSyncPosition);
}

Ref<SpriteRenderer> LevelProjectorScreen::GetPicture(LevelProjector& projector) const {
  return _pictureByProjector.GetOr(Ref<LevelProjector>(projector));
}

void LevelProjectorScreen::OnProjectorToggleState(LevelProjector& projector) {
  if (const Ref<SpriteRenderer>* picture = _pictureByProjector.Find(Ref<LevelProjector>(projector))) {
    // A projector with a picture here only needs the new sprite, or the picture's removal once it
    // is off. Placement is left to the sync event, as a change of slide does not move the light.
    if (projector.IsOn()) {
      (*picture)->SetSprite(projector.GetPicture().GetSprite());
    } else {
      DestoryPicture(projector);
    }
    return;
  }
  projector.OnBeforeDestroyWhileInGameplayAction.Add(this,
                                                     &LevelProjectorScreen::OnBeforeProjectorDestroyWhileInGameplay);
  if (projector.IsOn()) MakePicture(projector);
}

void LevelProjectorScreen::MakePicture(LevelProjector& projector) {
  SceneObject& object = SceneObject::Create(fmt::format("Picture_{}", GetObject().GetChildCount()), GetObject());
  // A projector can be switched on while the screen is folded, so the picture must start out
  // hidden then.
  object.SetActive(!IsFolded());
  auto& picture = object.AddComponent<SpriteRenderer>([&](SpriteRenderer& renderer) {
    renderer.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    renderer.SetSortingLayer(_spriteRenderer->GetSortingLayer());
    // One above the screen in the same layer, so that the slide is drawn over the screen's
    // surface.
    renderer.SetSortingOrder(_spriteRenderer->GetSortingOrder() + 1);
    renderer.SetSprite(projector.GetPicture().GetSprite());
  });
  _pictureByProjector.Add(projector, picture);
  // Hands the picture to the base class's fold handling, so that later folds and unfolds reach it
  // too.
  AddUnfoldedObject(object);
  SyncPicture(projector, picture);
}

void LevelProjectorScreen::SyncPicture(const LevelProjector& projector, SpriteRenderer& picture) {
  // A projector behind the screen throws no light on it, unless the scene draws it in front.
  const bool isLit = GetSortingOrder() < projector.GetActualSortingOrder() ||
                     projector.GetObject().GetRoot().GetPosition().y < GetObject().GetPosition().y;
  // An unlit picture is disabled but kept, so a later sync can light it again without making a new
  // one. This switches the renderer, while folding works on the object's active state, so neither
  // undoes the other.
  picture.SetEnabled(isLit);
  if (!isLit) return;
  const SceneObject& light = projector.GetPicture().GetObject();
  SceneObject& object = picture.GetObject();
  object.SetPosition(light.GetPosition());
  // The picture is a child of the screen, whose scale multiplies its own, so the division cancels
  // that out: a light at scale 3 on a screen at 1.5 needs a local scale of 2. The x scale serves
  // for both axes and must not be 0. Position and rotation are not set as local values and need no
  // such correction.
  object.SetLocalScale(Vector2(light.GetWorldScale3D() / GetObject().GetWorldScale().x));
  object.SetRotation(light.GetRotation());
}

void LevelProjectorScreen::OnPictureSyncPosition(LevelProjector& projector) {
  if (const Ref<SpriteRenderer> picture = GetPicture(projector)) SyncPicture(projector, *picture);
}

void LevelProjectorScreen::SyncAllPicturesPositions() {
  for (const auto& [projector, picture] : _pictureByProjector) {
    if (projector && picture) SyncPicture(*projector, *picture);
  }
}

void LevelProjectorScreen::DestoryPicture(LevelProjector& projector) {
  // Fetched before the entry goes, since the map is the way to find the object to destroy. With no
  // entry there is nothing more to do.
  const Ref<SpriteRenderer> picture = GetPicture(projector);
  _pictureByProjector.Remove(Ref<LevelProjector>(projector));
  if (!picture) return;
  // Taken off the base class's list before it is destroyed, so that a later fold does not reach
  // for a destroyed object.
  RemoveUnfoldedObject(picture->GetObject());
  picture->GetObject().Destroy();
}

void LevelProjectorScreen::OnBeforeProjectorDestroyWhileInGameplay(LevelItem& projector) {
  projector.OnBeforeDestroyWhileInGameplayAction.Remove(this);
  // The event hands over a plain LevelItem, so the projector is looked up on it. One that was
  // switched off has no picture, and DestoryPicture then returns early.
  if (const Ref<LevelProjector> owner = projector.GetComponent<LevelProjector>()) DestoryPicture(*owner);
}

void LevelProjectorScreen::OnSyncPosition(Vector2 pointerPosition) {
  LevelFoldableItem::OnSyncPosition(pointerPosition);
  SyncAllPicturesPositions();
}

void LevelProjectorScreen::OnParentSyncPosition(LevelItem& parent, Vector2 pointerPosition) {
  LevelFoldableItem::OnParentSyncPosition(parent, pointerPosition);
  SyncAllPicturesPositions();
}

void LevelProjectorScreen::OnBeginLand(Ref<LevelDropArea> area) {
  LevelFoldableItem::OnBeginLand(area);
  StartLandingSyncIfNeeded();
}

void LevelProjectorScreen::OnParentBeginLand(LevelItem& parent, Ref<LevelDropArea> area) {
  LevelFoldableItem::OnParentBeginLand(parent, area);
  StartLandingSyncIfNeeded();
}

Ref<LevelDropArea> LevelProjectorScreen::OnEndLand() {
  Ref<LevelDropArea> area = LevelFoldableItem::OnEndLand();
  _onLandCoroutine.Stop();
  // The base class has finished the landing by now, so this places the pictures for the screen's
  // final position.
  SyncAllPicturesPositions();
  return area;
}

void LevelProjectorScreen::OnParentEndLand(LevelItem& parent, Ref<LevelDropArea> area) {
  LevelFoldableItem::OnParentEndLand(parent, area);
  _onLandCoroutine.Stop();
}

void LevelProjectorScreen::StartLandingSyncIfNeeded() {
  // One coroutine serves both the screen's own landing and that of its parent. It starts even
  // without pictures, so one made during the landing is followed as well.
  if (!_onLandCoroutine) _onLandCoroutine = StartRoutine(SyncEveryFrame());
}

Routine LevelProjectorScreen::SyncEveryFrame() {
  // Runs until one of the two end-of-landing overrides stops it.
  while (true) {
    SyncAllPicturesPositions();
    co_await NextFrame();
  }
}

}  // namespace game
