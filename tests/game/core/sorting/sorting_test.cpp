/*
 * Checks the integer key by which things are sorted, and that it keeps up with changes of pose.
 * SortingHelper works a key out afresh, while SortingElement keeps its result and has to notice
 * when that is outdated. A shape on the same object follows the same moves, so the tests ask the
 * two in both orders, to show that neither uses up the news of a move before the other has heard
 * it.
 */
#include <functional>

#include "engine/render/sorting_group.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sorting/sorting_element.h"
#include "game/core/sorting/sorting_helper.h"
#include "support/app_test.h"

namespace game {
namespace {

using SortingTest = AppTest;

TEST_F(SortingTest, AKeyIsOrderThenHeightThenNestedOrders) {
  // A key reads as the root's order, three digits of height, then one digit for each nested order.
  // The root's order stops at 90, and y 0 gives 500, with lower things getting more, up to 999.
  // Nested orders are held between 0 and 9, so -1, 3 and 12 give 039. A negative root order is the
  // whole key.
  const std::pair<const char*, int64_t> cases[] = {
      {R"({"name": "It", "group": 1})", 1'500'00000000000000},
      {R"({"name": "It", "group": 120, "position": [0, -9]})", 90'999'00000000000000},
      {R"({"name": "It", "sprite": "playground/ball", "order": 2, "position": [0, 9]})", 2'000'00000000000000},
      {R"({"name": "It", "group": -4})", -4},
      {R"({"group": 1, "children": [{"name": "It", "group": 25, "position": [0, 3]}]})", 1'500'90000000000000},
      {R"({"group": 1, "children": [{"name": "A", "group": -1, "children": [{"name": "B", "group": 3, "children": [
          {"name": "It", "sprite": "playground/ball", "order": 12}]}]}]})",
       1'500'03900000000000},
  };
  for (const auto& [json, key] : cases) {
    SceneObject& root = Spawn(json);
    EXPECT_EQ(SortingHelper::CalculateSortingOrder(*Find("It")), key) << json;
    root.Destroy();
    // Lets the destroyed root go before the next case looks for an object of the same name.
    Step();
  }
}

TEST_F(SortingTest, AHeightThatIsNoNumberCountsAsTheTop) {
  SceneObject& object = Spawn("{}");
  // Converting these to an integer is undefined in C++, so they must be caught before that.
  for (const float y : {NAN, INFINITY, -INFINITY}) {
    object.SetLocalPosition({0, y});
    EXPECT_EQ(SortingHelper::GetYPositionValue(object), 0) << y;
  }
}

TEST_F(SortingTest, AMoveReachesBothKeyAndShapeWhicheverAsksFirst) {
  SceneObject& tray = Spawn(R"({"children": [{"name": "Cup", "group": 1, "shape": {"circle": 1}}]})");
  const auto shape = Find<CShape>("Cup");
  const auto element = Find<SortingElement>("Cup");
  // Asking here makes the element keep a result, which the move below then outdates.
  const int64_t before = element->GetSortingOrderForY();

  tray.SetY(-3);
  const int64_t lower = element->GetSortingOrderForY();
  EXPECT_GT(lower, before);
  shape->UpdateTransformDataIfNeeded();
  EXPECT_TRUE(shape->IsPointInsideShape({0, -3}));
  EXPECT_EQ(element->GetSortingOrderForY(), lower);

  Find<SortingGroup>("Cup")->SetSortingOrder(2);
  // A changed order alone does not refresh the kept key; it takes SetDirty. The step from 1 to 2
  // then adds one ROOT_ORDER and leaves the height digits as they were.
  EXPECT_EQ(element->GetSortingOrderForY(), lower);
  element->SetDirty();
  EXPECT_EQ(element->GetSortingOrderForY(), lower + SortingHelper::ROOT_ORDER);

  // Now the shape hears of the move first: the key still learns of it, and keeps it when asked again.
  tray.SetY(0);
  shape->UpdateTransformDataIfNeeded();
  EXPECT_TRUE(shape->IsPointInsideShape({0, 0}));
  EXPECT_EQ(element->GetSortingOrderForY(), before + SortingHelper::ROOT_ORDER);
  EXPECT_EQ(element->GetSortingOrderForY(), before + SortingHelper::ROOT_ORDER);
}

/// Every kind of change to the pose, its own or an ancestor's, reaches a shape and a key that were asked before it,
/// whichever of the two is asked first afterwards.
TEST_F(SortingTest, EveryPoseChangeReachesShapeAndKey) {
  Spawn(R"({"name": "Shelf", "children": [{"name": "Tray", "children": [
      {"name": "Cup", "group": 1, "position": [1, 0.5], "shape": {"circle": 0.5}}]}]})");
  Spawn(R"({"name": "Hook", "position": [-4, 2]})");
  const Ref<SceneObject> cup = Find("Cup");
  const auto shape = Find<CShape>("Cup");
  const auto element = Find<SortingElement>("Cup");
  // The changes are not undone, so each one starts from the pose left by the one before. The
  // checks therefore compare with the cup's present pose and not with fixed numbers.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"own move", [&] { cup->SetY(-2); }},
      {"grandparent's move", [] { Find("Shelf")->SetPosition({3, -1}); }},
      {"parent's flip", [] { Find("Tray")->SetLocalScale({-1, 1}); }},
      {"parent's scale", [] { Find("Tray")->SetLocalScale(2); }},
      {"parent's turn", [] { Find("Tray")->SetLocalRotation(90); }},
      {"new parent", [&] { cup->SetParent(Find("Hook"), false); }},
      {"move while inactive",
       [] {
         // The cup hangs under the Hook by now, through the case before, so this case has to come
         // after it.
         Find("Hook")->SetActive(false);
         Find("Hook")->SetPosition({-2, -3});
         Find("Hook")->SetActive(true);
       }},
  };
  for (int order = 0; order < 2; ++order) {
    for (const auto& [what, change] : changes) {
      shape->UpdateTransformDataIfNeeded();
      element->GetSortingOrderForY();
      change();
      const auto checkShape = [&] {
        shape->UpdateTransformDataIfNeeded();
        EXPECT_NEAR(Distance(shape->cShapeModel.GetWorldBox().center, cup->GetPosition()), 0, 1e-4f) << what;
      };
      const auto checkKey = [&] {
        EXPECT_EQ(element->GetSortingOrderForY(), SortingHelper::CalculateSortingOrder(*cup)) << what;
      };
      if (order == 0) {
        checkShape();
        checkKey();
      } else {
        checkKey();
        checkShape();
      }
    }
  }
}

}  // namespace
}  // namespace game
