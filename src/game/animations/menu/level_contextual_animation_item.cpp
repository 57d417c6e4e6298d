/*
 * Runs a thumb from its setup to the click that it reports. Init gives it a handler, an entry and
 * a sprite, Animate grows or shrinks it, and a click raises a static event with the handler and
 * the entry. ShowChoice then answers for the choice: the chosen thumb grows, jumps and stops
 * taking clicks, while another returns to normal size. The circle at the end just swaps between
 * two sprites.
 */
#include "game/animations/menu/level_contextual_animation_item.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/animations/ca_target.h"

namespace game {
namespace {

constexpr Vector2 kSizeWithoutSprite{100, 100};
constexpr float kImmediateSeconds = 0.05f;
constexpr float kScaleSeconds = 0.1f;
constexpr float kSecondsPerPlace = 0.01f;
constexpr float kHighlightScale = 1.15f;
constexpr float kHighlightSeconds = 0.5f;
constexpr float kJumpHeight = 10;
constexpr float kRiseSeconds = 0.15f;
constexpr float kFallSeconds = 1;

}  // namespace

REGISTER_COMPONENT(LevelContextualAnimationItem, GameUIElement, _image);
REGISTER_COMPONENT(LevelContextualAnimationPanelCircle, Component, _image, _unselectedSprite, _selectedSprite);

void LevelContextualAnimationItem::OnCreate() {
  // Jump moves relative to this height and not to the current one, so a jump cut short by another
  // does not leave the thumb higher.
  _imageInitialLocalYPosition = _image->GetObject().GetLocalPosition().y;
  CATargetEvents::OnCAAnimationInterruptAction.Add(this, &LevelContextualAnimationItem::OnAnimationInterrupt);
}

void LevelContextualAnimationItem::Init(LevelCAHandlerBase& handler, Shared<LevelCAConfig> config,
                                        Shared<Sprite> sprite) {
  if (!sprite) Log::Error("{} sprite is null!", GetName());
  const Vector2 size = sprite ? sprite->GetRect().GetSize() : kSizeWithoutSprite;
  _handler = handler;
  _animationConfig = std::move(config);
  _image->SetSprite(std::move(sprite));
  _image->GetComponent<RectTransform>()->SetSize(size);
  GetComponent<RectTransform>()->SetSize(size);
  _isInteractable = true;
}

float LevelContextualAnimationItem::GetSpriteWidth() const { return GetComponent<RectTransform>()->GetWidth(); }

float LevelContextualAnimationItem::Animate(bool isShown, bool isImmediate) {
  const int index = GetObject().GetSiblingIndex();
  // Of five siblings, the second takes 0.1 + 0.01 * 1 = 0.11 s to appear and 0.1 + 0.01 * 3 = 0.13
  // s to vanish.
  const int place = isShown ? index : GetObject().GetParent()->GetChildCount() - 1 - index;
  const float seconds = isImmediate ? kImmediateSeconds : kScaleSeconds + kSecondsPerPlace * static_cast<float>(place);
  _isShown = isShown;
  _scaleTween.Cancel();
  _scaleTween = Tween::Scale(this, isShown ? 1.f : 0.f, seconds);
  if (isShown) _scaleTween.OnComplete(this, [this] { _isInteractable = true; });
  return seconds;
}

void LevelContextualAnimationItem::OnPointerClick(const PointerEvent& event) {
  // A swipe through the pages may begin and end on a thumb, so a press that became a drag is no
  // click.
  if (_isShown && _isInteractable && !event.dragging && _handler)
    OnAnimationItemClickAction(*_handler, _animationConfig);
}

void LevelContextualAnimationItem::ShowChoice(const Shared<LevelCAConfig>& chosen) {
  SetHighlighted(chosen == _animationConfig);
  if (chosen == _animationConfig) Jump();
}

void LevelContextualAnimationItem::OnAnimationInterrupt(ICATarget& target) {
  // The event is shared by all targets, so the entry is compared before the highlight is taken
  // away.
  if (target.CurrentCAConfig == _animationConfig) SetHighlighted(false);
}

void LevelContextualAnimationItem::SetHighlighted(bool isHighlighted) {
  if (!_isShown) return;
  _isInteractable = !isHighlighted;
  _scaleTween.Cancel();
  _scaleTween = Tween::Scale(this, isHighlighted ? kHighlightScale : 1, kHighlightSeconds).With(Ease::OutBack);
}

void LevelContextualAnimationItem::Jump() {
  _jumpTween.Cancel();
  _jumpTween = Tween::MoveLocalY(_image, _imageInitialLocalYPosition + kJumpHeight, kRiseSeconds);
  _jumpTween.OnComplete(this, [this] {
    _jumpTween = Tween::MoveLocalY(_image, _imageInitialLocalYPosition, kFallSeconds).With(Ease::OutBounce);
    // An entry with repetitions can be clicked again as soon as the thumb has landed, although it
    // is still highlighted.
    if (_animationConfig->repetitions > 0) _jumpTween.OnComplete(this, [this] { _isInteractable = true; });
  });
}

void LevelContextualAnimationPanelCircle::SetSelected(bool isSelected) {
  _image->SetSprite(isSelected ? _selectedSprite : _unselectedSprite);
}

}  // namespace game
