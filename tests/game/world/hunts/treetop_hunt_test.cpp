/*
 * Plays the treetop's scavenger hunt in a level built for it, then checks the hunt's data and its
 * hints on the map. The fixture places the board, the tree, the stump and six spawners, and a test
 * starts a game with the button, drops items into the collection spot, or lets time run out. The
 * handler keeps the game's state outside the level, so the clock and the progress can be followed
 * across scene changes and relaunches. The last tests load the real scenes to see that the games
 * can be won and that the hints stay in view.
 */
#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "framework/storage/file_manager.h"
#include "game/level/level_utils.h"
#include "game/world/hunts/scavenger_hunt_building_hint.h"
#include "game/world/hunts/scavenger_hunt_item_handler.h"
#include "game/world/hunts/scavenger_hunt_item_spawner.h"
#include "game/world/hunts/scavenger_hunt_manager.h"
#include "game/world/hunts/sh_treetop_animator.h"
#include "game/world/hunts/sh_treetop_board.h"
#include "game/world/hunts/sh_treetop_manager.h"
#include "game/world/hunts/sh_treetop_reward_handler.h"
#include "game/world/map/world_reset.h"
#include "support/game_test.h"
#include "support/level_test.h"

namespace game {
namespace {

using ::testing::Contains;

/// The first game of the treetop: an acorn, a feather and a crystal, in 65 seconds.
const std::vector<std::string> kFirstGame = {"GoldenAcorn", "Feather", "Crystal"};
constexpr std::string_view kStateFile = "ScavengerHunt_Treetop_State";

class TreetopHuntTest : public testing_support::LevelTest {
 protected:
  /// The treetop's hunt, and every hiding place of its first game, which all lie in this level.
  void EnterWithHunt() {
    std::string objects = R"(
      {"name": "HuntBoard", "from": "ScavengerHunt/Board", "position": [-6, -2.3]},
      {"name": "CollectionSpot", "from": "ScavengerHunt/Nest", "position": [-3, -3.9]},
      {"name": "HuntTree", "from": "ScavengerHunt/HuntTree", "position": [1, -2.25]},
      {"name": "RewardStump", "from": "ScavengerHunt/Stump", "position": [4, -2.9]},
      {"name": "TreetopHunt", "components": {
        "SHTreetopManager": {"_scavengerHuntType": "Treetop", "_dropArea": "/CollectionSpot/Inside",
          "_startGameButton": "/HuntTree/StartButton", "_timer": "/HuntTree/Sign/Time", "_itemsPreview": "/HuntBoard",
          "_rewardHandler": ".", "_collectingBoxPrefab": "ScavengerHunt/CollectingBasket",
          "_rewardTableDropArea": "/RewardStump/BasketSpot"},
        "SHTreetopRewardHandler": {"_treeDoor": "/HuntTree/Door", "_dropArea": "/RewardStump/RewardSpot",
          "_outcomeSpawnPoint": "/HuntTree/RewardPoint"}}})";
    const std::pair<int, float> spots[] = {{101, -8}, {102, -7}, {103, 6}, {121, 7}, {122, 8}, {123, -1}};
    // Doubled braces come out of the format as single ones. The id goes into both the name and the
    // component, so spawner 101 is found as Spot101 at x = -8.
    for (const auto [id, x] : spots) {
      objects += fmt::format(R"(, {{"name": "Spot{}", "from": "ScavengerHunt/Spawner", "position": [{}, -4.5],
        "components": {{"ScavengerHuntItemSpawner": {{"_spawnerID": {}, "_parentToSpawnUnder": "/Floor"}}}}}})",
                             id, x, id);
    }
    Enter(objects);
  }
  /// Active, and so not on its way out.
  static bool Exists(std::string_view name) { return static_cast<bool>(Scenes::FindObject(name)); }
  static Ref<SHTreetopManager> Manager() { return Find<SHTreetopManager>("TreetopHunt"); }
  static ScavengerHuntTypeHandler& Handler() { return *ScavengerHuntManager::FindHandler(ScavengerHuntType::Treetop); }
  static std::string TimerText() { return Find<WorldText>("HuntTree/Sign/Time")->GetText(); }
  static float DoorY() { return Find("HuntTree/Door")->GetLocalPosition().y; }
  static Vector2 Spot() { return Find("CollectionSpot/Inside")->GetPosition() - Vector2(0, 0.2f); }
  static float PreviewAlpha(int slot) {
    return Find<SpriteRenderer>(fmt::format("HuntBoard/Item{}", slot))->GetColor().a;
  }
  // Goes through the inactive items too, so a hidden duplicate is counted. Items already on their
  // way out are skipped, since they stay in the list until they are gone.
  static int CountItems(std::string_view name) {
    return static_cast<int>(
        std::ranges::count_if(*LevelItem::LevelItemListIncludeInactive, [name](const Ref<LevelItem>& item) {
          return item && item->GetName() == name && !item->IsAboutToBeDestroyed();
        }));
  }
  static bool IsTicked(int slot) { return Find(fmt::format("HuntBoard/Item{}/Tick", slot))->IsActiveSelf(); }

  /// Starts the next game with the button and waits until the pictures have flown and the basket stands.
  void StartWithButton() {
    Tap("StartButton");
    AdvanceUntil([] { return Exists("CollectingBasket"); }, 5s);
  }
};

TEST_F(TreetopHuntTest, AGameShowsItsTimeAndItsPicturesFlyOffAcrossTheSky) {
  EnterWithHunt();
  EXPECT_EQ(TimerText(), "00:00");
  EXPECT_FALSE(Find("HuntBoard")->IsActiveSelf());
  // Empties the sounds heard so far, so that the check below sees only those of the tap.
  TakeSounds();
  Tap("StartButton");
  EXPECT_EQ(TimerText(), "01:05");
  EXPECT_THAT(TakeSounds(), Contains("ScavengerHunt_Z2B3L1_Start Mini Game"));
  EXPECT_TRUE(Handler().IsGameRunning());
  EXPECT_EQ(Handler().State().gameNumber, 1);

  // Each picture ends where its share of the sky's width puts it, from where it started.
  std::map<int, Vector2> last;
  AdvanceUntil(
      [&last] {
        // The pictures are gone once the basket stands, so their positions are noted at each check
        // and the last ones seen are compared.
        for (int i = 0; i < 3; ++i) {
          if (const Ref<SceneObject> picture =
                  Scenes::FindObject(fmt::format("CollectionSpot/Inside/ScavengerHuntItem_{}", i))) {
            last[i] = picture->GetLocalPosition();
          }
        }
        return Exists("CollectingBasket");
      },
      5s);
  ASSERT_EQ(last.size(), 3);
  const float offsets[] = {-6.67f, 6.67f, 20};
  for (int i = 0; i < 3; ++i) {
    // The pictures start 0.7 apart, at -1, -0.3 and 0.4. With their offsets they end at -7.67,
    // 6.37 and 20.4, which the last position seen has to match to within 0.01.
    EXPECT_NEAR(last[i].x, -1 + 0.7f * static_cast<float>(i) + offsets[i], 0.01f) << i;
    EXPECT_NEAR(last[i].y, SHTreetopAnimator::FLIGHT_Y, 0.01f) << i;
  }
  EXPECT_TRUE(Find("HuntBoard")->IsActiveSelf());
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FLOAT_EQ(PreviewAlpha(slot), SHTreetopPreviewItem::MISSING_ALPHA);
  EXPECT_EQ(Find("CollectingBasket")->GetParent(), Find("RewardStump/BasketSpot"));
  for (const std::string& item : kFirstGame) EXPECT_TRUE(Exists(item)) << item;
}

TEST_F(TreetopHuntTest, AllItemsInTheSpotOpenTheDoorForTheRewardWhichStaysAfterARelaunch) {
  EnterWithHunt();
  StartWithButton();
  Drop("Feather", Spot());
  EXPECT_FLOAT_EQ(PreviewAlpha(2), SHTreetopPreviewItem::FOUND_ALPHA);
  EXPECT_TRUE(IsTicked(2));
  EXPECT_FLOAT_EQ(PreviewAlpha(1), SHTreetopPreviewItem::MISSING_ALPHA);
  EXPECT_FALSE(IsTicked(1));
  // What goes into the basket counts once the basket is in the spot.
  Drop("GoldenAcorn", Find("CollectingBasket")->GetPosition() + Vector2(0, 0.4f));
  // Dropping the basket brings the acorn in with it. The game still runs after that, because the
  // crystal is missing.
  Drop("CollectingBasket", Spot());
  EXPECT_TRUE(Handler().IsGameRunning());
  TakeSounds();

  Drop("Crystal", Spot());
  EXPECT_FALSE(Handler().IsGameRunning());
  EXPECT_THAT(TakeSounds(), Contains("ScavengerHunt_Z2B3L1_Game Won"));
  EXPECT_EQ(TimerText(), "00:00");
  // The reward is there at once, behind the door, so that leaving now does not lose it.
  EXPECT_TRUE(Exists("Trophy"));
  EXPECT_EQ(Item("Trophy")->GetSortingOrder(), SHTreetopRewardHandler::BEHIND_DOOR_SORTING_ORDER);
  // After 0.55 s the door stands open and the trophy is drawn in front; 1.3 s later the door is
  // closed again and the trophy has reached its spot on the stump.
  Advance(0.55s);
  EXPECT_NEAR(DoorY(), SHTreetopRewardHandler::DOOR_OPEN_Y, 0.01f);
  EXPECT_EQ(Item("Trophy")->GetSortingOrder(), SHTreetopRewardHandler::REWARD_SORTING_ORDER);
  Advance(1.3s);
  EXPECT_NEAR(DoorY(), SHTreetopRewardHandler::DOOR_CLOSED_Y, 0.01f);
  EXPECT_EQ(Find("Trophy")->GetParent(), Find("RewardStump/RewardSpot"));
  for (const std::string& item : kFirstGame) EXPECT_FALSE(Exists(item)) << item;
  EXPECT_FALSE(Exists("CollectingBasket"));
  EXPECT_FALSE(Find("HuntBoard")->IsActiveSelf());

  Revisit();
  EXPECT_EQ(Find("Trophy")->GetParent(), Find("RewardStump/RewardSpot"));
  EXPECT_FALSE(Exists("Feather"));
  EXPECT_EQ(TimerText(), "00:00");
  Tap("StartButton");
  EXPECT_EQ(Handler().State().gameNumber, 2);
  EXPECT_EQ(TimerText(), "03:00");
}

// Behind the door, and on its way out, the reward is not where it goes; a save puts it there.
TEST_F(TreetopHuntTest, LeavingWhileTheDoorOpensKeepsTheRewardOnItsSpot) {
  EnterWithHunt();
  StartWithButton();
  for (const std::string& item : kFirstGame) Drop(item, Spot());
  ASSERT_FALSE(Handler().IsGameRunning());
  // Short of the 0.55 s the door needs to open, so the trophy is still behind it when the level is
  // left.
  Advance(0.2s);
  Revisit();
  ASSERT_TRUE(Exists("Trophy"));
  EXPECT_EQ(Find("Trophy")->GetParent(), Find("RewardStump/RewardSpot"));
  EXPECT_NEAR(DoorY(), SHTreetopRewardHandler::DOOR_CLOSED_Y, 0.01f);
}

TEST_F(TreetopHuntTest, TimeUpTakesTheItemsAwayAndTheNextStartMovesOn) {
  EnterWithHunt();
  StartWithButton();
  Drop("Feather", Spot());
  TakeSounds();
  // The clock has run since the tap on the button, so the wait for the basket has already used up
  // the rest of the 65 seconds.
  Advance(64s);
  EXPECT_THAT(TakeSounds(), Contains("ScavengerHunt_Z2B3L1_Time Up"));
  EXPECT_FALSE(Handler().IsGameRunning());
  for (const std::string& item : kFirstGame) EXPECT_FALSE(Exists(item)) << item;
  EXPECT_FALSE(Exists("CollectingBasket"));
  EXPECT_FALSE(Exists("Trophy"));
  EXPECT_EQ(TimerText(), "00:00");
  EXPECT_FALSE(Find("HuntBoard")->IsActiveSelf());
  Tap("StartButton");
  EXPECT_EQ(Handler().State().gameNumber, 2);
}

TEST_F(TreetopHuntTest, ATrashedItemComesBackAtItsSpotAndAStrayOneVanishes) {
  EnterWithHunt();
  StartWithButton();
  const Ref<LevelItem> crystal = Item("Crystal");
  // Read before the item is destroyed, because the id is what leads to the spot where the new one
  // must appear.
  const int spawnerId = crystal->GetComponent<ScavengerHuntItemHandler>()->SpawnerID;
  LevelUtils::DestroyLevelItem(crystal, false);
  Step(2);
  ASSERT_TRUE(Find("Crystal"));
  EXPECT_NEAR(Find("Crystal")->GetPosition().x, Find(fmt::format("Spot{}", spawnerId))->GetPosition().x, 0.01f);
  EXPECT_TRUE(Handler().State().TryGetSpawnState(spawnerId)->didSpawn);

  // One made by anything but the hunt is no part of it.
  LevelItem& stray = SpawnItem("ScavengerHunt/Items/Shell", {0, -4});
  // Announces the shell as an item spawned during play, which gives the hunt the chance to find
  // that it is none of its own.
  NotifySpawnDuringGameplay(stray.GetObject());
  Step(2);
  EXPECT_FALSE(Exists("Shell"));
}

TEST_F(TreetopHuntTest, ADragIsRememberedAndTheGameRunsOnAfterARelaunch) {
  EnterWithHunt();
  StartWithButton();
  const int spawnerId = Item("Feather")->GetComponent<ScavengerHuntItemHandler>()->SpawnerID;
  Carry("Feather", {0, -3});
  Release();
  Settle();
  EXPECT_TRUE(Handler().State().TryGetSpawnState(spawnerId)->didUserInteractWithItem);
  // Moves the clock well away from its full 65 seconds, so that a game started afresh by the
  // return could not pass for the one that was left.
  Advance(5s);
  const int timeLeft = Handler().TimeLeft();

  Revisit();
  ASSERT_TRUE(Handler().IsGameRunning());
  EXPECT_EQ(Handler().TimeLeft(), timeLeft);
  EXPECT_TRUE(Handler().State().TryGetSpawnState(spawnerId)->didUserInteractWithItem);
  // Each item is there once, and the spawn points make no more.
  for (const std::string& item : kFirstGame) EXPECT_EQ(CountItems(item), 1) << item;
  // Three seconds and a little more, so that the third tick has surely come and the fourth has
  // not.
  Advance(3.05s);
  EXPECT_EQ(Handler().TimeLeft(), timeLeft - 3);
}

TEST_F(TreetopHuntTest, TheHomeScreenPausesTheClockAndTheMapRunsItAgain) {
  EnterWithHunt();
  StartWithButton();
  GoTo("Home");
  const int timeLeft = Handler().TimeLeft();
  Advance(10s);
  EXPECT_EQ(Handler().TimeLeft(), timeLeft);
  // The clock belongs to the hunt and not to its level: it goes on from the same value on the map,
  // where nothing of the treetop's level is loaded.
  GoTo("World");
  Advance(3.05s);
  EXPECT_EQ(Handler().TimeLeft(), timeLeft - 3);
}

TEST_F(TreetopHuntTest, AWorldResetForgetsTheGameAndStartsTheSequenceAgain) {
  EnterWithHunt();
  StartWithButton();
  WorldResetManager::OnResetWorldDataAction();
  EXPECT_FALSE(Handler().IsGameRunning());
  EXPECT_EQ(Handler().State().gameNumber, 0);
  EXPECT_EQ(TimerText(), "00:00");
  EXPECT_FALSE(FileManager::instance->TryLoadTextFile(kStateFile).has_value());
  // A countdown that outlived the reset would show itself here, by moving the time away from 0
  // with no game running.
  Advance(3s);
  EXPECT_EQ(Handler().TimeLeft(), 0);
  Tap("StartButton");
  EXPECT_EQ(Handler().State().gameNumber, 1);
  Advance(2.05s);
  // 65 less 2 is 63. If the old countdown still ran beside the new one, more than 2 seconds would
  // be gone.
  EXPECT_EQ(Handler().TimeLeft(), 63);
}

TEST_F(TreetopHuntTest, LeftoversOfAnEndedGameVanishWhenTheirPlaceOpens) {
  EnterWithHunt();
  StartWithButton();
  GoTo(kEmptyScene);
  // The game ends while the level is closed, so its items are still in the level's save. They can
  // only be cleared away when the level opens again.
  Handler().CompleteGame();
  GoTo(kLevel);
  for (const std::string& item : kFirstGame) EXPECT_EQ(CountItems(item), 0) << item;
  EXPECT_FALSE(Exists("CollectingBasket"));
}

TEST_F(TreetopHuntTest, TheButtonIsGoneAfterTheLastGame) {
  EnterWithHunt();
  ScavengerHuntTypeHandler& handler = Handler();
  // Stands for two games already played, so the button starts the third, which is the last. The
  // button stays until that one has ended.
  handler.State().gameNumber = 2;
  StartWithButton();
  ASSERT_EQ(handler.State().gameNumber, 3);
  EXPECT_TRUE(Exists("StartButton"));
  handler.CompleteGame();
  // Called directly, because the game was ended through the handler and not by play in the level.
  Find<SHTreetopStartGameButton>("HuntTree/StartButton")->SyncAppearance(handler);
  EXPECT_FALSE(Exists("StartButton"));
  EXPECT_FALSE(handler.HasNextGameToPlay());
}

TEST_F(TreetopHuntTest, TheMapShowsWhatStillWaitsUntouchedInEachPlace) {
  EnterWithHunt();
  StartWithButton();
  // Which points are used is left to chance, so the expected hint is worked out from the state.
  // Points 101 to 103 belong to the treetop, and since a place hides two items at most, the count
  // is 1 or 2. One shows the first picture and two show the other.
  int inTreetop = 0;
  for (const int id : {101, 102, 103}) inTreetop += Handler().State().TryGetSpawnState(id) ? 1 : 0;
  ASSERT_GE(inTreetop, 1);
  GoTo("World");
  Step(2);
  EXPECT_TRUE(Find("Treetop/HuntHint/Bubble")->IsActiveSelf());
  EXPECT_EQ(Find("Treetop/HuntHint/Bubble/One")->IsActiveSelf(), inTreetop == 1);
  EXPECT_EQ(Find("Treetop/HuntHint/Bubble/Right")->IsActiveSelf(), inTreetop == 2);
  EXPECT_FALSE(Find("Campsite/HuntHint/Bubble")->IsActiveSelf());

  for (auto& entry : Handler().State().spawnStates) entry.didUserInteractWithItem = true;
  // Passing through another scene makes the map load anew and read the changed entries.
  GoTo(kEmptyScene);
  GoTo("World");
  Step(2);
  EXPECT_FALSE(Find("Treetop/HuntHint/Bubble")->IsActiveSelf());
  EXPECT_FALSE(Find("Lake/HuntHint/Bubble")->IsActiveSelf());
}

using HuntDataTest = testing_support::GameTest;

// A game that hides a thing at a spawn point no place has, or more things than two a place allows, cannot be won.
TEST_F(HuntDataTest, EveryGameHidesAllItsThingsAtSpawnPointsOfItsOwnPlaces) {
  // Kept across all games and places, because the state finds an entry by spawner id alone. Two
  // places that share an id would be taken for the same hiding place.
  std::map<int, std::string> placeOfSpawner;
  for (const Shared<ScavengerHuntTypeData>& data :
       Resources::LoadAll<ScavengerHuntTypeData>(ScavengerHuntTypeData::FOLDER)) {
    SCOPED_TRACE(data->GetName());
    size_t room = 0;
    for (const ScavengerHuntTypeData::SceneData& place : data->sceneDataList) {
      LoadScene(place.scene);
      std::set<int> present;
      for (const Ref<ScavengerHuntItemSpawner>& spawner :
           Scenes::FindAll<ScavengerHuntItemSpawner>(Include::Inactive)) {
        present.insert(spawner->GetSpawnerId());
        // An id seen before keeps its first scene, so a spawner with the same id in a second scene
        // fails the comparison.
        const auto known = placeOfSpawner.try_emplace(spawner->GetSpawnerId(), place.scene).first;
        EXPECT_EQ(known->second, place.scene) << "spawner " << spawner->GetSpawnerId();
      }
      for (const int id : place.spawnerIds) EXPECT_TRUE(present.contains(id)) << place.scene << " lacks " << id;
      // Counts what the place can really hide: 5 ids add 2 and a single id adds 1, which together
      // is room for three items.
      room += std::min<size_t>(2, place.spawnerIds.size());
    }
    EXPECT_GE(room, data->itemsPrefabs.size());
    EXPECT_GE(data->spawnersCount, static_cast<int>(data->itemsPrefabs.size()));
    for (const PDPrefabReference& item : data->itemsPrefabs) {
      const Ref<PDPrefab> prefab = item.GetPDPrefab();
      // Stops the test here, since the next check reads through the prefab.
      ASSERT_TRUE(prefab) << item.prefabGuid;
      EXPECT_TRUE(prefab->GetComponent<ScavengerHuntItemHandler>()) << item.prefabGuid;
    }
    EXPECT_TRUE(data->outcomeItemPrefab.GetPDPrefab()) << data->outcomeItemPrefab.prefabGuid;
  }
}

// The map scrolls only sideways, so a bubble over a building of the upper row must not rise out of the view.
TEST_F(HuntDataTest, EveryHintOfTheMapStaysBelowTheTopOfTheView) {
  for (const Vector2Int screen : {Vector2Int{1024, 768}, {1280, 720}, {1560, 720}}) {
    // Set before the map is loaded, so that the map comes up in this shape. The sizes go from 4:3
    // over 16:9 to a still wider view.
    Screen::SetSize(screen);
    LoadScene("World");
    Advance(1s);
    const float viewTop = Camera::GetMain()->GetViewBounds().GetMax().y;
    // Without a running hunt the bubbles are hidden, so the search has to take in inactive objects
    // or it would check nothing.
    for (const Ref<ScavengerHuntBuildingHint>& hint : Scenes::FindAll<ScavengerHuntBuildingHint>(Include::Inactive)) {
      const Ref<SpriteRenderer> bubble = hint->GetComponentInChildren<SpriteRenderer>(Include::Inactive);
      ASSERT_TRUE(bubble);
      EXPECT_LE(bubble->GetBounds().GetMax().y, viewTop)
          << hint->GetObject().GetParent()->GetName() << " at " << screen.x;
    }
  }
}

TEST(SHTreetopTimerTest, ShowsMinutesAndSecondsAndWrapsAtAnHour) {
  // Hours are dropped and not added to the minutes: 3605 seconds are 60 minutes and 5 seconds, and
  // the 60 wraps to 00. The last value before that is 59:59.
  const std::pair<int, std::string_view> cases[] = {
      {65, "01:05"}, {0, "00:00"}, {600, "10:00"}, {3599, "59:59"}, {3605, "00:05"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(SHTreetopTimer::Format(seconds), text) << seconds;
}

}  // namespace
}  // namespace game
