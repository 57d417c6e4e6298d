/*
 * Follows a delivery game through its round: the board shows an order, the ordered goods are
 * dropped into the drone, it flies off, and it comes back with a reward as the next order starts.
 * The manager holds the round together and is given the paths of the board, the timer and the
 * drone. How much of the time was left at delivery decides between a good and a bad reward. The
 * tests move the clock with Advance, so their seconds must fit both the countdown and the length
 * of the flight.
 */
#include "game/content/supermarket/food_delivery_drone.h"
#include "game/content/supermarket/food_delivery_manager.h"
#include "game/content/supermarket/food_delivery_timer.h"
#include "game/core/persistence/pd_prefab.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

class FoodDeliveryTest : public testing_support::LevelTest {
 protected:
  /// A drone with its board, whose orders are drawn from the goods given.
  void EnterWithDrone(std::string_view goods, std::string_view more = {}) {
    // The goods are quoted paths separated by commas, placed inside the brackets of _itemsBank. A
    // single path makes the order predictable. Each outcome bank holds one thing, so a Cake proves
    // a good reward and a Cookie a bad one.
    std::string objects =
        fmt::format(R"({{"name": "OrderBoard", "from": "Supermarket/OrderBoard", "position": [-6, -2.5]}},
        {{"name": "Delivery", "from": "Supermarket/DeliveryDrone", "position": [3, -3.3]}},
        {{"name": "Deliveries", "components": {{"FoodDeliveryManager": {{
          "_timer": "/OrderBoard/Timer", "_itemsPreview": "/OrderBoard/Preview", "_drone": "/Delivery/Drone",
          "_cartIcon": "/OrderBoard/CartIcon", "_droneIcon": "/OrderBoard/DroneIcon", "_soundPlayer": "/OrderBoard",
          "_itemsBank": [{}], "_goodOutcomesBank": ["Food/Cake"], "_badOutcomesBank": ["Food/Cookie"]}}}}}})",
                    goods);
    if (!more.empty()) objects += fmt::format(", {}", more);
    Enter(objects);
  }
  static Ref<FoodDeliveryManager> Manager() { return Find<FoodDeliveryManager>("Deliveries"); }
  static Vector2 Compartment() { return Find("Delivery/Drone/Compartment")->GetPosition() + Vector2(0, 0.3f); }
  static std::vector<std::string> CompartmentContent() {
    std::vector<std::string> names;
    for (const Ref<SceneObject>& child : Find("Delivery/Drone/Compartment")->GetChildren()) {
      names.push_back(child->GetName());
    }
    return names;
  }
};

TEST_F(FoodDeliveryTest, AnOrderAsksForOneToFourKindsAndGivesThemThreeHundredSeconds) {
  EnterWithDrone(
      R"("Supermarket/Goods/Milk", "Supermarket/Goods/Jam", "Supermarket/Goods/Soup", "Supermarket/Goods/Pasta",
      "Supermarket/Goods/Cereal", "Supermarket/Goods/Juice", "Supermarket/Goods/Eggs", "Food/Apple")");
  // Sizes are random, so many orders are drawn. If the four sizes were equally likely, 60 orders
  // without a 4 would have a chance of 0.75 to the power of 60, about three in a hundred million.
  std::set<size_t> sizes;
  for (int order = 0; order < 60; ++order) {
    Manager()->StartNextGame();
    const size_t kinds = Manager()->GetOrder().size();
    EXPECT_GE(kinds, 1);
    EXPECT_LE(kinds, 4);
    sizes.insert(kinds);
    // The board must show as many slots as the order has kinds, so slots left over from a larger
    // order have to be hidden again.
    int shown = 0;
    for (const std::string_view slot : {"Slot1", "Slot2", "Slot3", "Slot4"}) {
      shown += Find(fmt::format("OrderBoard/Preview/{}", slot))->IsActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(kinds));
  }
  EXPECT_TRUE(sizes.contains(4));
  EXPECT_EQ(Manager()->GetTimeLeft(), FoodDeliveryManager::ORDER_SECONDS);
  // The extra 0.05 seconds put the tenth tick safely behind: 300 becomes 290.
  Advance(10.05s);
  EXPECT_EQ(Manager()->GetTimeLeft(), FoodDeliveryManager::ORDER_SECONDS - 10);
}

TEST_F(FoodDeliveryTest, TheTimerShowsFourStagesOfTheOrdersTime) {
  EnterWithDrone(R"("Supermarket/Goods/Milk")");
  FoodDeliveryTimer& timer = *Find<FoodDeliveryTimer>("OrderBoard/Timer");
  // A quarter of 300 is 75, and a boundary belongs to the earlier stage: 225 is still stage 1 and
  // 224 is stage 2, 150 is still 2 and 149 is 3. Time that has run out is stage 0.
  const std::pair<int, int> stages[] = {{300, 1}, {226, 1}, {225, 1}, {224, 2}, {151, 2},
                                        {150, 2}, {149, 3}, {1, 4},   {0, 0}};
  for (const auto [timeLeft, stage] : stages) EXPECT_EQ(timer.OnTimeLeftChanged(timeLeft), stage) << timeLeft;
}

TEST_F(FoodDeliveryTest, AQuickDeliveryFliesOffWithTheGoodsAndBringsAGoodReward) {
  EnterWithDrone(R"("Supermarket/Goods/Milk")",
                 R"({"name": "Milk", "from": "Supermarket/Goods/Milk", "position": [-1, -4]},
      {"name": "Jam", "from": "Supermarket/Goods/Jam", "position": [-2, -4]})");
  const Ref<SceneObject> drone = Find("Delivery/Drone");
  const float restingY = drone->GetPosition().y;
  // Something that was not ordered does not count, nor does it stand in the way.
  Drop("Jam", Compartment());
  EXPECT_TRUE(Manager()->IsGameRunning());
  // Stage 3 of the clock begins with less than half the time left.
  AdvanceUntil([] { return Manager()->GetTimeLeft() == 152; }, 300s);
  TakeSounds();
  Drop("Milk", Compartment());
  EXPECT_FALSE(Manager()->IsGameRunning());
  EXPECT_THAT(TakeSounds(), Contains("ScavengerHunt_Z2B3L1_Game Won"));

  // One second takes the drone to its full height. It is still away after three, and back at rest
  // with the reward after 4.1, which is why other tests wait that long.
  Advance(1s);
  EXPECT_NEAR(drone->GetPosition().y, restingY + FoodDeliveryDrone::FLIGHT_HEIGHT, 0.01f);
  EXPECT_TRUE(Find("OrderBoard/CartIcon")->IsActiveSelf());
  Advance(2s);
  EXPECT_TRUE(Find("OrderBoard/DroneIcon")->IsActiveSelf());
  Advance(1.1s);
  EXPECT_NEAR(drone->GetPosition().y, restingY, 0.01f);
  // The Cake is alone in the compartment, so the Milk and the Jam that was not ordered both went
  // with the flight.
  EXPECT_EQ(CompartmentContent(), std::vector<std::string>{"Cake"});
  EXPECT_FALSE(Find("OrderBoard/CartIcon")->IsActiveSelf());
  // The next order starts by itself once the drone is back.
  EXPECT_TRUE(Manager()->IsGameRunning());
  EXPECT_TRUE(Find("OrderBoard/Preview")->IsActiveSelf());
}

TEST_F(FoodDeliveryTest, TheCompartmentTakesTheNextOrderAfterATrip) {
  EnterWithDrone(R"("Supermarket/Goods/Milk")",
                 R"({"name": "Milk", "from": "Supermarket/Goods/Milk", "position": [-1, -4]},
      {"name": "Second", "from": "Supermarket/Goods/Milk", "position": [-2, -4]})");
  Drop("Milk", Compartment());
  Advance(4.1s);
  ASSERT_TRUE(Manager()->IsGameRunning());
  // The reward of the first trip still lies in the compartment and must not keep the second Milk
  // from counting.
  Drop("Second", Compartment());
  EXPECT_FALSE(Manager()->IsGameRunning());
}

TEST_F(FoodDeliveryTest, ASlowDeliveryBringsABadReward) {
  EnterWithDrone(R"("Supermarket/Goods/Milk")",
                 R"({"name": "Milk", "from": "Supermarket/Goods/Milk", "position": [-1, -4]})");
  // 300 - 151 leaves 149 seconds, one below half, so the delivery falls into stage 3.
  Advance(151s);
  Drop("Milk", Compartment());
  Advance(4.1s);
  EXPECT_EQ(CompartmentContent(), std::vector<std::string>{"Cookie"});
}

TEST_F(FoodDeliveryTest, WhenTimeRunsOutANewOrderStartsAtOnce) {
  EnterWithDrone(R"("Supermarket/Goods/Milk")");
  // Stops 3 seconds before the end to clear the sounds. The next 4 seconds pass the end at 300, so
  // the new order is about a second old and has more than 296 seconds left.
  Advance(297s);
  TakeSounds();
  Advance(4s);
  EXPECT_THAT(TakeSounds(), Contains("ScavengerHunt_Z2B3L1_Time Up"));
  EXPECT_TRUE(Manager()->IsGameRunning());
  EXPECT_GT(Manager()->GetTimeLeft(), FoodDeliveryManager::ORDER_SECONDS - 4);
}

}  // namespace
}  // namespace game
