#pragma once

#include "game/world/phone/application_content_base.h"
#include "game/world/phone/contacts/contacts_page.h"

namespace game {

class ContactsArrow;
class FTUEUIButton;

/// The phone's list of avatars, the player's own first. Three page objects take turns to show its pages.
class ContactsContent : public ApplicationContentBase {
  ENGINE_TYPE(ContactsContent);

 public:
  static constexpr int MAX_CONTACTS_PER_PAGE = 6;

  /// A page is being turned.
  static inline PerRun<bool> IsAnimating{false};

  /// Until the list has been on show for a moment, it opens by itself and the phone stays open.
  static bool IsContactsFirstTime();
  static void SetContactsFirstTime();

  /// The ids are in ascending order. The first page leaves a place for the add button, and a page leaves another
  /// where the player's own avatars end in the middle of a row.
  static std::vector<std::vector<int>> CutIntoPages(std::span<const int> ids);

  int GetCurrentPageIndex() const { return _currentPageIndex; }
  std::span<const int> GetCurrentIDs() const;
  void UpArrow() { OnContactsPageSwipe(ContactsAppPageSwipeType::Down); }
  void DownArrow() { OnContactsPageSwipe(ContactsAppPageSwipeType::Up); }
  void OnSwipeEnd();

 private:
  void OnCreate() override;
  void OnTeardown() override { IsAnimating = false; }
  void OnSetActive(bool value) override;
  void OnApplicationEndAnimation(bool areIconsShown) override;
  void OnPhoneEndAnimation(bool isOpen);
  void OnContactsPageSwipe(ContactsAppPageSwipeType swipe);

  void GetIDs();
  void FillPages();
  void ResetPages(bool animate);
  void HideIfClosedAndEmpty();

  // Settings
  std::vector<Ref<ContactsPage>> _pages;
  std::vector<Ref<ContactsArrow>> _arrows;
  /// Gone once the add button has been pressed.
  Ref<FTUEUIButton> _addButtonFTUE;

  bool _didSetupFirstTimeInScene = false;
  std::vector<std::vector<int>> _contactIDsPerPage;
  int _currentPageIndex = 0;
  ContactsAppPageSwipeType _lastPageSwipeType = ContactsAppPageSwipeType::None;
};

}  // namespace game
