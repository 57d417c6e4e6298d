/*
 * Holds the avatar ids cut into pages and directs the page objects that show them. The ids are
 * loaded when the list first opens and are kept from then on. Pages are filled once the icons have
 * gone, or when the phone reopens on this content, and are emptied on closing. A swipe changes the
 * page index first and then moves the page objects, so the one that arrives in the middle reads
 * the new ids.
 */
#include "game/world/phone/contacts/contacts_content.h"

#include "engine/storage/stored_settings.h"
#include "game/avatars/avatar_spine_data_manager.h"
#include "game/core/hints/ftue_ui_button.h"
#include "game/world/phone/contacts/contacts_arrow.h"
#include "game/world/phone/contacts/contacts_thumb.h"
#include "game/world/phone/phone.h"

namespace game {

REGISTER_COMPONENT(ContactsContent, ApplicationContentBase, _pages, _arrows, _addButtonFTUE, UpArrow, DownArrow);

namespace {

constexpr std::string_view kFirstTimeKey = "TavroContactsFirstTime";
constexpr float kSecondsAfterHint = 0.1f;

bool IsHiddenFromPhone(int id) {
  // The player's own avatars are always listed. A premade one is left out if its data cannot be
  // loaded or its config says so.
  if (AvatarSpineDataManager::IsMakerID(id)) return false;
  const Shared<const AvatarSpineData> avatar = AvatarSpineDataManager::TryLoadAvatarSpineData(id);
  return !avatar || !avatar->Config.isDisplayInPhone;
}

}  // namespace

bool ContactsContent::IsContactsFirstTime() { return StoredSettings::GetInt(kFirstTimeKey) == 0; }

void ContactsContent::SetContactsFirstTime() { StoredSettings::SetInt(kFirstTimeKey, 1); }

std::vector<std::vector<int>> ContactsContent::CutIntoPages(std::span<const int> ids) {
  std::vector<std::vector<int>> pages;
  while (!ids.empty()) {
    const int addButtons = pages.empty() ? 1 : 0;
    // With the add button, the first page takes at most 5 ids; later ones take 6.
    const std::span<const int> fitting = ids.first(std::min(Count(ids), MAX_CONTACTS_PER_PAGE - addButtons));
    std::vector<int>& page = pages.emplace_back(fitting.begin(), fitting.end());
    const auto makers = std::ranges::count_if(page, AvatarSpineDataManager::IsMakerID);
    const bool isBothCategories = makers > 0 && makers < Count(page);
    // The makers and the add button must fill whole rows of two before the premade grid starts, or
    // the page would need an extra row. With 2 makers and 5 premades, the first page takes 2 + 3
    // ids; 2 + 1 is odd, so one premade is dropped and opens the next page. A mixed page has at
    // least two ids, so one always remains and the loop ends.
    if (isBothCategories && (makers + addButtons) % 2 == 1) page.pop_back();
    ids = ids.subspan(page.size());
  }
  return pages;
}

std::span<const int> ContactsContent::GetCurrentIDs() const {
  // Covers both an empty list and a call before the ids are loaded. Otherwise the span points into
  // the stored pages and holds only until they are replaced.
  if (_contactIDsPerPage.empty()) return {};
  return _contactIDsPerPage.at(_currentPageIndex);
}

void ContactsContent::OnCreate() {
  ApplicationContentBase::OnCreate();
  Phone::OnPhoneEndAnimationAction.Add(this, &ContactsContent::OnPhoneEndAnimation);
  ContactsPage::OnContactsPageSwipeAction.Add(this, &ContactsContent::OnContactsPageSwipe);
  ContactsThumb::OnContactsThumbEndAnimationAction.Add(this, [this](bool) { HideIfClosedAndEmpty(); });
}

void ContactsContent::OnSetActive(bool value) {
  if (value) {
    _content->SetActive(true);
    for (const Ref<ContactsArrow>& arrow : _arrows) arrow->Animate(true);
    if (!std::exchange(_didSetupFirstTimeInScene, true)) GetIDs();
  } else {
    ResetPages(true);
    for (const Ref<ContactsArrow>& arrow : _arrows) arrow->Animate(false);
  }

  const float hintSeconds = _addButtonFTUE ? _addButtonFTUE->GetFTUETime() : 0;
  Tween::After(this, hintSeconds + kSecondsAfterHint, [] { SetContactsFirstTime(); });
}

void ContactsContent::OnApplicationEndAnimation(bool areIconsShown) {
  if (!areIconsShown) FillPages();
}

void ContactsContent::OnPhoneEndAnimation(bool isOpen) {
  // The phone has closed, so the pages are emptied without animation. An open list stays marked as
  // active, which is why it is filled again when the phone reopens.
  if (!isOpen) return ResetPages(false);
  if (_isActive) FillPages();
}

void ContactsContent::GetIDs() {
  std::vector<int> ids = AvatarSpineDataManager::TryLoadIDList().value_or(std::vector<int>());
  std::erase_if(ids, IsHiddenFromPhone);
  _contactIDsPerPage = CutIntoPages(ids);
}

void ContactsContent::FillPages() {
  for (const Ref<ContactsPage>& page : _pages) page->GetContactsIfNeeded();
}

void ContactsContent::ResetPages(bool animate) {
  for (const Ref<ContactsPage>& page : _pages) page->ResetContacts(animate);
  HideIfClosedAndEmpty();
}

void ContactsContent::HideIfClosedAndEmpty() {
  // A thumbnail deactivates itself once it has shrunk.
  if (!_isActive && !_content->GetComponentInChildren<ContactsThumb>()) _content->SetActive(false);
}

void ContactsContent::OnContactsPageSwipe(ContactsAppPageSwipeType swipe) {
  const int pageCount = Count(_contactIDsPerPage);
  // During a turn, a second swipe the same way is dropped, but one the other way is accepted and
  // turns the pages back. A single page has nowhere to go.
  if (!_isActive || pageCount <= 1 || swipe == _lastPageSwipeType) return;
  _lastPageSwipeType = swipe;
  // Adding the count keeps the left side from going negative: Down on page 0 of 3 gives (0 + 3 -
  // 1) % 3 = 2, the last page.
  _currentPageIndex = (_currentPageIndex + pageCount + (swipe == ContactsAppPageSwipeType::Up ? 1 : -1)) % pageCount;
  IsAnimating = true;
  for (const Ref<ContactsPage>& page : _pages) page->AnimateSwipe(swipe);
}

void ContactsContent::OnSwipeEnd() {
  _lastPageSwipeType = ContactsAppPageSwipeType::None;
  IsAnimating = false;
}

}  // namespace game
