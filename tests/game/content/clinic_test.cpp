/*
 * Plays through the clinic's props: an X-ray light box, a height scale, a prescription machine and
 * a ticket roll. A test lays out a level from JSON, acts on it by dropping, carrying, tapping or
 * direct calls, and reads the outcome from sprites, texts, parents or spawned instances. Three
 * tests also call Revisit to check what the save brings back; past that point they look objects up
 * by path again, since references taken earlier belong to the previous visit.
 */
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "game/behaviours/spawners/level_spawner.h"
#include "game/content/clinic/level_height_measure_item_handler.h"
#include "game/content/clinic/level_note_line_text_item_handler.h"
#include "game/content/clinic/level_perscription_machine_item_handler.h"
#include "game/content/clinic/level_xray_display.h"
#include "support/level_test.h"

namespace game {
namespace {

class ClinicTest : public LevelTest {};

TEST_F(ClinicTest, TheLightBoxStaysLitUntilItsLastPhotoIsTakenDown) {
  Enter(R"({"name": "Box", "from": "Clinic/XrayDisplay", "position": [0, 0]},
      {"name": "Hand", "from": "Clinic/XrayHand", "position": [-4, -4.4]},
      {"name": "Chest", "from": "Clinic/XrayChest", "position": [4, -4.4]})");
  Settle();
  const auto box = Find<LevelXrayDisplay>("Box");
  // Looks the object up on every call, so it still works after Revisit, which the box reference
  // above is not used for.
  const auto sprite = [](std::string_view path) { return Find<SpriteRenderer>(path)->GetSprite()->GetName(); };
  const Vector2 clip = Find("Box/Clip")->GetPosition();
  // The photos land 0.6 to either side of the clip, so they hang next to each other and not on one
  // point.
  Drop("Hand", clip - Vector2(0.6f, 0));
  Drop("Chest", clip + Vector2(0.6f, 0));
  EXPECT_TRUE(box->IsOn());
  EXPECT_EQ(sprite("Box"), "xray_on");
  EXPECT_EQ(sprite("Hand"), "xray_hand_lit");

  Revisit();
  EXPECT_TRUE(Find<LevelXrayDisplay>("Box")->IsOn());
  EXPECT_EQ(sprite("Chest"), "xray_chest_lit");

  // A photo loses its lit sprite as soon as it is taken down, but the box counts what is left:
  // Chest still hangs here, so the box turns off at the second drop.
  Drop("Hand", {-4, -4.4f});
  EXPECT_TRUE(Find<LevelXrayDisplay>("Box")->IsOn());
  EXPECT_EQ(sprite("Hand"), "xray_hand");
  Drop("Chest", {4, -4.4f});
  EXPECT_FALSE(Find<LevelXrayDisplay>("Box")->IsOn());
  EXPECT_EQ(sprite("Box"), "xray");
  EXPECT_EQ(sprite("Chest"), "xray_chest");
}

TEST_F(ClinicTest, TheHeightScaleReadsTheTopOfWhatStandsOnIt) {
  // The factor is set here so that the expected texts below follow from this test and not from the
  // prefab's own value.
  Enter(R"({"name": "Scale", "from": "Clinic/HeightScale", "position": [0, -2.6],
       "components": {"LevelHeightMeasureItemHandler": {"_factor": 14}}},
      {"name": "Block", "from": "Toys/StarBlock", "position": [-4, -4.4]})");
  Settle();
  const auto scale = Find<LevelHeightMeasureItemHandler>("Scale");
  LevelItem& block = *Item("Block");
  const auto text = [] { return Find<WorldText>("Scale/Readout/Number")->GetText(); };
  // The reading is the height above the platform, wherever the scale stands.
  const float platform = Find("Scale/Platform")->GetPosition().y;
  // The texts are height times factor: 2.5 * 14 = 35, 2.55 * 14 = 35.7 and 0 * 14 = 0. They also
  // fix the format: no decimals on a whole number, and "0" rather than an empty text at platform
  // level.
  for (const auto& [height, reading] : {std::pair(2.5f, "35"), std::pair(2.55f, "35.7"), std::pair(0.0f, "0")}) {
    // Moves the block by the gap between the wanted top and its present top, so it does not matter
    // where the round before left it. From 2.5 to 2.55 the shift is 0.05.
    block.GetObject().Translate({0, platform + height - block.GetMyRenderer()->GetBounds().GetMax().y});
    scale->SetScaleHeight(block);
    EXPECT_EQ(text(), reading) << height;
  }
  // The slider needs time to arrive. The last height set was 0, so it must end level with the
  // platform.
  Advance(0.4s);
  EXPECT_NEAR(Find("Scale/Slider")->GetPosition().y, platform, 1e-4f);
  scale->DeleteText(block);
  EXPECT_EQ(text(), "");
}

TEST_F(ClinicTest, AChildOnTheHeightScaleStillReadsTheSameAfterARelaunch) {
  Enter(R"({"name": "Scale", "from": "Clinic/HeightScale", "position": [0, -2.6]},
      {"name": "Kim", "from": "Level/LevelCharacter", "position": [-4, -4.4],
       "components": {"LevelCharacter": {"_sceneCharacterId": 100000}}})");
  Settle();
  const auto text = [] { return Find<WorldText>("Scale/Readout/Number")->GetText(); };
  Drop("Kim", Find("Scale/Platform")->GetPosition());
  // No factor is set in this level, so the reading is compared with itself across the visit and
  // not with a number.
  const std::string reading = text();
  EXPECT_FALSE(reading.empty());
  Revisit();
  EXPECT_TRUE(Find("Scale/Platform/Kim"));
  EXPECT_EQ(text(), reading);
}

TEST_F(ClinicTest, APrescriptionInTheSlotBecomesABoxOfPillsAndASecondDuringThePullIsNotTaken) {
  Enter(R"({"name": "Machine", "from": "Clinic/PrescriptionMachine", "position": [0, -2.6]},
      {"name": "First", "from": "Clinic/Prescription", "position": [-4, -4.4]},
      {"name": "Second", "from": "Clinic/Prescription", "position": [-6, -4.4]})");
  Settle();
  const Vector2 slot = Find("Machine/Slot")->GetPosition();
  const Ref<LevelItem> first = Item("First");
  const Ref<LevelItem> second = Item("Second");
  const auto pills = [] { return Find<LevelSpawner>("Machine")->GetInstances(); };
  const auto machine = Find<LevelPerscriptionMachineItemHandler>("Machine");
  // A second finger, number 1, holds Second just above the slot while First is let go into it.
  // Releasing that finger once the machine is busy makes Second arrive in the middle of the pull.
  Carry("Second", slot + Vector2(0, 0.3f), 1);
  LetGo("First", slot);
  ASSERT_TRUE(AdvanceUntil([&] { return !machine->IsInteractable(); }, 1s));
  Release(1);
  // A Ref tests false once its item is destroyed, so this waits for the machine to use the
  // prescription up.
  ASSERT_TRUE(AdvanceUntil([&] { return !first; }, 1s));
  Settle();
  EXPECT_TRUE(machine->IsInteractable());
  ASSERT_EQ(pills().size(), 1u);
  EXPECT_EQ(pills().front()->GetObject().GetParent(), Find("Machine/Tray"));
  // Second was refused, not swallowed: it still exists and lies on the tray beside the one box of
  // pills.
  ASSERT_TRUE(second);
  EXPECT_EQ(second->GetObject().GetParent(), Find("Machine/Tray"));

  // Put in again once the machine is free, it has its turn.
  LetGo("Second", slot);
  ASSERT_TRUE(AdvanceUntil([&] { return !second; }, 2s));
  EXPECT_EQ(pills().size(), 2u);
}

TEST_F(ClinicTest, ATornOffTicketCountsTheTicketsAboutAndKeepsItsNumberAndItsCounterRunsOneToNine) {
  Enter(R"({"name": "Roll", "from": "Clinic/TicketRoll", "position": [0, -2]})");
  const auto tickets = [] { return Find<LevelSpawner>("Roll")->GetInstances(); };
  const auto numbers = [&] {
    std::vector<std::string> shown;
    for (const Ref<LevelSpawn>& ticket : tickets())
      shown.push_back(ticket->GetComponentInChildren<WorldText>()->GetText());
    return shown;
  };
  for (int tap = 0; tap < 3; ++tap) Tap("Roll");
  EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3"}));
  Revisit();
  EXPECT_EQ(numbers(), (std::vector<std::string>{"1", "2", "3"}));

  // Restored, its counter goes on from where it was.
  LevelNoteLineTextItemHandler& note = *tickets().back()->GetComponent<LevelNoteLineTextItemHandler>();
  std::vector<int> counters;
  // The counter is separate from the number shown: the last ticket reads 3, yet the first call
  // gives 2. Eight calls bring it to 9 and the ninth wraps it to 1, so 0 and 10 do not occur.
  for (int spawn = 0; spawn < 9; ++spawn) {
    note.OnSpawnDuringGameplay();
    counters.push_back(note.GetCounter());
  }
  EXPECT_EQ(counters, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 1}));
}

}  // namespace
}  // namespace game
