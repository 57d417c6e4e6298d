#include <set>

#include "app/monkey.h"
#include "engine/tween/tween.h"
#include "game/content/laundry/level_washing_machine_inside_drop_area.h"
#include "game/content/stock/level_spawn_on_level_post_init.h"
#include "game/core/camera/game_camera.h"
#include "game/core/flow/game_scene_manager.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/level/level_utils.h"
#include "game/level/manager/level_manager.h"
#include "game/level/switching/level_level_switcher.h"
#include "stress/stress_test.h"

namespace {

using namespace game;

/// How an item stands in its level.
struct Standing {
  std::string path;
  /// The guid of the area or character that has it.
  std::string carrier;
  Vector2 localPosition;
  bool isFlipped;
  bool isMoving;
  bool isHeld;
  /// Bobbing in a shut washing machine, which sets it back on the drum's floor as the level opens.
  bool isWashing;
};

/// By guid.
using Standings = std::map<std::string, Standing>;

Standings ListStandings() {
  Standings standings;
  for (const Ref<LevelItem>& item : *LevelItem::LevelItemListIncludeInactive) {
    if (item->IsAboutToBeDestroyed() || !item->GetPDSceneObject()) continue;
    const Ref<SceneObject> parent = item->GetObject().GetParent();
    const Ref<PDSceneObject> carrier =
        parent ? parent->GetComponentInParent<PDSceneObject>(Include::Inactive) : nullptr;
    standings[item->GetPDSceneObjectGuid()] = {
        item->GetObject().GetPath(),
        carrier ? carrier->GetSceneGuid() : "",
        item->GetObject().GetLocalPosition(),
        item->IsFlipped(),
        item->IsMoving(),
        static_cast<bool>(item->GetInCharacter()),
        parent && parent->GetComponent<LevelWashingMachineInsideDropArea>() && Tween::IsAnyRunning(item->GetObject())};
  }
  return standings;
}

/// The levels that ship. A test is made for each before any app runs, so `Content` cannot list them yet.
std::vector<std::string> ListLevels() {
  std::vector<std::string> levels;
  for (const auto& file : std::filesystem::directory_iterator(Content::BesideProgram() / "scenes")) {
    if (const std::string name = file.path().stem(); name.starts_with("Level_")) levels.push_back(name);
  }
  std::ranges::sort(levels);
  return levels;
}

class LevelRoundTripStressTest : public StressTest, public testing::WithParamInterface<std::string> {
 protected:
  /// Plays all along the level, with its doors and stairs closed.
  void PlayWildly() {
    LevelUtils::OnBeforeDestroyLevelItemAction.Add(
        TheRun(), [this](LevelItem& item) { _usedUp.insert(PDSceneObject::GuidOf(item.GetObject())); });
    app::Monkey monkey([this] { Step(); }, _random.Next());
    for (int bout = 0; bout < Rounds(2, 10); ++bout) {
      if (const Ref<SceneObject> hud = Scenes::FindObject("Hud")) hud->SetActive(false);
      for (const auto& way : Scenes::FindAll<LevelLevelSwitcher>()) way->SetEnabled(false);
      const Bounds level = GameCamera::Current->GetScrollBounds();
      GameCamera::Current->FocusOnXPosition(_random.Range(level.GetMin().x, level.GetMax().x));
      monkey.Play(4);
      ComeBack();
    }
    Advance(1s);
    ComeBack();
  }

  /// A lift may have gone to another floor.
  void ComeBack() {
    AdvanceUntil([] { return !GameSceneManager::IsLeavingScene(); });
    if (GameSceneManager::GetCurrentSceneName() == GetParam()) return;
    Advance(1s);
    GoTo(GetParam());
  }

  Standings LeaveAndQuit() {
    Standings saved;
    PersistentDataManager::OnPostSaveProgressAction.Add(TheRun(), [&] { saved = ListStandings(); });
    GoTo(kEmptyScene);
    Quit();
    return saved;
  }

  Standings LaunchAndReturn() {
    Relaunch();
    return OpenLevel();
  }

  /// Gives what stands in the level once it has settled in, but before anything has had a frame to swim or roll away.
  Standings OpenLevel() {
    Standings loaded;
    Object listener;
    LevelManager::OnPostInitAction.Add(&listener, [&] { loaded = ListStandings(); });
    // A shop may change its stock as it opens.
    LevelUtils::OnBeforeDestroyLevelItemAction.Add(
        &listener, [this](LevelItem& item) { _restocked.insert(PDSceneObject::GuidOf(item.GetObject())); });
    LevelManager::SetInitEventsOrder(&listener, std::numeric_limits<int>::max());
    // A delivery or a locker may bring new stock to a place that was emptied, as the level opens.
    Object early;
    LevelManager::OnPrePostInitAction.Add(&early, [&] { _restored = ListStandings(); });
    LevelManager::SetInitEventsOrder(&early, std::numeric_limits<int>::min());
    GoTo(GetParam());
    // Stock may come to an empty place, such as a locker, as the level opens.
    _stockPoints.clear();
    for (const auto& stock : Scenes::FindAll<LevelSpawnOnLevelPostInit>()) {
      for (const Ref<SceneObject>& point : stock->GetPoints()) {
        if (point) _stockPoints.insert(point->GetPath() + "/");
      }
    }
    return loaded;
  }

  void ExpectSame(const Standings& saved, const Standings& loaded) const {
    // What floats is saved in mid-bob, and put back under the surface.
    constexpr float kTolerance = 0.25f;
    std::set<std::string> restockedCarriers;
    for (const std::string& guid : _restocked) {
      if (const auto found = saved.find(guid); found != saved.end()) restockedCarriers.insert(found->second.carrier);
    }
    // New stock goes where the save left nothing: one that joins what the save put back doubles it.
    std::set<std::string> restoredPlaces;
    for (const auto& [guid, restored] : _restored) restoredPlaces.insert(PlaceOf(restored));
    std::map<std::string, int> newAtPoint;
    for (const auto& [guid, now] : loaded) {
      if (saved.contains(guid) || _usedUp.contains(guid) || restockedCarriers.contains(now.carrier)) continue;
      // What the level took away as it opened is the level's own again at the next opening, where it first stood.
      const auto designed = _designed.find(guid);
      if (_restocked.contains(guid) && designed != _designed.end() && designed->second.path == now.path) continue;
      // What the level brings of its own as it opens, a delivery or new stock, comes after the save is put back.
      EXPECT_FALSE(_restored.contains(guid)) << now.path << " has appeared";
      const auto point =
          std::ranges::find_if(_stockPoints, [&](const std::string& path) { return now.path.starts_with(path); });
      if (point == _stockPoints.end()) {
        EXPECT_FALSE(restoredPlaces.contains(PlaceOf(now))) << now.path << " has appeared beside what was there";
        continue;
      }
      // A place for stock gets one new thing, and only when it was left empty.
      EXPECT_EQ(++newAtPoint[*point], 1) << now.path << " has appeared twice";
      const bool wasTaken = std::ranges::any_of(saved, [&](const auto& entry) {
        return entry.second.path.starts_with(*point) && loaded.contains(entry.first);
      });
      EXPECT_FALSE(wasTaken) << now.path << " has appeared beside what was there";
    }
    for (const auto& [guid, before] : saved) {
      const auto found = loaded.find(guid);
      EXPECT_TRUE(found != loaded.end() || _restocked.contains(guid)) << before.path << " is lost";
      // What was on its way lands anew.
      if (found == loaded.end() || before.isMoving) continue;
      const Standing& now = found->second;
      SCOPED_TRACE(before.path + " became " + now.path);
      EXPECT_EQ(now.carrier, before.carrier);
      EXPECT_EQ(now.isFlipped, before.isFlipped);
      // A hand takes its thing by the grip again, however an animation was holding it.
      if (before.isHeld) continue;
      // Caught mid-bob, and put back down on the drum's floor.
      if (before.isWashing) {
        EXPECT_NEAR(now.localPosition.x, before.localPosition.x, kTolerance);
        EXPECT_LE(now.localPosition.y, before.localPosition.y + kTolerance);
        continue;
      }
      EXPECT_THAT(now.localPosition, IsNear(before.localPosition, kTolerance));
    }
  }

  /// The object that holds it.
  static std::string PlaceOf(const Standing& standing) { return standing.path.substr(0, standing.path.rfind('/')); }

  /// What was eaten or binned, and may come back as new.
  std::set<std::string> _usedUp;
  /// What the level took away as it opened, to put new things in its place.
  std::set<std::string> _restocked;
  /// What the save put back, before the level added anything of its own.
  Standings _restored;
  /// What the level holds as it first opens, before it adds anything of its own.
  Standings _designed;
  /// The paths of the places where the level puts new stock as it opens, each ending in "/".
  std::set<std::string> _stockPoints;
};

TEST_P(LevelRoundTripStressTest, WhatWildPlayLeavesLoadsBackTheSame) {
  OpenLevel();
  _designed = _restored;
  for (int visit = 0; visit < Rounds(1, 6) && !HasFailure(); ++visit) {
    PlayWildly();
    const Standings saved = LeaveAndQuit();
    ExpectSame(saved, LaunchAndReturn());
  }
}

INSTANTIATE_TEST_SUITE_P(Every, LevelRoundTripStressTest, testing::ValuesIn(ListLevels()),
                         [](const auto& level) { return level.param; });

}  // namespace
