/*
 * Checks deliveries ordered through the phone, from the plain order records up to the drone that
 * brings a box into the level. The first three tests take a package's countdown, the state that
 * keeps one order per place, and its JSON text on their own. The rest run a level, tap through the
 * phone to place an order, then move time and scenes on to see when and where the box lands.
 * Orders are saved apart from the level's own file, so the later tests vary the moment of leaving,
 * pausing or being killed.
 */
#include "engine/ui/text.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/platform.h"
#include "game/behaviours/containers/level_box.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/items/level_item.h"
#include "game/world/deliveries/delivery_system_drone.h"
#include "game/world/deliveries/delivery_system_manager.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/phone/delivery/delivery_business_thumb.h"
#include "game/world/phone/delivery/delivery_content.h"
#include "support/level_test.h"

namespace {

using namespace game;
using namespace testing_support;
using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// An order placed that long before now; a negative age puts it in the future, as after the clock
// was set back. With 1900 and the default duration, 1 whole second has passed and 2 are left.
DeliverySystemPackage PackageOf(std::string sceneName, int64_t millisecondsAgo, float duration = 3) {
  return {.sceneName = std::move(sceneName),
          .orderTime = Utils::GetTimeNow() - millisecondsAgo,
          .duration = duration,
          .items = {{"guid", 1}}};
}

TEST(DeliverySystemPackageTest, TimeLeftCountsWholeSecondsAndNeverPassesTheDuration) {
  // Each pair is the age of an order and the seconds expected to be left of 3. Parts of a second
  // do not count: 2999 ms are 2 whole seconds, so 1 is left. An age of 600000 ms stops at 0, and
  // an order from the future stops at 3.
  const std::pair<int64_t, float> cases[] = {{0, 3},    {999, 3},    {1900, 2}, {2999, 1},
                                             {3000, 0}, {600000, 0}, {-1, 3},   {-3600000, 3}};
  for (const auto& [millisecondsAgo, timeLeft] : cases) {
    const DeliverySystemPackage package = PackageOf("Level_A", millisecondsAgo);
    EXPECT_EQ(package.GetTimeLeft(), timeLeft) << millisecondsAgo << " ms ago";
    EXPECT_EQ(package.DidPassDuration(), timeLeft == 0) << millisecondsAgo << " ms ago";
  }
}

TEST(DeliverySystemStateTest, KeepsTheNewestOrderOfEachPlaceAndForgetsOnlyTheOneDelivered) {
  DeliverySystemState state;
  EXPECT_EQ(state.ToText(), R"({"_items":[]})");

  const DeliverySystemPackage first = PackageOf("Level_A", 2000);
  const DeliverySystemPackage second = PackageOf("Level_A", 1000);
  state.Add(first);
  state.Add(PackageOf("Level_B", 0));
  state.ClearDirty();
  state.Add(second);
  EXPECT_TRUE(state.IsDirty());
  EXPECT_EQ(*state.Find("Level_A"), second);

  state.ClearDirty();
  // Removal goes by the whole order, not by its place. The first differs from the second in its
  // order time, so nothing is taken out and nothing needs saving. Matching by scene name alone
  // would let an old delivery wipe out a newer order.
  state.Remove(first);
  EXPECT_FALSE(state.IsDirty());
  EXPECT_EQ(*state.Find("Level_A"), second);
  state.Remove(second);
  EXPECT_TRUE(state.IsDirty());
  EXPECT_EQ(state.Find("Level_A"), nullptr);

  const DeliverySystemState read = DeliverySystemState::FromText(state.ToText());
  EXPECT_EQ(read.ToText(), state.ToText());
  EXPECT_NE(read.Find("Level_B"), nullptr);
  EXPECT_FALSE(read.IsDirty());
}

TEST(DeliverySystemStateTest, ReadsTheFileWithALaterEntryOfAPlaceWinning) {
  const DeliverySystemState state = DeliverySystemState::FromText(R"({"_items": [
    {"sceneName": "Level_A", "orderTime": 1767000000000, "duration": 3, "items": [{"prefabGuid": "x", "amount": 2}]},
    {"sceneName": "Level_A", "orderTime": 1767000005000, "duration": 3, "items": []}]})");
  ASSERT_NE(state.Find("Level_A"), nullptr);
  // The second entry replaces the first whole, so its empty list of items also wins over the two
  // of "x".
  EXPECT_EQ(state.Find("Level_A")->orderTime, 1767000005000);
  EXPECT_THAT(state.Find("Level_A")->items, IsEmpty());
  EXPECT_EQ(DeliverySystemState::FromText("").Find("Level_A"), nullptr);
}

class DeliveryTest : public LevelTest {
 protected:
  static constexpr std::string_view kOtherLevel = "OtherLevel";

  void OnLaunched() override {
    LevelTest::OnLaunched();
    ContactsContent::SetContactsFirstTime();
    AddScene(kOtherLevel, R"({"from": "Level/Place"})");
  }

  static std::string Shown(std::string_view path) { return Find<Text>(path)->GetText(); }
  static std::string StateFile() {
    return fmt::format("{}{}", DeliverySystemManager::FILE_DIRECTORY, DeliverySystemManager::STATE_KEY);
  }
  static std::vector<Ref<DeliverySystemDrone>> Drones() { return Scenes::FindAll<DeliverySystemDrone>(); }
  static std::vector<Ref<LevelBox>> Boxes() { return Scenes::FindAll<LevelBox>(); }
  static std::string TemplateOf(const LevelItem& item) { return item.GetComponent<PDPrefab>()->GetObject().GetName(); }
  /// What the only box holds, by name.
  static std::vector<std::string> BoxContent() {
    std::vector<std::string> names;
    const std::vector<Ref<LevelBox>> boxes = Boxes();
    // With none or several boxes the count is returned as the only name, so a failed match shows
    // "boxes: 0" instead of a bare empty list.
    if (boxes.size() != 1) return {"boxes: " + std::to_string(boxes.size())};
    for (const Ref<LevelItem>& item : boxes.front()->GetComponentsInChildren<LevelItem>(Include::Inactive)) {
      // The search starts at the box's own object, so the box itself can turn up and has to be
      // left out of its content.
      if (&item->GetObject() != &boxes.front()->GetObject()) names.push_back(item->GetObject().GetName());
    }
    return names;
  }

  void OpenToyShop() {
    Tap("PhoneButton");
    Advance(1s);
    Tap("DeliveryIcon");
    Advance(1s);
    Tap("ToyShop");
    Advance(0.5s);
  }
  /// Two footballs at 5 and a duck at 7.
  void ChooseToys() {
    Tap("Football");
    Tap("Football");
    Tap("PullDuck");
  }
  // Leaves the phone open on the tracking step, so a second order must go back from there instead
  // of calling this again.
  void Order() {
    OpenToyShop();
    ChooseToys();
    Tap("OrderNow");
  }
};

TEST_F(DeliveryTest, TheBasketShowsItsTotalsAndLosesThemWithTheSelection) {
  Enter();
  OpenToyShop();
  ChooseToys();
  EXPECT_EQ(Shown("Bar/Price"), "17");
  EXPECT_EQ(Shown("Bar/Amount"), "3");
  EXPECT_EQ(Shown("Football/Badge/Amount"), "2");

  // A fourth tap takes a product out again.
  Tap("PullDuck");
  Tap("PullDuck");
  Tap("PullDuck");
  // The duck's count went from 1 to 2 and 3 and then to 0, which hides its badge and takes 7 off
  // the 17.
  EXPECT_FALSE(Find("PullDuck/Badge")->IsActiveSelf());
  EXPECT_EQ(Shown("Bar/Price"), "10");
  EXPECT_EQ(Shown("Bar/Amount"), "2");

  Tap("PhoneBack");
  Advance(0.5s);
  EXPECT_EQ(Find<DeliveryContent>("Delivery")->GetStepType(), DeliveryAppStepType::Businesses);
  EXPECT_EQ(Find("Products/List")->GetChildCount(), 0);
  Tap("ToyShop");
  Advance(0.5s);
  EXPECT_EQ(Shown("Bar/Price"), "0");
  EXPECT_EQ(Shown("Bar/Amount"), "0");

  ChooseToys();
  Tap("OrderNow");
  // Ordering empties the basket too. Going back from tracking closes the whole app instead of
  // returning to the products.
  EXPECT_EQ(Find<DeliveryContent>("Delivery")->GetStepType(), DeliveryAppStepType::Tracking);
  Tap("PhoneBack");
  Advance(1s);
  EXPECT_FALSE(Find("Delivery/App")->IsActiveSelf());
  Tap("DeliveryIcon");
  Advance(1s);
  Tap("ToyShop");
  Advance(0.5s);
  EXPECT_EQ(Shown("Bar/Price"), "0");
  EXPECT_EQ(Shown("Bar/Amount"), "0");
}

TEST_F(DeliveryTest, EachShopsNameKeepsClearOfTheRoundedEdgeOfItsCard) {
  Enter();
  Tap("PhoneButton");
  Advance(1s);
  Tap("DeliveryIcon");
  Advance(1s);
  const std::vector<Ref<DeliveryBusinessThumb>> shops = Scenes::FindAll<DeliveryBusinessThumb>();
  ASSERT_EQ(shops.size(), 4);
  // The card's white face is 14 narrower than the card, and its corners round in beside the name.
  constexpr float kClearance = 2 * (7 + 12);
  for (const Ref<DeliveryBusinessThumb>& shop : shops) {
    const Ref<Text> name = shop->GetObject().Find("Name")->GetComponent<Text>();
    const float card = shop->GetComponent<RectTransform>()->GetWidth();
    // The clearance is 38, or 7 + 12 on both sides: on a card 300 wide a name may take up 262. The
    // extent of the laid out text is measured, not the width of its rectangle.
    EXPECT_LE(name->GetLayout().GetExtent().width, card - kClearance) << name->GetText();
  }
}

TEST_F(DeliveryTest, TheDroneLowersTheBoxThreeSecondsAfterTheOrder) {
  Enter();
  Order();
  Advance(2.9s);
  EXPECT_THAT(Drones(), IsEmpty());
  Advance(0.2s);
  ASSERT_EQ(Drones().size(), 1u);
  const Ref<DeliverySystemDrone> drone = Drones().front();
  EXPECT_FLOAT_EQ(drone->GetObject().GetPosition().x, GameCamera::Current->GetPosition().x);
  EXPECT_GT(drone->GetObject().GetPosition().y, 4.5f);
  EXPECT_THAT(GetSounds(), Contains(HasSubstr("Drone_Z1B4L1_loop")));
  EXPECT_THAT(BoxContent(), UnorderedElementsAre("Football", "Football", "PullDuck"));

  // Down in a second, and up in another.
  Advance(0.5s);
  // 5.12 x 0.4 is about 2.05, and half a second later 5.12 x 0.1 is about 0.51. The tolerance
  // leaves room for the exact frame in which the drone came.
  EXPECT_NEAR(drone->GetObject().GetPosition().y, 5.12f * 0.4f, 0.15f);
  // While it hangs, the box is a child of the drone and moves with it. It has to be let go at the
  // bottom, or it would vanish along with the drone.
  EXPECT_TRUE(Boxes().front()->GetObject().IsChildOf(drone->GetObject()));
  Advance(0.5s);
  EXPECT_NEAR(drone->GetObject().GetPosition().y, 5.12f * 0.1f, 0.15f);
  EXPECT_FALSE(Boxes().front()->GetObject().IsChildOf(drone->GetObject()));
  Advance(1s);
  EXPECT_FALSE(drone);
  Settle();
  EXPECT_LE(Boxes().front()->GetObject().GetPosition().y, kFloorTop);
  EXPECT_EQ(DeliverySystemManager::Instance->GetCurrentState().Find(kLevel), nullptr);
}

TEST_F(DeliveryTest, TheBoxIsTooWideForTheDollhouseAndComesDownInFrontOfIt) {
  Enter(R"({"from": "Furniture/Dollhouse", "position": [5, -2.5]}, {"from": "Toys/Car", "position": [2, -3]})");
  // The open phone moves the view, and the drone comes down over the dollhouse.
  Order();
  // The drone comes down at the camera's x, so the test proves something only while the view is
  // centred on the dollhouse at x = 5.
  ASSERT_FLOAT_EQ(GameCamera::Current->GetPosition().x, 5);
  Advance(6s);
  Settle();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_LE(Boxes().front()->GetObject().GetPosition().y, kFloorTop);
  // A toy still goes in.
  Drop("Car", {4.4f, -0.4f});
  EXPECT_TRUE(Item("Car")->GetObject().IsChildOf(*Find("Upstairs")));
}

TEST_F(DeliveryTest, AnOrderLeftBehindArrivesOnTheNextVisitThereOnly) {
  Enter();
  Order();
  GoTo(kOtherLevel);
  Advance(10s);
  EXPECT_THAT(Boxes(), IsEmpty());
  // Due by now: the box is there as the level is set up, and the drone brings it down.
  GoTo(kLevel);
  EXPECT_EQ(Drones().size(), 1u);
  EXPECT_THAT(BoxContent(), UnorderedElementsAre("Football", "Football", "PullDuck"));
  Advance(3s);
  GoTo(kOtherLevel);
  GoTo(kLevel);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DeliveryTest, EachRoomOfAPlayersHouseWaitsForItsOwnOrder) {
  *GameSceneManager::CurrentSceneSuffix = "HouseA";
  // The suffix tells the rooms of different houses apart, so it has to be set before the level is
  // entered and the order placed.
  Enter();
  Order();
  GoTo(kOtherLevel);
  Advance(4s);
  // The same scene as a room of another house.
  *GameSceneManager::CurrentSceneSuffix = "HouseB";
  GoTo(kLevel);
  Advance(4s);
  EXPECT_THAT(Boxes(), IsEmpty());
  GoTo(kOtherLevel);
  *GameSceneManager::CurrentSceneSuffix = "HouseA";
  GoTo(kLevel);
  EXPECT_EQ(Drones().size(), 1u);
}

TEST_F(DeliveryTest, AnOverlayOverThePlaceDoesNotBringTheOrderTwice) {
  AddScene("Overlay", "{}");
  Enter();
  Order();
  Scenes::Load("Overlay", LoadMode::Additive);
  Advance(6s);
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DeliveryTest, AnOrderLeftBeforeItIsDueComesThatMuchLaterAfterTheReturn) {
  Enter();
  Order();
  Advance(1s);
  GoTo(kOtherLevel);
  GoTo(kLevel);
  EXPECT_THAT(Drones(), IsEmpty());
  AdvanceUntil([] { return !Drones().empty(); });
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DeliveryTest, ANewerOrderForTheSamePlaceOutlivesTheDeliveryOfTheFirst) {
  Enter();
  Order();
  // The phone is still open on tracking, so the way to the shop starts by going back. The waits
  // add up to 1.5 s, which places the second order while the first is still pending and makes it
  // due about that much later.
  Tap("PhoneBack");
  Advance(0.6s);
  Tap("DeliveryIcon");
  Advance(0.6s);
  Tap("ToyShop");
  Advance(0.3s);
  Tap("Football");
  Tap("OrderNow");
  // Delivering the first order must leave the second in the state, or the return below would find
  // nothing to bring.
  AdvanceUntil([] { return Drones().size() == 1; });
  // The player leaves between the two arrivals, and the second comes on the return.
  GoTo(kOtherLevel);
  GoTo(kLevel);
  AdvanceUntil([] { return Boxes().size() == 2; });
  EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(DeliveryTest, ABoxThatIsLeftHangingFromTheDroneIsThereOnTheReturn) {
  Enter();
  Order();
  Advance(3.5s);
  GoTo(kOtherLevel);
  GoTo(kLevel);
  Settle();
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_LE(Boxes().front()->GetObject().GetPosition().y, kFloorTop);
  // The order counts as delivered although the drone never finished, so no new flight starts and
  // the box lies on the floor.
  EXPECT_THAT(Drones(), IsEmpty());
}

TEST_F(DeliveryTest, AnOrderIsWrittenWithTheSceneAndSurvivesACrashAfterThat) {
  Enter();
  Order();
  Pause();
  Resume();
  // Killed: the next scene comes without a save, and quitting there writes nothing.
  LoadScene(kEmptyScene);
  Relaunch();
  GoTo(kLevel);
  AdvanceUntil([] { return !Boxes().empty(); });
  EXPECT_THAT(BoxContent(), UnorderedElementsAre("Football", "Football", "PullDuck"));

  Advance(3s);
  Relaunch();
  GoTo(kLevel);
  EXPECT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(FileManager::instance->TryLoadTextFile(StateFile()), R"({"_items":[]})");
}

TEST_F(DeliveryTest, AKillAsThePlaceIsWrittenLeavesTheBoxThatCameOrItsOrder) {
  Enter();
  const std::string placeFile = PersistentDataManager::GetCurrentSceneFileName();
  Order();
  Pause();
  Resume();
  Advance(6s);
  ASSERT_EQ(Boxes().size(), 1u);
  // The files as the save leaves them just before it writes the place's own, which then holds the box.
  std::optional<std::string> state;
  std::optional<std::string> place;
  // The action runs inside the second save, so both files are caught at the very moment whose kill
  // is to be played out.
  PersistentDataManager::OnPreSaveProgressAction.Add(TheRun(), [&] {
    state = FileManager::instance->TryLoadTextFile(StateFile());
    place = FileManager::instance->TryLoadTextFile(placeFile);
  });
  Pause();
  Resume();
  LoadScene(kEmptyScene);
  ASSERT_TRUE(state && place);
  // Putting both texts back over the finished save makes the disk look as if the game had died at
  // that point. It has to happen before the relaunch reads them.
  ASSERT_TRUE(FileManager::instance->SaveTextFile(StateFile(), *state));
  ASSERT_TRUE(FileManager::instance->SaveTextFile(placeFile, *place));

  Relaunch();
  GoTo(kLevel);
  Advance(3s);
  // Either the saved box or the order that is still due may supply it, but not both and not
  // neither.
  EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(DeliveryTest, AnOrderThatWasNotSavedIsLostWithACrash) {
  Enter();
  Order();
  // No pause came before this, so the order was only in memory.
  LoadScene(kEmptyScene);
  Relaunch();
  GoTo(kLevel);
  Advance(4s);
  EXPECT_THAT(Boxes(), IsEmpty());
}

}  // namespace
