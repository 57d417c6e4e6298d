#include "engine/render/sorting_group.h"
#include "game/core/shapes/c_shape.h"
#include "game/core/sorting/sorting_element.h"
#include "game/core/sorting/sorting_helper.h"
#include "support/app_test.h"

namespace game {
namespace {

using SortingTest = AppTest;

TEST_F(SortingTest, AKeyIsOrderThenHeightThenNestedOrders) {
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
    Step();
  }
}

TEST_F(SortingTest, AHeightThatIsNoNumberCountsAsTheTop) {
  SceneObject& object = Spawn("{}");
  for (const float y : {NAN, INFINITY, -INFINITY}) {
    object.SetLocalPosition({0, y});
    EXPECT_EQ(SortingHelper::GetYPositionValue(object), 0) << y;
  }
}

TEST_F(SortingTest, AMoveReachesBothKeyAndShapeWhicheverAsksFirst) {
  SceneObject& tray = Spawn(R"({"children": [{"name": "Cup", "group": 1, "shape": {"circle": 1}}]})");
  const auto shape = Find<CShape>("Cup");
  const auto element = Find<SortingElement>("Cup");
  const int64_t before = element->GetSortingOrderForY();

  tray.SetY(-3);
  const int64_t lower = element->GetSortingOrderForY();
  EXPECT_GT(lower, before);
  shape->UpdateTransformDataIfNeeded();
  EXPECT_TRUE(shape->IsPointInsideShape({0, -3}));
  EXPECT_EQ(element->GetSortingOrderForY(), lower);

  Find<SortingGroup>("Cup")->SetSortingOrder(2);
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

}  // namespace
}  // namespace game
