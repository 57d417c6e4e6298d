/*
 * Shows one avatar as a masked portrait that pops up, dims and shrinks away. The owning page
 * reuses the object: Init gives it a new avatar and starts the pop, and ResetContact takes it down
 * again, after which the next Init can follow. The overlay is set from the level's state on Init
 * and then changed by whoever calls the avatar in or sends it off.
 */
#include "game/world/phone/contacts/contacts_thumb.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/avatars/avatar_spine_skins_manager.h"
#include "game/level/characters/level_character_utils.h"
#include "game/world/phone/phone_body.h"

namespace game {

REGISTER_COMPONENT(ContactsThumb, Component, _skinsManager, _fill, _overlay, _makerFillColor, _premadeFillColor);

namespace {

constexpr float kMinScale = 0.01f;
constexpr float kRowDelay = 0.05f;
constexpr float kAvatarScale = 70;
constexpr float kOverlayAlpha = 0.5f;
constexpr float kOverlaySeconds = 0.2f;

/// Where the feet go for the face to show.
float GetAvatarY(CharacterSizeType size) {
  switch (size) {
    case CharacterSizeType::Medium: return -135;
    case CharacterSizeType::Small:
    case CharacterSizeType::Tiny: return -100;
    default: return -235;
  }
}

}  // namespace

void ContactsThumb::OnCreate() {
  // An avatar taken in by the phone is no longer in the level, so its portrait brightens again.
  PhoneBody::OnCharacterConsumedAction.Add(this, [this](int id) {
    if (id == _id) OverlaySetActive(false, false);
  });
}

void ContactsThumb::Init(int id, bool isAddButtonActive, int stencilOffset) {
  _id = id;
  GetObject().SetActive(true);
  _fill->SetColor(AvatarSpineDataManager::IsMakerID(id) ? _makerFillColor : _premadeFillColor);
  ShowAvatar(stencilOffset);
  OverlaySetActive(static_cast<bool>(LevelUtils::FindCharacter(id)), true);

  // In the upper grid the add button keeps index 0 even when hidden. When it shows, index 1 is in
  // row 0 and index 2 in row 1; when hidden, one is subtracted, so indices 1 and 2 share row 0 and
  // index 3 starts row 1.
  const int row = (GetObject().GetSiblingIndex() - (isAddButtonActive ? 0 : 1)) / 2;
  _animationDelay = static_cast<float>(row) * kRowDelay;
  GetObject().SetLocalScale(kMinScale);
  Tween::Scale(this, 1, ANIMATION_TIME).Delay(_animationDelay);
}

void ContactsThumb::ShowAvatar(int stencilOffset) {
  _skinsManager->RemoveAllSkins();
  _skinsManager->Init(_id);
  _skinsManager->SetMaskedInPhone(stencilOffset);
  // The fill gets the same stencil value as the avatar's mask; if they differed, the avatar would
  // not show through its own circle.
  _fill->GetMaterial()->SetFloat("_StencilRef", static_cast<float>(_skinsManager->GetPhoneStencil(stencilOffset)));

  const CharacterSizeType size = _skinsManager->GetSizeType();
  _skinsManager->GetObject().SetLocalScale(kAvatarScale * GetScaleFactor(size));
  _skinsManager->GetObject().SetLocalPosition({0, GetAvatarY(size)});
}

void ContactsThumb::OverlaySetActive(bool value, bool isImmediate) {
  const float alpha = value ? kOverlayAlpha : 0;
  // A running fade would otherwise overwrite an alpha that is set at once.
  Tween::CancelAll(_overlay);
  if (isImmediate) return _overlay->SetAlpha(alpha);
  Tween::Fade(_overlay, alpha, kOverlaySeconds);
}

void ContactsThumb::ResetContact(bool animate) {
  // Makes a repeated reset harmless, and spares unused thumbnails an animation.
  if (!GetObject().IsActiveSelf()) return;
  Tween::CancelAll(this);
  if (!animate) {
    _skinsManager->RemoveAllSkins();
    return GetObject().SetActive(false);
  }
  Tween::Scale(this, kMinScale, ANIMATION_TIME).Delay(_animationDelay).OnComplete(this, [this] {
    // Deactivation comes before the event, since the list answers by looking for thumbnails that
    // are left and hides its content when there are none.
    ResetContact(false);
    OnContactsThumbEndAnimationAction(false);
  });
}

}  // namespace game
