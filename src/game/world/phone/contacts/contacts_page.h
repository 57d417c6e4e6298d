#pragma once

#include "engine/tween/tween.h"
#include "game/core/interaction/game_ui_element.h"

namespace engine {
class LayoutElement;
class LayoutGroup;
}  // namespace engine

namespace game {

class ContactsContent;
class ContactsThumb;

/// The way that the finger goes: up leads to the next page.
ENGINE_ENUM(ContactsAppPageSwipeType, None, Up, Down);
ENGINE_ENUM(ContactsAppPagePositionType, None, Above, Middle, Below);

/// A screenful of contacts. Only the page in the middle has any; the other two wait out of sight.
class ContactsPage : public GameUIElement, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
  ENGINE_TYPE(ContactsPage);

 public:
  /// In screen pixels.
  static constexpr float SWIPE_THRESHOLD = 300;

  static inline StaticEvent<ContactsAppPageSwipeType> OnContactsPageSwipeAction;

  /// The middle page shows the list's current contacts.
  void GetContactsIfNeeded();
  void ResetContacts(bool animate);
  void AnimateSwipe(ContactsAppPageSwipeType swipe);

  void OnBeginDrag(const PointerEvent&) override {}
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreate() override;
  void SetLayout(int makerCount, bool isBothCategories);
  void ShowThumbs(std::span<const int> ids, int makerGridCount);
  void ScaleAddButton(float scale, bool animate);
  void GrowSeparator();
  void OnSwipeEnd();

  // Settings
  Ref<LayoutGroup> _verticalLayoutGroup;
  /// The first child of the maker grid.
  Ref<SceneObject> _addButton;
  /// Also holds the premade avatars of a page that has no others.
  Ref<LayoutGroup> _makerGrid;
  Ref<LayoutElement> _premadeSeparator;
  Ref<LayoutGroup> _premadeGrid;

  Ref<ContactsContent> _content;
  ContactsAppPagePositionType _currentPagePositionType = ContactsAppPagePositionType::None;
  std::vector<Ref<ContactsThumb>> _contacts;
  bool _isInteractable = false;
  Tween _addButtonScale;
};

}  // namespace game
