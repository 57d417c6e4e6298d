/*
 * Follows a train through its stops and trips, then a ticket machine and a gate. The train runs on
 * a timetable of about four seconds out, five seconds away and four seconds back, and the tests
 * advance the clock to just before and just after its turning points. Its doors move together, and
 * an arrival may bring a new load or a new avatar. The ticket tests use their own scene: notes go
 * into the machine, tickets come out, and a ticket or card opens the gate for a limited time.
 */
#include "engine/render/camera.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/station/level_tickets_machine.h"
#include "game/content/station/level_train.h"
#include "game/core/camera/game_camera.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class StationTest : public LevelTest {
 protected:
  // A Ref turns false once its object is destroyed, which several tests here rely on to see that
  // something is gone.
  static Ref<LevelTrain> Train() { return Find<LevelTrain>("Train"); }
  static float TrainX() { return Find("Train")->GetPosition().x; }
  /// The local x of the right-hand leaf of each door.
  static std::pair<float, float> RightLeaves() {
    // The left door comes first in the pair, the right door second. Both values are local, so they
    // do not change as the train travels.
    return {Find("Train/Coach/LeftDoor/RightLeaf")->GetLocalPosition().x,
            Find("Train/Coach/RightDoor/RightLeaf")->GetLocalPosition().x};
  }
  static float LeftLeafOfRightDoor() { return Find("Train/Coach/RightDoor/LeftLeaf")->GetLocalPosition().x; }
  /// The train stands far to the left of the middle.
  void TapOnTrain(std::string_view path) { Play(fmt::format("show {0}\ntap {0}", path)); }
  void EnterStation() { Enter(R"({"name": "Train", "from": "Travel/Train", "position": [6, -2.1]})"); }
};

TEST_F(StationTest, TheTrainWaitsAtThePlatformWithItsDoorsOpen) {
  EnterStation();
  // The scene places the train at 6, but it stands at its stop right after entering: it sets its
  // own x.
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::STOP_X_POSITION);
  // An open leaf stands 2.5 from the middle of its door and a shut one 0.8, so it slides 1.7. The
  // left leaf mirrors this with negative values.
  EXPECT_EQ(RightLeaves(), std::pair(2.5f, 2.5f));
  EXPECT_FLOAT_EQ(LeftLeafOfRightDoor(), -2.5f);
  EXPECT_FALSE(Train()->IsDoorsClosed());

  // One door is tapped to shut and the other to open, and both follow each time.
  TapOnTrain("Train/Coach/RightDoor");
  Advance(0.8s);
  EXPECT_TRUE(Train()->IsDoorsClosed());
  EXPECT_EQ(RightLeaves(), std::pair(0.8f, 0.8f));
  EXPECT_FLOAT_EQ(LeftLeafOfRightDoor(), -0.8f);
  TapOnTrain("Train/Coach/LeftDoor");
  Advance(1s);
  EXPECT_EQ(RightLeaves(), std::pair(2.5f, 2.5f));
}

TEST_F(StationTest, ATapOnTheCabShutsTheDoorsAndSendsTheTrainOnARoundTrip) {
  EnterStation();
  TakeSounds();
  TapOnTrain("Train/Cab");
  Advance(0.8s);
  EXPECT_EQ(RightLeaves(), std::pair(0.8f, 0.8f));
  EXPECT_TRUE(Train()->IsMoving());

  // Nothing that is tapped on the way changes the trip.
  Train()->OnDriverCabClick();
  // Called on the component itself, so the calls reach the train wherever it is by now.
  Train()->OnDoorsClick();
  // About 3.9 seconds after the tap the train is far out on the right but not yet moved to its
  // waiting place.
  Advance(3.1s);
  EXPECT_GT(TrainX(), 50);
  EXPECT_THAT(TakeSounds(), Contains("Train Door Close"));

  // Away: it waits out of sight, on the side that it comes back from.
  Advance(0.2s);
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::START_X_POSITION);
  EXPECT_TRUE(Train()->IsDoorsClosed());
  // Some 8.9 seconds after the tap it still waits. The next 0.2 seconds take it past the end of
  // the wait, and it comes in moving to the right.
  Advance(4.8s);
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::START_X_POSITION);
  Advance(0.2s);
  EXPECT_GT(TrainX(), LevelTrain::START_X_POSITION);
  EXPECT_TRUE(Train()->IsMoving());
  EXPECT_THAT(TakeSounds(), Contains("Train Arrives and Airbreaks"));

  // The way in takes about four seconds. The doors count as open on arrival, but their leaves need
  // the extra second to slide.
  Advance(4s);
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::STOP_X_POSITION);
  EXPECT_FALSE(Train()->IsMoving());
  EXPECT_FALSE(Train()->IsDoorsClosed());
  Advance(1s);
  EXPECT_EQ(RightLeaves(), std::pair(2.5f, 2.5f));
}

TEST_F(StationTest, ANewAvatarComesInOnTheTrainAndItsDoorsOpenForIt) {
  EnterStation();
  // The train is put at its starting point with shut doors at once, without a way out first, and
  // 4.1 seconds later it has arrived.
  Train()->OnCharacterSpawnPostInit();
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::START_X_POSITION);
  EXPECT_EQ(RightLeaves(), std::pair(0.8f, 0.8f));
  Advance(4.1s);
  EXPECT_FLOAT_EQ(TrainX(), LevelTrain::STOP_X_POSITION);
  EXPECT_FALSE(Train()->IsMoving());
  Advance(1s);
  EXPECT_EQ(RightLeaves(), std::pair(2.5f, 2.5f));
}

TEST_F(StationTest, EachArrivalBringsANewLoad) {
  // The smallest and largest number are both 1, with one prefab and one location, so the random
  // spawner leaves nothing to chance.
  Enter(
      R"({"name": "Train", "from": "Travel/Train", "components": {"LevelTrain": {"_spawnInRandomLocations": "/Load"}}},
      {"name": "Load", "components": {"LevelSpawnMultipleInRandomLocations": {"_minNumberOfItemsToSpawn": 1,
          "_maxNumberOfItemsToSpawn": 1, "_prefabs": ["Travel/Parcel"], "_locations": ["/Spot"]}}},
      {"name": "Spot", "from": "Level/Areas/Spot", "position": [4, -3]})");
  const auto load = [] { return Find("Spot")->GetChildCount(); };
  EXPECT_EQ(load(), 0);

  Train()->OnCharacterSpawnPostInit();
  // The load is there as soon as the arrival begins, not when the train stops.
  EXPECT_EQ(load(), 1);
  const Ref<SceneObject> first = Find("Spot")->GetChild(0);
  // Covers the way in and the opening of the doors, so the tap on the cab finds a train that is
  // ready to leave.
  Advance(5.1s);
  TapOnTrain("Train/Cab");
  // Out and away take about nine seconds, so the next arrival has just begun. The first parcel is
  // destroyed and a new one takes its place, which keeps the count at 1.
  Advance(9.1s);
  EXPECT_FALSE(first);
  EXPECT_EQ(load(), 1);
}

TEST_F(StationTest, ADragOnTheCabPullsOutTheDriverAndATapWithoutOneStillSendsTheTrainOff) {
  Enter(R"({"name": "Train", "from": "Travel/Train", "children": [{"name": "DriverSeat", "children": [
      {"name": "Kim", "from": "Level/LevelCharacter", "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}}]}]})");
  const Ref<LevelCharacter> kim = Find<LevelCharacter>("Kim");
  ASSERT_EQ(Find<LevelSitArea>("Train/DriverSeat")->GetFirstCharacter(), kim);
  Play("show Train/Cab");
  // The press is on the cab and not on Kim: the cab has to pass the drag on to the driver in the
  // seat.
  Press("Train/Cab");
  // Pointer moves are given in screen coordinates, so the world points are converted through the
  // camera as it stands at that moment.
  const auto screen = [](Vector2 world) { return GameCamera::Current->GetCamera().WorldToScreen(world); };
  Move(screen({-5, -3}), 0, 10);
  Move(screen({-4, -3.5f}), 0, 20);
  EXPECT_TRUE(kim->IsDragging());
  EXPECT_FALSE(kim->GetObject().IsChildOf(*Find("Train/DriverSeat")));
  Release();
  Settle();
  // The press began on the cab, but having become a drag it must not count as a tap when it ends.
  EXPECT_FALSE(Train()->IsMoving());

  // The seat is empty now, and the train leaves all the same.
  TapOnTrain("Train/Cab");
  EXPECT_TRUE(Train()->IsMoving());
}

class TicketsTest : public StationTest {
 protected:
  void EnterTicketHall(std::string_view extra = {}) {
    std::string objects = R"({"from": "Travel/TicketMachine", "position": [0, -2.6]},
        {"from": "Travel/TicketGate", "position": [5, -2.6]})";
    // The comma is added only when something follows it, as the list of objects must not end in
    // one.
    if (!extra.empty()) objects += fmt::format(", {}", extra);
    Enter(objects);
  }
  static int TicketCount() { return Find<LevelSpawner>("TicketMachine")->GetInstancesCount(); }
  static bool IsGateOpen() {
    const bool open = Find("TicketGate/OpenArm")->IsActiveSelf();
    // Each call also checks that exactly one of the two arms is shown, so a gate with both or
    // neither fails the test that asks.
    EXPECT_NE(open, Find("TicketGate/ClosedArm")->IsActiveSelf());
    return open;
  }
};

TEST_F(TicketsTest, ASingleNoteInTheSlotPrintsATicketIntoTheTray) {
  // The bundle is the same prefab as the note but has a second tag. It is refused, so having the
  // right tag among others is not enough.
  EnterTicketHall(R"({"name": "Note", "from": "Travel/BankNote", "position": [-4, -4]},
      {"name": "Coin", "from": "Items/Errands/Coin", "position": [-6, -4]},
      {"name": "Bundle", "from": "Travel/BankNote", "position": [-8, -4],
       "components": { "LevelTagHandler": { "_tags": ["Currency_Bill_Single", "Toy"] } } })");
  const Vector2 slot = Find("TicketMachine/Slot")->GetPosition();
  TakeSounds();
  for (const std::string_view refused : {"Coin", "Bundle"}) {
    Drop(refused, slot);
    EXPECT_TRUE(Item(refused)) << refused;
  }
  const Ref<LevelItem> note = Item("Note");
  LetGo("Note", slot);
  // Checked right after letting go, while the note still exists: it becomes a child of the machine
  // first and is destroyed within the next second.
  EXPECT_EQ(note->GetObject().GetParent(), Find("TicketMachine"));
  Advance(1s);
  EXPECT_FALSE(note);
  EXPECT_THAT(TakeSounds(), Contains("Print Train Ticket"));
  Settle();
  ASSERT_EQ(TicketCount(), 1);
  EXPECT_EQ(Find<LevelSpawner>("TicketMachine")->GetInstances().front()->GetObject().GetParent(),
            Find("TicketMachine/Tray"));
}

TEST_F(TicketsTest, TheSixthTicketTakesThePlaceOfTheOldest) {
  EnterTicketHall();
  const auto machine = Find<LevelTicketsMachine>("TicketMachine");
  machine->SpawnTicket();
  const Ref<LevelSpawn> oldest = Find<LevelSpawner>("TicketMachine")->GetInstances().front();
  // With the one made before, this is one ticket more than the limit, so exactly the first has to
  // go.
  for (int ticket = 0; ticket < LevelTicketsMachine::MAX_TICKETS; ++ticket) machine->SpawnTicket();
  Settle();
  EXPECT_EQ(TicketCount(), LevelTicketsMachine::MAX_TICKETS);
  EXPECT_FALSE(oldest);
}

TEST_F(TicketsTest, ATicketHeldToTheReaderOpensTheGateForThreeSecondsFromItsLastUse) {
  EnterTicketHall(R"({"name": "Card", "from": "Travel/TravelCard", "position": [2, -4]},
      {"from": "Travel/Ticket", "position": [-3, -4]})");
  const Vector2 reader = Find("TicketGate/Reader")->GetPosition();
  EXPECT_FALSE(IsGateOpen());
  // The card is still held here, 0.3 below the reader: the gate opens without its being let go.
  Carry("Card", reader - Vector2(0, 0.3f));
  EXPECT_TRUE(IsGateOpen());
  Release();
  Advance(2s);
  LetGo("Ticket", reader - Vector2(0, 0.3f));
  // The first use's three seconds are over by now.
  Advance(1.5s);
  // About 3.5 seconds after the card but only 1.5 after the ticket: the gate is open because the
  // second use started the three seconds anew.
  EXPECT_TRUE(IsGateOpen());
  TakeSounds();
  // Now 3.5 seconds have passed since the ticket. The record was emptied just before, so the
  // closing is the one sound in it.
  Advance(2s);
  EXPECT_FALSE(IsGateOpen());
  EXPECT_THAT(TakeSounds(), ElementsAre("Ticket_Gate_Close"));
}

}  // namespace
}  // namespace game
