/*
 * Taps, presses and drags things that hand out copies of other items, then counts the copies and
 * looks at where they lie. Copies finds them by name in the list of level items, inactive ones
 * included, so a test needs no access to the giver's own records. HopAsideTest runs one body over
 * the HopCase rows, while the other tests build a scene each. Before places are compared, Settle
 * lets the copies come to rest.
 */
#include "engine/render/camera.h"
#include "game/core/camera/game_camera.h"
#include "game/core/sound/game_sound_player.h"
#include "support/level_test.h"

namespace game {
namespace {

using namespace std::chrono_literals;

class HandoutsTest : public testing_support::LevelTest {
 protected:
  static std::vector<Ref<LevelItem>> Copies(std::string_view name) {
    std::vector<Ref<LevelItem>> copies;
    // A Ref in the list may be empty, so it is tested before its name is read.
    for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive)
      if (item && item->GetName() == name) copies.push_back(item);
    return copies;
  }
};

TEST_F(HandoutsTest, AMarshmallowBoxHandsOutBothKinds) {
  Enter(R"({"from": "Campfire/MarshmallowBox", "position": [0, -3.5]})");
  for (int tap = 0; tap < 6; ++tap) {
    Tap("MarshmallowBox");
    Settle();
  }
  // Which kind a given tap brings is left open: six taps must give six copies with both kinds
  // among them.
  EXPECT_FALSE(Copies("Marshmallow").empty());
  EXPECT_FALSE(Copies("WhiteMarshmallow").empty());
  EXPECT_EQ(Copies("Marshmallow").size() + Copies("WhiteMarshmallow").size(), 6u);
}

// One giver: the component put in place of LevelItem, the template it hands out, and the range of
// x where copies may rest. The source stands at 0, so -0.7 to -0.2 is to its left.
struct HopCase {
  const char* component;
  const char* prefab;
  float nearest;
  float farthest;
};

class HopAsideTest : public HandoutsTest, public ::testing::WithParamInterface<HopCase> {};

TEST_P(HopAsideTest, ANewCopyHopsAsideFromWhereItAppeared) {
  const HopCase& hop = GetParam();
  Enter(fmt::format(R"({{"name": "Source", "from": "Items/Item", "sprite": "items/garden/loaf", "position": [0, -3.5],
                         "components": {{"LevelSpawner": {{}}, "{}": {{"replaces": "LevelItem", "_prefab": "@{}"}}}}}})",
                    hop.component, hop.prefab));
  for (int tap = 0; tap < 5; ++tap) {
    Tap("Source");
    Settle();
  }
  // Copies carry the last part of the path: Garden/Cookie gives Cookie. Without a slash, npos + 1
  // is 0 and the whole path is the name.
  const std::string name(std::string_view(hop.prefab).substr(std::string_view(hop.prefab).rfind('/') + 1));
  // Has to stop the test on failure, since the loop below would pass with no copies at all.
  ASSERT_EQ(Copies(name).size(), 5u);
  for (const Ref<LevelItem>& copy : Copies(name)) {
    EXPECT_GE(copy->GetObject().GetPosition().x, hop.nearest - 0.01f);
    EXPECT_LE(copy->GetObject().GetPosition().x, hop.farthest + 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Props, HopAsideTest,
                         ::testing::Values(HopCase{"LevelBreadLoaf", "Garden/BreadSlice", -0.7f, -0.2f},
                                           HopCase{"LevelCookieBox", "Garden/Cookie", -0.5f, 0.5f}));

TEST_F(HandoutsTest, AFriesMachineHandsOutOnlyOnceItHasShakenAndTakesNoTapMeanwhile) {
  Enter(R"({"name": "Fries", "sprite": "items/garden/loaf", "position": [0, -3], "shape": {},
            "components": {"PDSceneObject": {}, "LevelSpawner": {},
                           "LevelFriesMachine": {"_prefabReference": "Garden/Cookie", "_onState": "On", "_isBasicDrop": true}},
            "children": [{"name": "On", "active": false}]})");
  Press("Fries");
  EXPECT_TRUE(Find("Fries/On")->IsActiveSelf());
  Release();
  Step(2);
  Tap("Fries");
  Advance(0.3s);
  EXPECT_TRUE(Copies("Cookie").empty());
  Advance(0.5s);
  // One cookie and not two: the tap made while the machine shook was neither served nor kept for
  // later.
  EXPECT_EQ(Copies("Cookie").size(), 1u);
  EXPECT_FALSE(Find("Fries/On")->IsActiveSelf());
  EXPECT_FLOAT_EQ(Find("Fries")->GetPosition().x, 0);
}

TEST_F(HandoutsTest, AUnicornStillSoundingHandsOutButStaysSilent) {
  Enter(R"({"name": "Unicorn", "from": "Items/Item", "sprite": "items/toys/unicorn", "position": [0, -3.5],
            "components": {"LevelSpawner": {}, "GameSoundPlayer": {"_ignorePD": true},
                           "LevelUnicorn": {"replaces": "LevelItem", "_prefab": "@Garden/Cookie", "_soundPlayer": "."}}})");
  TakeSounds();
  Tap("Unicorn");
  EXPECT_THAT(TakeSounds(), ::testing::Contains(::testing::StartsWith("Fantasy_Unicorn_Z2B4L1_RainbowPoop")));
  Tap("Unicorn");
  // The list was emptied by the check above, so this sees the second tap alone, made while the
  // first sound still plays.
  EXPECT_THAT(TakeSounds(), ::testing::Not(::testing::Contains(::testing::StartsWith("Fantasy_Unicorn"))));
  Settle();
  EXPECT_EQ(Copies("Cookie").size(), 2u);
}

TEST_F(HandoutsTest, APaperStackHandsOutADraggedSheetAndATappedOneAndKeepsTen) {
  Enter(R"({"from": "Hobbies/PaperStack", "position": [0, -3]})");
  // Drag works in screen points, so both world places go through the current camera.
  Drag(Vector2(GameCamera::Current->GetCamera().WorldToScreen({0, -2.85f})),
       Vector2(GameCamera::Current->GetCamera().WorldToScreen({4, -4})));
  Settle();
  ASSERT_EQ(Copies("Sheet").size(), 1u);
  EXPECT_GT(Copies("Sheet")[0]->GetObject().GetPosition().x, 3);
  EXPECT_FLOAT_EQ(Find("PaperStack")->GetPosition().x, 0);

  // With the dragged sheet these ten taps make eleven, one more than the stack keeps.
  for (int tap = 0; tap < 10; ++tap) {
    Tap("PaperStack");
    // The slide out comes before the landing.
    Advance(std::chrono::milliseconds(400));
    Settle();
  }
  EXPECT_EQ(Copies("Sheet").size(), 10u);
  // The eleventh took the place of the first, which was dragged far to the right.
  for (const Ref<LevelItem>& sheet : Copies("Sheet")) {
    EXPECT_FALSE(sheet->IsMoving());
    // The dragged sheet lay beyond 3, so it would fail here if it were still among the ten.
    EXPECT_LT(sheet->GetObject().GetPosition().x, 1.5f);
  }
}

}  // namespace
}  // namespace game
