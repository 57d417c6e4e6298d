/*
 * Plays through a level's phone with taps, drags and drops, and checks what it lists, where the
 * camera stands and which characters enter or leave the level. The paging test calls the page
 * cutter directly, while the others use a fixture that reads the contacts back from the thumbnails
 * in the scene and aims its touches at their overlays. The list runs in ascending order of id,
 * made avatars from 0 before the premade ones, and the overlay lookup depends on that. A test that
 * wants its own contacts saves them before it enters the level, and then opens the list.
 */
#include "game/world/phone/phone.h"

#include "engine/render/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/animations/menu/level_contextual_animation_menu.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/level/characters/character_test.h"
#include "game/level/characters/level_character_utils.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/phone/contacts/contacts_thumb.h"
#include "game/world/phone/phone_applications.h"

namespace {

using namespace game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Page sizes depend on the mix and not only on the total: 3 made and 4 premade give pages of 5 and
// 2, while 2 made and 5 premade, seven as well, give 4 and 3. Joining the pages and comparing them
// with the input catches a lost, a doubled and a reordered id alike. No ids give no page at all,
// not one empty page.
TEST(ContactsPagingTest, NobodyIsLostOrShownTwice) {
  struct Case {
    int makers;
    int premades;
    std::vector<int> pageSizes;
  };
  const Case cases[] = {{0, 0, {}},        {3, 4, {5, 2}}, {2, 5, {4, 3}},     {2, 3, {4, 1}}, {2, 9, {4, 6, 1}},
                        {6, 5, {5, 5, 1}}, {7, 4, {5, 6}}, {0, 12, {5, 6, 1}}, {4, 1, {4, 1}}};
  for (const auto& [makers, premades, pageSizes] : cases) {
    std::vector<int> ids;
    for (int i = 0; i < makers; ++i) ids.push_back(i);
    for (int i = 0; i < premades; ++i) ids.push_back(AvatarSpineDataManager::kFirstPremadeID + i);

    std::vector<int> sizes;
    std::vector<int> listed;
    for (const std::vector<int>& page : ContactsContent::CutIntoPages(ids)) {
      sizes.push_back(Count(page));
      listed.insert(listed.end(), page.begin(), page.end());
    }
    EXPECT_EQ(sizes, pageSizes) << makers << " made and " << premades << " premade";
    EXPECT_EQ(listed, ids);
  }
}

class PhoneTest : public CharacterTest {
 protected:
  // A listed contact who is not in the level until a test calls them in.
  static constexpr int kFriend = kKim + 1;

  static bool IsShown(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }
  static Vector2 OnScreen(Vector2 position) { return GameCamera::Current->GetCamera().WorldToScreen(position); }
  // Worked out anew at each call from the camera's position, because opening the phone moves the
  // camera and an earlier point on the screen would then lie elsewhere in the world.
  static Vector2 EmptySpot() { return OnScreen(GameCamera::Current->GetPosition() + Vector2(-3, 2)); }
  static std::vector<Ref<ContactsThumb>> Thumbs() { return Find("Phone")->GetComponentsInChildren<ContactsThumb>(); }

  static std::vector<int> Listed() {
    std::vector<int> ids;
    for (const Ref<ContactsThumb>& thumb : Thumbs()) ids.push_back(thumb->GetID());
    return ids;
  }
  // Finds the thumbnail by counting the listed ids below the given one: with 0, 1, kKim and kKim +
  // 1 on the page, kKim has two below it and so sits at index 2. This holds only for an id on the
  // page now shown and while the list is in ascending order.
  static Graphic& OverlayOf(int id) {
    return *Thumbs()
                .at(std::ranges::count_if(Listed(), [id](int other) { return other < id; }))
                ->GetObject()
                .Find("Overlay")
                ->GetComponent<Graphic>();
  }
  static Vector2 Contact(int id) { return OverlayOf(id).GetTouchPoint().value(); }
  // The overlay is transparent for a contact who is away and gains some alpha while that character
  // is in the level.
  static bool IsDimmed(int id) { return OverlayOf(id).GetColor().a > 0; }

  /// Leaves that many made avatars, and premade ones, to be listed.
  static void SetContacts(int makers, int premades) {
    const std::vector<int> premadeIds = AvatarSpineDataManager::TryLoadPremadeOnlyIDList().value();
    for (const int id : premadeIds) {
      AvatarSpineData avatar = *AvatarSpineDataManager::TryLoadAvatarSpineData(id);
      // Written for each premade avatar, so those past the wanted number are switched off and not
      // left as they were. With 5 premades, kKim to kKim + 4 stay listed.
      avatar.Config.isDisplayInPhone = id < kKim + premades;
      AvatarSpineDataManager::SaveCharacter(avatar);
      // The same avatar is saved a second time under an id counted from 0, so 2 makers leave
      // copies as 0 and 1. This has to follow the premade save, since it changes the id. Each
      // premade avatar yields at most one copy, which limits how many makers can be asked for.
      avatar.ID = id - kKim;
      if (avatar.ID < makers) AvatarSpineDataManager::SaveCharacter(avatar);
    }
  }

  void TapAndWait(const Target& target) {
    Tap(target);
    Advance(1s);
  }
  // Meant for the first opening, which leads straight to the contacts. Later openings show the
  // phone without them, and a test then has to tap the contacts icon itself.
  void OpenContacts() {
    Tap("PhoneButton");
    AdvanceUntil([] { return !ContactsContent::IsContactsFirstTime(); });
  }
};

TEST_F(PhoneTest, TheFirstOpeningShowsTheContactsAndStaysForTheHint) {
  Enter();
  TapAndWait("PhoneButton");
  EXPECT_THAT(Listed(), ElementsAre(kKim, kKim + 1, kKim + 2, kKim + 3, kKim + 4));
  EXPECT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 5);
  // During the first opening neither the tab nor a tap beside the phone closes it. Once the two
  // seconds have passed, the same tap beside it does, and the camera goes back from x 5 to 0.
  Tap("CollapseTab");
  Tap(EmptySpot());
  Advance(2s);
  EXPECT_TRUE(IsShown("Phone/Display"));

  TapAndWait(EmptySpot());
  EXPECT_FALSE(IsShown("Phone/Display"));
  EXPECT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 0);
  TapAndWait("PhoneButton");
  EXPECT_EQ(Count(Listed()), 5);

  // Left with the phone open.
  Revisit();
  EXPECT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 0);
  // The second argument is an offset in seconds: 13:05 with 3600 on top has to read 14:05 in the
  // header.
  Clock::Set({2026, 3, 14, 13, 5, 0}, 3600);
  TapAndWait("PhoneButton");
  EXPECT_THAT(Listed(), IsEmpty());
  EXPECT_EQ(Find<Text>("Header/Time")->GetText(), "14:05");
}

TEST_F(PhoneTest, ItsTabATappedCharacterAndTheAnimationMenuCloseItButATapOnItDoesNot) {
  // Without this the phone would stay open for its hint and the first tap on the tab would not
  // close it.
  ContactsContent::SetContactsFirstTime();
  EnterWithKim();
  TapAndWait("PhoneButton");
  TapAndWait("Header");
  EXPECT_TRUE(IsShown("Phone/Display"));
  TapAndWait("CollapseTab");
  EXPECT_FALSE(IsShown("Phone/Display"));

  TapAndWait("PhoneButton");
  EXPECT_TRUE(IsShown("Phone/Display"));
  TapAndWait("Kim");
  EXPECT_FALSE(IsShown("Phone/Display"));

  // Kim's menu closes for the phone, so its button opens it again.
  TapAndWait("PhoneButton");
  EXPECT_TRUE(IsShown("Phone/Display"));
  TapAndWait("AnimationMenu/Button");
  EXPECT_FALSE(IsShown("Phone/Display"));
}

TEST_F(PhoneTest, ArrowsAndLongSwipesTurnThePagesRound) {
  SetContacts(2, 5);
  Enter();
  OpenContacts();
  const std::vector<int> first{0, 1, kKim, kKim + 1};
  const std::vector<int> second{kKim + 2, kKim + 3, kKim + 4};
  EXPECT_EQ(Listed(), first);
  // With two pages either arrow leads to the other one. Three taps each way pass the end and the
  // beginning, so turning round is covered in both directions, and the sixth tap ends on the first
  // page, where the swipes below begin.
  for (const char* arrow : {"DownArrow", "DownArrow", "DownArrow", "UpArrow", "UpArrow", "UpArrow"}) {
    const bool wasFirst = Listed() == first;
    TapAndWait(arrow);
    EXPECT_EQ(Listed(), wasFirst ? second : first);
  }
  // The shorter swipe must leave the first page in place and only the longer one may turn it.
  // Which result is expected follows from the threshold constant.
  for (const float length : {200.0f, 320.0f}) {
    Drag(Contact(kKim), Contact(kKim) + Vector2(0, length));
    Advance(1s);
    EXPECT_EQ(Listed(), length < ContactsPage::SWIPE_THRESHOLD ? first : second);
  }
  // Both swipes began on Kim's thumbnail, and an upright drag there must not be taken for pulling
  // Kim out.
  EXPECT_FALSE(LevelUtils::FindCharacter(kKim));
}

TEST_F(PhoneTest, GoingBackHidesTheListOnceItsLastThumbnailHasGone) {
  SetContacts(0, 7);
  Enter();
  OpenContacts();
  // Back on a page object that owns more thumbnails than it now shows.
  for (int turn = 0; turn < 3; ++turn) TapAndWait("DownArrow");
  // Seven contacts make pages of 5 and 2, and an odd number of turns ends on the second.
  ASSERT_EQ(Count(Listed()), 2);
  Tap("PhoneBack");
  // The list has to stay active while its thumbnails leave. Coming back later shows the same page
  // of two, so going back does not reset the page.
  EXPECT_TRUE(IsShown("Contacts/List"));
  Advance(1s);
  EXPECT_FALSE(IsShown("Contacts/List"));
  TapAndWait("ContactsIcon");
  EXPECT_EQ(Count(Listed()), 2);
}

TEST_F(PhoneTest, AnEmptyListHidesAtOnceAndStillLeadsToTheLobby) {
  SetContacts(0, 0);
  Enter();
  OpenContacts();
  // Even a list without pages shows its arrows.
  EXPECT_FLOAT_EQ(Find("Contacts/List/DownArrow")->GetLocalScale().x, 1);
  // There is no thumbnail to wait for here, so the list must be hidden with no time passing in
  // between.
  Tap("PhoneBack");
  EXPECT_FALSE(IsShown("Contacts/List"));
  Advance(1s);
  TapAndWait("ContactsIcon");
  TapAndWait("AddContact");
  EXPECT_EQ(Scenes::GetActive().GetName(), "AvatarMakerLobby");
  EXPECT_EQ(*AvatarMakerLobbyManager::PreviousSceneName, kLevel);
}

TEST_F(PhoneTest, ATapOrASidewaysDragBringsAFriendInAndAnotherTapSendsThemAway) {
  Enter();
  OpenContacts();
  TapAndWait(Contact(kFriend));
  Settle();
  // The open phone has the camera at x 5, so a tapped friend arrives about the middle of the view.
  EXPECT_THAT(LevelUtils::FindCharacter(kFriend)->GetObject().GetPosition(), IsNear({5, kFloorY}, 1.5f));
  EXPECT_TRUE(IsDimmed(kFriend));
  TapAndWait(Contact(kFriend));
  EXPECT_FALSE(LevelUtils::FindCharacter(kFriend));
  EXPECT_FALSE(IsDimmed(kFriend));

  // The second drag starts from the thumbnail of a friend who is already in the level. It must
  // move that friend to x 3 and not add another, hence the count of one.
  for (const float x : {1.0f, 3.0f}) {
    Drag(Contact(kFriend), OnScreen({x, 0}));
    Settle();
    ASSERT_EQ(Count(LevelCharacter::List), 1);
    EXPECT_NEAR(LevelUtils::FindCharacter(kFriend)->GetObject().GetPosition().x, x, 0.1f);
  }
}

TEST_F(PhoneTest, AFriendWhoIsCalledIntoTheFirstRoomIsNotHiddenByItsFurniture) {
  LoadScene("Level_GirlsRoom_Z1B1L2");
  Advance(1s);
  OpenContacts();
  TapAndWait(Contact(kFriend));
  Advance(1s);
  const Vector2 feet = LevelUtils::FindCharacter(kFriend)->GetObject().GetPosition();
  // Makes sure that the friend stands level with the dollhouse sideways. Otherwise the comparison
  // of heights below would say nothing about who covers whom.
  ASSERT_NEAR(feet.x, Find("Dollhouse")->GetPosition().x, 1);
  EXPECT_LT(feet.y, Find("Dollhouse")->GetPosition().y);
}

TEST_F(PhoneTest, AFriendWhoIsBeingPulledOutLandsWhenThePhoneCloses) {
  Enter();
  OpenContacts();
  Press(Contact(kFriend));
  Move(EmptySpot(), 0, 20);
  // Opening the animation menu closes the phone while the finger still holds the friend. The
  // release comes a second later, and the friend must still fall to the floor instead of hanging
  // where the drag stopped.
  LevelContextualAnimationMenu::OnAnimationMenuOpenAction();
  Advance(1s);
  Release();
  Settle();
  EXPECT_LE(LevelUtils::FindCharacter(kFriend)->GetObject().GetPosition().y, kFloorTop);
}

TEST_F(PhoneTest, ACharacterDroppedOnItLeavesWithWhatItCarries) {
  EnterWithKim();
  Drop("Block", Kim().GetObject().GetPosition() + Vector2(0.7f, 0.8f));
  ASSERT_TRUE(Find("Block")->IsChildOf(Kim().GetObject()));
  OpenContacts();
  EXPECT_TRUE(IsDimmed(kKim));
  Drop("Kim", Find("Phone")->GetPosition() + Vector2(-1, -3));
  Advance(0.5s);
  EXPECT_FALSE(LevelUtils::FindCharacter(kKim));
  EXPECT_FALSE(IsDimmed(kKim));

  Revisit();
  EXPECT_FALSE(LevelUtils::FindCharacter(kKim));
  EXPECT_EQ(Count(LevelItem::LevelItemListIncludeInactive), 2);
  // The contacts were already shown once before the revisit, so the phone opens without them and
  // the icon has to be tapped as well.
  TapAndWait("PhoneButton");
  TapAndWait("ContactsIcon");
  TapAndWait(Contact(kKim));
  EXPECT_EQ(Count(LevelUtils::FindCharacter(kKim)->GetComponentsInChildren<LevelItem>()), 2);
}

TEST_F(PhoneTest, WithoutARecorderTheCameraIconAndItsManagerGo) {
  Enter();
  EXPECT_FALSE(Find("PhoneCanvas")->Find("ScreenRecording"));
  // One icon that must stay stands beside the one that must go, so removing both would fail too.
  Spawn(R"({"name": "Apps", "components": {"PhoneApplications": {"_viewport": "."}}, "children": [
      {"name": "Contacts", "components": {"Application": {"_applicationType": "Contacts"}}},
      {"name": "Camera", "components": {"Application": {"_applicationType": "Camera"}}}]})");
  Find<PhoneApplications>("Apps")->Init();
  Step();
  EXPECT_TRUE(Find("Apps")->Find("Contacts"));
  EXPECT_FALSE(Find("Apps")->Find("Camera"));
}

TEST_F(PhoneTest, AClosedPhoneTakesNobody) {
  EnterWithKim();
  // The same drop makes Kim leave when the phone is open, so here only its being closed can keep
  // Kim in the level.
  Drop("Kim", Find("Phone")->GetPosition() + Vector2(-1, -3));
  EXPECT_TRUE(LevelUtils::FindCharacter(kKim));
}

TEST_F(PhoneTest, ACharacterThatCannotBeSavedStays) {
  EnterWithKim();
  OpenContacts();
  // Takes away what saving the character needs. The tap and the drop below each try to send Kim
  // away and each log the error, which makes two, and the thumbnail stays dimmed because Kim is
  // still there.
  Kim().GetPDSceneObject()->Destroy();
  TapAndWait(Contact(kKim));
  Drop("Kim", Find("Phone")->GetPosition() + Vector2(-1, -3));
  EXPECT_EQ(ExpectError("pdSceneObject is null!"), 2);
  EXPECT_TRUE(LevelUtils::FindCharacter(kKim));
  EXPECT_TRUE(IsDimmed(kKim));
  // The save at quitting would fail in the same way.
  Kim().DestroyCharacter(false);
  Step();
}

}  // namespace
