/*
 * Lays out and animates one of the page objects that take turns in the middle. When it stands
 * there, it fills itself from the parent list: add button, layout, thumbnails, then the separator.
 * The makers go in the upper grid and the premades in the lower one, but a page with a single
 * category uses the upper grid alone. A vertical drag is announced as a swipe; the list decides
 * whether to turn the page and calls back AnimateSwipe. After the move, the page in the middle
 * fills itself and the one that left is emptied.
 */
#include "game/world/phone/contacts/contacts_page.h"

#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/phone/contacts/contacts_thumb.h"
#include "game/world/phone/screen_recording_manager.h"

namespace game {

REGISTER_COMPONENT(ContactsPage, GameUIElement, _verticalLayoutGroup, _addButton, _makerGrid, _premadeSeparator,
                   _premadeGrid);

namespace {

using Position = ContactsAppPagePositionType;

constexpr std::string_view kThumbTemplate = "WorldPhone/Prefabs/ContactsThumb";
constexpr float kPageDistance = 1024;
constexpr float kSwipeSpeed = 4000;
constexpr float kSeparatorHeight = 63;
constexpr float kTopPadding = 57;
constexpr float kPaddingOverSeparator = 12;
constexpr float kLoneMakerPadding = 17;

float GetY(Position position) {
  if (position == Position::Middle) return 0;
  return position == Position::Above ? kPageDistance : -kPageDistance;
}

Position GetPositionAt(float y) {
  if (y == 0) return Position::Middle;
  return y > 0 ? Position::Above : Position::Below;
}

}  // namespace

void ContactsPage::OnCreate() {
  _content = GetComponentInParent<ContactsContent>();
  // The starting role comes from where the page is placed: a y of exactly 0 makes it the middle
  // one, above 0 the upper, below 0 the lower.
  _currentPagePositionType = GetPositionAt(GetComponent<RectTransform>()->GetAnchoredPosition().y);
}

void ContactsPage::GetContactsIfNeeded() {
  if (_currentPagePositionType != Position::Middle || !GetObject().IsActiveInHierarchy()) return;
  const std::span<const int> ids = _content->GetCurrentIDs();
  const int makerCount = static_cast<int>(std::ranges::count_if(ids, AvatarSpineDataManager::IsMakerID));
  const bool isBothCategories = makerCount > 0 && makerCount < Count(ids);
  // An empty page cannot be swiped.
  _isInteractable = !ids.empty();

  const bool hasAddButton = _content->GetCurrentPageIndex() == 0 && !ScreenRecordingManager::IsRecordingStatic;
  // This comes before ShowThumbs, which passes the button's active state on to each thumbnail for
  // its row delay.
  _addButton->SetActive(hasAddButton);
  ScaleAddButton(hasAddButton ? 1 : 0, hasAddButton);
  SetLayout(makerCount, isBothCategories);
  ShowThumbs(ids, isBothCategories ? makerCount : Count(ids));
  if (isBothCategories) GrowSeparator();
}

void ContactsPage::SetLayout(int makerCount, bool isBothCategories) {
  _premadeGrid->GetObject().SetActive(isBothCategories);
  _premadeSeparator->GetObject().SetActive(isBothCategories);
  _verticalLayoutGroup->SetAlignment(isBothCategories ? TextAlignment::MiddleCenter : TextAlignment::UpperCenter);
  _verticalLayoutGroup->SetPadding(&Padding::top, isBothCategories ? 0 : kTopPadding);

  // On a later page there is no add button to fill the place beside a single maker, so that one
  // gets its own alignment and padding.
  const bool isLoneMaker = isBothCategories && makerCount == 1 && _content->GetCurrentPageIndex() > 0;
  _makerGrid->SetAlignment(isLoneMaker ? TextAlignment::LowerRight : TextAlignment::MiddleCenter);
  _makerGrid->SetPadding(&Padding::right, isLoneMaker ? kLoneMakerPadding : 0);
  _makerGrid->SetPadding(&Padding::bottom, isBothCategories ? kPaddingOverSeparator : 0);
}

void ContactsPage::ShowThumbs(std::span<const int> ids, int makerGridCount) {
  // Thumbnails are created on demand and reused. Those beyond the current ids stay deactivated by
  // the reset below.
  while (_contacts.size() < ids.size()) {
    _contacts.emplace_back(
        Instantiate(*Templates::Load<ContactsThumb>(kThumbTemplate), {.parent = _makerGrid->GetObject()}));
  }
  // A thumbnail's mask follows from its place among its siblings, so all take their places first.
  for (int i = 0; i < Count(_contacts); ++i) {
    SceneObject& thumb = _contacts[i]->GetObject();
    thumb.SetParent((i < makerGridCount ? _makerGrid : _premadeGrid)->GetObject(), false);
    thumb.SetAsLastSibling();
    _contacts[i]->ResetContact(false);
  }
  for (int i = 0; i < Count(ids); ++i) {
    // The upper grid holds the add button and its thumbnails, so with 3 makers the sibling indices
    // 0 to 3 are taken there and the lower grid gets offset 4.
    _contacts[i]->Init(ids[i], _addButton->IsActiveSelf(), i < makerGridCount ? 0 : makerGridCount + 1);
  }
}

/// It keeps its height until the page is turned, so it grows only once.
void ContactsPage::GrowSeparator() {
  Tween::Value(_premadeSeparator, _premadeSeparator->GetPreferredHeight(), kSeparatorHeight,
               ContactsThumb::ANIMATION_TIME)
      .OnUpdate(_premadeSeparator, &LayoutElement::SetPreferredHeight);
}

void ContactsPage::ScaleAddButton(float scale, bool animate) {
  // A tween still running would overwrite a scale that is set at once.
  _addButtonScale.Cancel();
  if (!animate) return _addButton->SetLocalScale(scale);
  _addButtonScale = Tween::Scale(_addButton, scale, ContactsThumb::ANIMATION_TIME);
}

void ContactsPage::ResetContacts(bool animate) {
  // Swipes stay blocked until the page is filled again with at least one id.
  _isInteractable = false;
  for (const Ref<ContactsThumb>& thumb : _contacts) thumb->ResetContact(animate);
  ScaleAddButton(0, animate);
  if (!animate) _addButton->SetActive(false);
}

void ContactsPage::OnEndDrag(const PointerEvent& event) {
  const float travel = event.position.y - event.pressPosition.y;
  // A drag of 299 pixels does nothing; one of 300 up asks for the next page.
  if (!_isInteractable || std::abs(travel) < SWIPE_THRESHOLD) return;
  OnContactsPageSwipeAction(travel >= 0 ? ContactsAppPageSwipeType::Up : ContactsAppPageSwipeType::Down);
}

void ContactsPage::AnimateSwipe(ContactsAppPageSwipeType swipe) {
  const Ref<RectTransform> rect = GetComponent<RectTransform>();
  const float step = swipe == ContactsAppPageSwipeType::Up ? kPageDistance : -kPageDistance;
  const float from = GetY(_currentPagePositionType);
  // The page already at the far end in the direction of travel jumps to the opposite end. On Up,
  // the page at 1024 goes to -1024, while those at 0 and -1024 slide to 1024 and 0.
  const bool goesRound = from == step;
  const float to = goesRound ? -step : from + step;
  // The target is recorded before the move ends, so a swipe that turns back in mid-move reckons
  // from whole page positions, not from where the page happens to be.
  _currentPagePositionType = GetPositionAt(to);

  Tween::CancelAll(this);
  if (goesRound) {
    ResetContacts(false);
    return rect->SetAnchoredY(to);
  }
  Tween::MoveAnchored(rect, {0, to}, Speed(kSwipeSpeed)).OnComplete(this, &ContactsPage::OnSwipeEnd);
}

// Runs on each page that slid, not on the one that jumped. Telling the list twice is harmless, as
// it only resets its state.
void ContactsPage::OnSwipeEnd() {
  _content->OnSwipeEnd();
  if (_currentPagePositionType == Position::Middle) return GetContactsIfNeeded();
  ResetContacts(false);
  // Back to 0, so that the separator grows anew when this page next comes to the middle.
  _premadeSeparator->SetPreferredHeight(0);
  _premadeSeparator->GetObject().SetActive(false);
}

}  // namespace game
