/*
 * Checks that a washing machine takes hold of its contents when the door shuts and gives them back
 * unchanged when it opens. During a wash the clothes cannot be touched, are drawn inside a mask
 * and bob up and down, with sounds that follow a fixed order. The helpers read shapes, masks and
 * height from the item itself, so states before and after can be compared. Other cases cover an
 * empty drum, a revisit in mid-wash and things that enter without the machine's knowledge.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/content/laundry/level_washing_machine.h"
#include "game/core/shapes/c_shape.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

class WashingMachineTest : public LevelTest {
 protected:
  /// A machine whose door starts open, with these things in its drum.
  void EnterWithOpenMachine(std::string_view clothes, std::string_view more = {}) {
    // The door's children are set so that the machine begins open. The clothes go inside the
    // drum's array and may be empty, while more follows the machine's closing brace and must bring
    // its own leading comma.
    Enter(fmt::format(R"({{"name": "Washer", "from": "Laundry/WashingMachine", "position": [0, -2.5], "children": [
        {{"name": "Drum", "children": [{}]}},
        {{"name": "Door", "children": [{{"name": "Opened", "active": true}}, {{"name": "Closed", "active": false}}]}}]}}{})",
                      clothes, more));
  }
  void TapDoor() {
    Tap("Washer/Door");
    Step();
  }
  static constexpr std::string_view kShirt =
      R"({"name": "Shirt", "from": "Level/ClothesPrefabs/Clothing_Shirt", "position": [0.2, 0],
          "components": {"LevelHangableClothingItem": {"_skinName": "Shirt_Casual/1"}}})";
  // Inactive objects are included, so the list keeps its length and order when parts are hidden
  // and two results can be compared entry by entry.
  static std::vector<bool> ShapesOf(std::string_view item) {
    std::vector<bool> enabled;
    for (const Ref<CShape>& shape : Find(item)->GetComponentsInChildren<CShape>(Include::Inactive)) {
      enabled.push_back(shape->IsEnabled());
    }
    return enabled;
  }
  static std::vector<MaskInteraction> MasksOf(std::string_view item) {
    std::vector<MaskInteraction> masks;
    for (const Ref<SpriteRenderer>& renderer : Find(item)->GetComponentsInChildren<SpriteRenderer>(Include::Inactive)) {
      masks.push_back(renderer->GetMaskInteraction());
    }
    return masks;
  }
  static float LocalY(std::string_view item) { return Find(item)->GetLocalPosition().y; }
  static bool IsBubbling() { return Find<ParticleSystem>("Washer/Bubbles")->IsPlaying(); }
};

TEST_F(WashingMachineTest, ClothesShutInTheDrumBobOutOfReachUntilTheDoorOpens) {
  EnterWithOpenMachine(kShirt);
  // Read while the door is open, before any bobbing, because the shirt must come back to exactly
  // this height.
  const float restY = LocalY("Shirt");
  // An empty list would satisfy Each(false) without proving anything, so the shirt must have
  // shapes.
  ASSERT_FALSE(ShapesOf("Shirt").empty());
  TakeSounds();
  TapDoor();
  EXPECT_THAT(ShapesOf("Shirt"), Each(false));
  EXPECT_THAT(MasksOf("Shirt"), Each(MaskInteraction::VisibleInsideMask));
  // Bobbing goes both ways, so a single sample could catch the shirt low. The highest point over
  // 30 frames must exceed rest by more than 0.05.
  float highest = restY;
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    highest = std::max(highest, LocalY("Shirt"));
  }
  EXPECT_GT(highest, restY + 0.05f);
  // The loop sound begins some time after the switch-on sound. Waiting for the third sound avoids
  // tying the test to their lengths.
  AdvanceUntil([this] { return GetSounds().size() >= 3; });
  EXPECT_THAT(TakeSounds(), ElementsAre("Glass_Close", LevelWashingMachine::ON_SOUND, LevelWashingMachine::LOOP_SOUND));

  TapDoor();
  Advance(0.2s);
  EXPECT_THAT(ShapesOf("Shirt"), Each(true));
  EXPECT_THAT(MasksOf("Shirt"), Each(MaskInteraction::None));
  // The height is restored along with the shapes and the masks; a shirt left in mid-bob would fail
  // here.
  EXPECT_FLOAT_EQ(LocalY("Shirt"), restY);
  EXPECT_TRUE(IsBubbling());
  EXPECT_THAT(TakeSounds(), ElementsAre("Glass_Open", LevelWashingMachine::OFF_SOUND));
}

TEST_F(WashingMachineTest, AnEmptyMachineIsSilentAndSpillsNoSuds) {
  EnterWithOpenMachine("");
  TakeSounds();
  TapDoor();
  Advance(1s);
  TapDoor();
  Advance(0.1s);
  // Only the door is heard, although the machine stayed shut for a full second.
  EXPECT_THAT(TakeSounds(), ElementsAre("Glass_Close", "Glass_Open"));
  EXPECT_FALSE(IsBubbling());
}

TEST_F(WashingMachineTest, AShapeThatWasOffBeforeTheWashStaysOff) {
  EnterWithOpenMachine(kShirt);
  const std::vector<Ref<CShape>> shapes = Find("Shirt")->GetComponentsInChildren<CShape>(Include::Inactive);
  // One shape is turned off in advance. Opening the door must restore what was there before and
  // not simply enable everything, which the comparison with the earlier list shows.
  shapes.front()->SetEnabled(false);
  std::vector<bool> before = ShapesOf("Shirt");
  TapDoor();
  Advance(0.5s);
  TapDoor();
  EXPECT_EQ(ShapesOf("Shirt"), before);
}

TEST_F(WashingMachineTest, AMachineLeftRunningWashesAgainOnTheNextVisit) {
  EnterWithOpenMachine(kShirt);
  TapDoor();
  Advance(0.5s);
  Revisit();
  // Drops the sounds of loading, so that whatever is heard next belongs to the wash starting
  // again.
  TakeSounds();
  Step();
  EXPECT_THAT(ShapesOf("Shirt"), Each(false));
  // The result of the wait is ignored; if time runs out, the expectation below fails.
  AdvanceUntil([this] { return !GetSounds().empty(); });
  EXPECT_THAT(GetSounds(), Not(IsEmpty()));
}

TEST_F(WashingMachineTest, WhatCameInWhileTheDoorWasShutIsLoggedAndLeftAsItIs) {
  EnterWithOpenMachine(kShirt, R"(, {"from": "Household/GreenCushion", "position": [-5, -3.5]})");
  TapDoor();
  // Reparented directly, since the door is shut. The machine recorded its contents when the door
  // closed, so it has no state for the cushion.
  Find("GreenCushion")->SetParent(Find("Washer/Drum"));
  const std::vector<bool> cushionShapes = ShapesOf("GreenCushion");
  TapDoor();
  // The unknown item costs one logged error, and the shirt must still be restored despite it.
  EXPECT_EQ(ExpectError("No state found for item[GreenCushion]"), 1);
  EXPECT_EQ(ShapesOf("GreenCushion"), cushionShapes);
  EXPECT_THAT(ShapesOf("Shirt"), Each(true));
}

TEST_F(WashingMachineTest, PetsStayOutWhileThingsMayLieOnEachOther) {
  EnterWithOpenMachine(kShirt, R"(, {"from": "Pets/Cat", "position": [5, -3.5]},
      {"from": "Household/GreenCushion", "position": [-5, -3.5]})");
  const Ref<LevelDropArea> drum = Find<LevelDropArea>("Washer/Drum");
  Drop("GreenCushion", {0.2f, -1.5f});
  EXPECT_EQ(Item("GreenCushion")->GetCurrentDropArea(), drum);
  // Let go at the very point where the cushion was accepted, so a difference in place cannot
  // explain the refusal.
  Drop("Cat", {0.2f, -1.5f});
  EXPECT_NE(Item("Cat")->GetCurrentDropArea(), drum);
}

// The living room had been saved by players before its machine came: what the machine holds must come with it.
TEST_F(WashingMachineTest, TheLivingRoomsTowelComesWithTheMachineToARoomSavedWithoutIt) {
  GoTo("Level_GirlsLivingRoom_Z1B1L1");
  // Removes the machine and visits again, so that the room's save has no machine in it. The
  // machine that then appears must bring its towel.
  Find("WashingMachine")->Destroy();
  Step();
  Revisit();
  EXPECT_TRUE(Scenes::FindObject("WashingMachine/Drum/WashingTowel"));
}

}  // namespace
}  // namespace game
