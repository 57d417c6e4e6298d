/*
 * Plays in rounds, each a single coroutine: open the phone, tap a contact, tap the character with
 * that contact's id, pick one of the animations on offer, then drag the character to a free seat.
 * OnUpdate starts a round only while the progress flag is down, and the coroutine lowers that flag
 * in its last line, so rounds never overlap. Little but the character id passes from one stage to
 * the next, and the character is looked up again each time, because it may leave during a wait. A
 * stage that finds nothing to tap passes on a null reference, which the click helpers accept
 * without waiting.
 */
#include "tools/auto_play/qa_auto_play_level.h"

#include "game/animations/menu/level_contextual_animation_menu.h"
#include "game/core/camera/camera_getter.h"
#include "game/core/utils/view.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "game/level/characters/level_character_interaction_handler.h"
#include "game/world/phone/application.h"
#include "game/world/phone/contacts/contacts_thumb.h"
#include "game/world/phone/phone_button.h"
#include "tools/auto_play/qa_auto_play_manager.h"
#include "tools/auto_play/qa_auto_play_utils.h"

namespace tools {

namespace {

using namespace QAAutoPlayUtils;

/// Long enough for what was tapped to answer: a thumb to pop up, a panel to slide.
constexpr float kBeatSeconds = 0.3f;
/// The phone slides in and shows its icons.
constexpr float kPhoneOpenSeconds = 1;
/// Narrower than this, a menu thumb is shrunk away.
constexpr float kSmallestThumbScale = 0.1f;

Ref<SceneObject> ObjectOf(Ref<Component> component) {
  return component ? Ref<SceneObject>(component->GetObject()) : nullptr;
}

Ref<LevelCharacter> FindCharacter(int id) {
  // Zero means that no contact was picked: the round starts with it and keeps it when no thumb is
  // shown.
  if (id == 0) return nullptr;
  for (const Ref<LevelCharacter>& character : *LevelCharacter::List) {
    if (character && character->GetID() == id) return character;
  }
  return nullptr;
}

// Without a contacts icon the result is null, which CanBeTouched accepts, so the wait for it ends
// at once and the click does nothing.
Ref<SceneObject> FindContactsApplication(const std::vector<Ref<Application>>& applications) {
  for (const Ref<Application>& application : applications) {
    if (application && application->GetApplicationType() == ApplicationType::Contacts) return application->GetObject();
  }
  return nullptr;
}

// WaitForObjects hands over inactive thumbs as well, and a random pick must not land on one of
// those.
std::vector<Ref<ContactsThumb>> ShownContacts(const std::vector<Ref<ContactsThumb>>& thumbs) {
  std::vector<Ref<ContactsThumb>> shown;
  for (const Ref<ContactsThumb>& thumb : thumbs) {
    if (thumb && thumb->IsActiveAndEnabled()) shown.push_back(thumb);
  }
  return shown;
}

bool AreContactsShown() { return static_cast<bool>(FindObject<ContactsThumb>()); }

// Shown contacts are tested first, because the icons may be hidden behind them and would then
// wrongly report a closed phone.
bool IsPhoneOpen() {
  if (AreContactsShown()) return true;
  const std::vector<Ref<Application>> icons = Scenes::FindAll<Application>();
  return std::ranges::any_of(icons, [](const Ref<Application>& icon) { return CanBeTouched(icon->GetObject()); });
}

// The list comes sorted by distance and without nulls, so the first seat that passes is the
// nearest. Seats outside the camera's view are never considered, however close.
Ref<LevelSitArea> FindNearestFreeSeat(const LevelCharacter& character) {
  const std::vector<Ref<LevelSitArea>> seats = QAAutoPlayLevel::GetItemsInCameraBoundsAndSortedByDistance(
      FindObjects<LevelSitArea>(), character.GetObject().GetPosition());
  for (const Ref<LevelSitArea>& seat : seats) {
    if (seat->IsActiveAndEnabled() && seat->IsAvailableForSitting()) return seat;
  }
  return nullptr;
}

}  // namespace

void QAAutoPlayLevel::OnUpdate() {
  if (!_isInProgress) FindNextAction();
}

void QAAutoPlayLevel::FindNextAction() {
  // Raised before the routine starts, so that the next frame's OnUpdate already finds the round
  // under way.
  _isInProgress = true;
  _manager.StartRoutine(TakeCharacterFromPhone());
}

Routine QAAutoPlayLevel::TakeCharacterFromPhone() {
  co_await NextFrame();
  // A phone that a hint holds open hides its button until the hint is over, which may be never.
  const Ref<SceneObject> phoneButton = ObjectOf(FindObject<PhoneButton>());
  co_await Until([&phoneButton] { return CanBeTouched(phoneButton) || IsPhoneOpen(); });
  if (!IsPhoneOpen()) ClickOnObject(phoneButton);
  co_await Seconds(kPhoneOpenSeconds);

  std::vector<Ref<Application>> applications;
  co_await WaitForObjects<Application>([&](std::vector<Ref<Application>> found) { applications = std::move(found); });
  // The contacts open by themselves the first time, and stay open while the phone is away; their icon is hidden then.
  const Ref<SceneObject> contactsIcon = FindContactsApplication(applications);
  co_await Until([&contactsIcon] { return CanBeTouched(contactsIcon) || AreContactsShown(); });
  if (!AreContactsShown()) ClickOnObject(contactsIcon);

  std::vector<Ref<ContactsThumb>> thumbs;
  co_await WaitForObjects<ContactsThumb>([&](std::vector<Ref<ContactsThumb>> found) { thumbs = std::move(found); });
  int characterId = 0;
  if (const Ref<ContactsThumb> contact = GetRandomItem(ShownContacts(thumbs))) {
    co_await Click(contact);
    co_await Seconds(kBeatSeconds);
    // Tested again because the thumb may have gone during the click and the pause; the id then
    // stays 0 and matches nobody.
    if (contact) characterId = contact->GetID();
    // The first tap sent away one who was here already: the second brings it back.
    if (!FindCharacter(characterId)) co_await Click(contact);
  }

  co_await Click(FindCharacter(characterId));
  co_await Seconds(kBeatSeconds);

  std::vector<Ref<LevelContextualAnimationItem>> animations = GetAvailableCAAnimationUIItems();
  // With no thumb to tap, the menu's button is pressed directly and the thumbs are collected once
  // more. If there are still none, the click below gets null and the round moves on.
  if (animations.empty()) {
    if (const Ref<LevelContextualAnimationMenu> menu = FindObject<LevelContextualAnimationMenu>())
      menu->OnButtonClick();
    co_await Seconds(kBeatSeconds);
    animations = GetAvailableCAAnimationUIItems();
  }
  co_await Click(GetRandomItem(animations));
  co_await Seconds(kBeatSeconds);

  if (const Ref<LevelCharacter> character = FindCharacter(characterId)) {
    if (const Ref<LevelSitArea> seat = FindNearestFreeSeat(*character)) {
      const Vector2 sitPoint = character->GetInteractionHandler()
                                   .GetAreaByType(LevelCharacterInteractionHandler::AreaType::Sit)
                                   .GetWorldPosition();
      // Aims the character's sit point, not its origin, at the seat. With the character at (4, 1),
      // its sit point at (4, 2) and the seat at (10, 3), the destination is (10, 2), which puts
      // the sit point on (10, 3).
      const Vector2 destination = seat->GetObject().GetPosition() - sitPoint + character->GetObject().GetPosition();
      // Shared with the drag, which the character owns, so that it outlives this round if the bot goes first.
      const auto isDropped = std::make_shared<bool>(false);
      DragTo(character, destination, [isDropped] { *isDropped = true; });
      // A character that leaves the level on the way is never dropped.
      const bool* dropped = isDropped.get();
      co_await Until([dropped, &character] { return *dropped || !character; });
    }
  }

  co_await Seconds(kBeatSeconds);
  // No path above returns early, so this is reached whatever was skipped. An early co_return would
  // leave the flag up, and no further round would start.
  _isInProgress = false;
}

Routine QAAutoPlayLevel::Click(Ref<Component> component) { return ClickOnObjectWhenPossible(ObjectOf(component)); }

void QAAutoPlayLevel::DragTo(Ref<Component> component, Vector2 destination, std::function<void()> onComplete) {
  if (!component) return;
  DragObjectTo(component->GetObject(), destination, std::move(onComplete));
}

std::vector<Ref<LevelContextualAnimationItem>> QAAutoPlayLevel::GetAvailableCAAnimationUIItems() {
  std::vector<Ref<LevelContextualAnimationItem>> available;
  for (const Ref<LevelContextualAnimationItem>& item : FindObjects<LevelContextualAnimationItem>()) {
    if (item->IsActiveAndEnabled() && item->GetObject().GetLocalScale().x > kSmallestThumbScale) {
      available.push_back(item);
    }
  }
  return available;
}

// Works on plain components so that the template in the header can serve any type. Nulls are
// erased before the sort, which dereferences each item, and items at equal distance keep their
// order.
std::vector<Ref<Component>> QAAutoPlayLevel::SortInView(std::vector<Ref<Component>> items, Vector2 position) {
  const Bounds view = WenzoUtils::GetCameraBounds(CameraGetter::GetMainCamera());
  std::erase_if(
      items, [&view](const Ref<Component>& item) { return !item || !view.Contains(item->GetObject().GetPosition()); });
  std::ranges::stable_sort(items, {}, [position](const Ref<Component>& item) {
    return Distance(item->GetObject().GetPosition(), position);
  });
  return items;
}

}  // namespace tools
