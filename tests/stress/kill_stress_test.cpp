#include <nlohmann/json.hpp>

#include "framework/storage/file_manager.h"
#include "game/core/persistence/pd_scene_object.h"
#include "game/core/persistence/persistent_data_manager.h"
#include "game/core/persistence/prefab_guid_paths.h"
#include "game/core/persistence/scene_save.h"
#include "game/maker/items/level_maker_item_with_area.h"
#include "game/world/deliveries/delivery_system_package.h"
#include "game/world/phone/contacts/contacts_content.h"
#include "game/world/street/world_maker_data_manager.h"
#include "stress/stress_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kShop = "Level_Kawaiishop_L5";

std::string Repeated(std::string_view lines, int times) {
  std::string script;
  while (times-- > 0) script += lines;
  return script;
}

/// Starts the real program on the fixture's profile, and ends it from outside.
class KillStressTest : public StressTest {
 protected:
  /// Plays the first script, then the second, and returns as the second begins.
  pid_t StartProgram(std::string_view before, std::string_view after, int seed = 1, std::string_view scene = kRoom) {
    Quit();
    return StartGame(GetProfile(), "tavro", scene, before, after, seed);
  }

  /// Gives the status, as `waitpid` has it.
  static int EndProgram(pid_t pid, int signal) { return EndGame(pid, signal); }

  /// The one file of that name in the profile, wherever it is kept; empty when there is none.
  fs::path FindStored(std::string_view name) const {
    for (const auto& entry : fs::recursive_directory_iterator(GetProfile())) {
      if (entry.path().filename() == name) return entry.path();
    }
    return {};
  }

  /// The scenes' saves, and the analytics queue's state and records.
  void ExpectWholeSaves() const {
    std::vector<fs::path> files = ListSaves();
    for (const auto& entry : fs::recursive_directory_iterator(GetProfile())) {
      const bool isQueue = entry.path().string().find("MivoCore_Analytics") != std::string::npos;
      if (isQueue && entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
        files.push_back(entry.path());
      }
    }
    EXPECT_TRUE(std::ranges::any_of(files, [](const fs::path& file) {
      return file.string().find("MivoCore_Analytics") != std::string::npos;
    })) << "no analytics queue";
    for (const fs::path& file : files) {
      const std::string text = ReadFile(file);
      EXPECT_NO_THROW(ParseJson(text.empty() ? "{}" : text)) << file;
    }
  }

  /// The room's furniture after a load: each piece once, and none left hanging in the air.
  static void ExpectSoundFurniture() {
    std::set<std::string> pieces;
    for (const Ref<game::LevelMakerItem>& piece : *game::LevelMakerItem::List) {
      EXPECT_TRUE(pieces.insert(game::PDSceneObject::GuidOf(piece->GetObject())).second) << "twice";
      const auto withArea = piece.As<game::LevelMakerItemWithArea>();
      if (withArea) {
        EXPECT_FALSE(withArea->IsFloatingInABadPosition) << piece->GetObject().GetName();
      }
    }
    EXPECT_FALSE(pieces.empty());
  }

  static Ref<game::LevelItem> FindLooseToy() {
    const std::vector<Ref<game::LevelItem>>& items = game::LevelItem::LevelItemListIncludeInactive;
    return *std::ranges::find_if(
        items, [](const auto& item) { return !item->GetObject().GetParent() && !item->IsCharacter(); });
  }
};

/// One kind of save for each test, so that a long round can be split among runs.
class SaveKindKillStressTest : public KillStressTest, public testing::WithParamInterface<std::string_view> {};

TEST_F(KillStressTest, AKillAtAnyMomentLeavesWholeFilesAndAGameThatLoads) {
  const std::string playAndSave = Repeated("monkey 0.1\npause\nresume\npause\nresume\n", 2000);
  // Every place, of every layout, the rooms of the houses among them; each round kills the game in one of them.
  std::vector<std::string> places = ListPlayScenes();
  std::erase_if(places, [](const std::string& scene) { return !scene.starts_with("Level_"); });

  for (int round = 0; round < Rounds(3, 500) && !HasFailure(); ++round) {
    const std::string& place = places[_random.Range(0, Count(places))];
    SCOPED_TRACE(fmt::format("round {} in {}", round, place));
    const pid_t pid = StartProgram("wait 0.5\npause\nresume", playAndSave, round + 1, place);
    std::this_thread::sleep_for(_random.Range(0, 150'000) * 1us);
    EndProgram(pid, SIGKILL);

    EXPECT_FALSE(ListSaves().empty());
    ExpectWholeSaves();
    Relaunch();
    GoTo(place);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

TEST_F(KillStressTest, TwoFurnishedHousesComeBackWholeAfterKillsDuringTheirEdits) {
  namespace Houses = game::WorldMakerDataManager;
  constexpr auto kStreet = game::WorldMakerStreetType::S1;
  // Each house is reached from its plot on the map; a tap on the centred layout builds one, a tap on a room opens it.
  const auto openPlot = [](int plot) {
    return fmt::format("show Plot{0}\ntap Plot{0}\nuntil-scene Street\nwait 1.5\n", plot);
  };
  const std::string build =
      openPlot(1) + "tap B1\nwait 3.5\nscene World\n" + openPlot(2) + "tap B2\nwait 0.6\ntap B2\nwait 3.5";
  const pid_t builder = StartProgram(build, "", 1, "World");
  // The script ends in a quit, which saves.
  ASSERT_EQ(EndProgram(builder, 0), 0);
  Relaunch();
  const std::vector<std::string> houses = Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs;
  ASSERT_EQ(houses.size(), 2u);

  // Furniture moved, pulled out of the menu and thrown away, with a save between any two.
  const std::string edit = Repeated(
      "show Sofa\ndrag Sofa @-6,-1.2\npause\nresume\ndrag Sofa @-2,-1.2\npause\nresume\nshow Carpets\ntap Carpets\n"
      "wait 0.5\ndrag CheckeredRugEntry @-4,-3.9\npause\nresume\ndrag CheckeredRug TrashBin\npause\nresume\n",
      500);
  for (int round = 0; round < Rounds(3, 100) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const int plot = round % 2 + 1;
    const std::string enter =
        openPlot(plot) +
        fmt::format("tap B{}/Room1\nuntil-scene {}\nwait 1\ntap EditButton\nwait 1", plot, kLivingRoom);
    const pid_t pid = StartProgram(enter, edit, round + 1, "World");
    std::this_thread::sleep_for(_random.Range(0, 1'500'000) * 1us);
    EndProgram(pid, SIGKILL);

    ExpectWholeSaves();
    Relaunch();
    EXPECT_EQ(Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs, houses);
    for (const std::string& house : houses) {
      const game::MakerHouseData data = Houses::TryLoadMakerHouseData(kStreet, house, true).value();
      EnterHouseRoom(kLivingRoom, house, data.BuildingType, 1);
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      SCOPED_TRACE(house);
      ExpectSoundFurniture();
    }
  }
}

TEST_P(SaveKindKillStressTest, ComesBackWholeAfterKillsDuringItsSaves) {
  namespace Houses = game::WorldMakerDataManager;
  constexpr auto kStreet = game::WorldMakerStreetType::S1;
  const std::string playAndSave = Repeated("monkey 0.2\npause\nresume\n", 2000);

  struct SaveKind {
    std::string_view test;
    std::string_view name;
    /// Where the game plays as it is killed.
    std::string_view scene;
    /// Whether a world reset, which a monkey reaches from the map, deletes it: the set-up then runs again.
    bool forgottenOnReset;
    /// Played to its end first, from that scene, and then quit, which saves.
    std::string setUp;
    /// What the killed game goes on with.
    std::string play;
    /// Learns what the set-up saved.
    std::function<void()> remember;
    /// After a kill and a relaunch.
    std::function<void()> expect;
    /// Whether the killed game's play ended what the set-up made, as a child may, rather than lost it: the set-up then
    /// runs again.
    std::function<bool()> ended = [] { return false; };
  };

  int huntGame = 0;
  std::optional<game::DeliverySystemPackage> package;
  int shopBoxes = 0;
  std::vector<std::string> houses;
  const auto readHunt = [this] {
    const fs::path file = FindStored("ScavengerHunt_Treetop_State");
    return file.empty() ? Json() : Json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/false);
  };
  const auto readPackage = [this]() -> std::optional<game::DeliverySystemPackage> {
    const fs::path file = FindStored("DeliverySystem_State");
    const game::DeliverySystemState state = game::DeliverySystemState::FromText(file.empty() ? "" : ReadFile(file));
    const game::DeliverySystemPackage* found = state.Find(kShop);
    return found ? std::optional(*found) : std::nullopt;
  };
  // The delivery boxes that stand in the shop's save, where the drone leaves each that it brings.
  const auto countShopBoxes = [this] {
    const fs::path file = FindStored(kShop);
    if (file.empty()) return 0;
    const game::SceneSave save = game::SceneSave::Parse(ReadFile(file));
    const std::vector<std::string>* boxes = save.prefabs.Find(game::PrefabGuidPaths::GuidOf("Deliveries/DeliveryBox"));
    return boxes ? Count(*boxes) : 0;
  };
  const auto onPlot = [](int plot) {
    return fmt::format("show Plot{0}\ntap Plot{0}\nuntil-scene Street\nwait 1.5\n", plot);
  };

  const std::vector<SaveKind> kinds = {
      {"Hunt", "a hunt under way", "Level_Treetop_Z2B3L1", true, "wait 1\nshow HuntTree\ntap StartButton\nwait 2.6",
       playAndSave,
       [&] {
         const Json hunt = readHunt();
         ASSERT_TRUE(hunt.is_object());
         ASSERT_TRUE(hunt.at("isGameRunning").get<bool>());
         huntGame = hunt.at("gameNumber").get<int>();
       },
       [&] {
         const Json hunt = readHunt();
         ASSERT_TRUE(hunt.is_object()) << "the hunt was forgotten";
         EXPECT_GE(hunt.at("gameNumber").get<int>(), huntGame);
         GoTo("Level_Treetop_Z2B3L1");
       }},
      // The package waits for the return to the shop that ordered it, while the game plays in a room. Its state lies
      // among the places' saves, which a reset deletes.
      {"Delivery", "a package on its way", kRoom, true,
       fmt::format("scene {}\nwait 1\ntap PhoneButton\nuntil DeliveryIcon\nwait 1\n"
                   "tap DeliveryIcon\nwait 1\ntap ToyShop\nwait 0.5\n"
                   "tap Dinosaur\ntap OrderNow\nwait 0.5\nscene {}\nwait 0.5",
                   kShop, kRoom),
       playAndSave,
       [&] {
         package = readPackage();
         ASSERT_TRUE(package);
         shopBoxes = countShopBoxes();
       },
       [&] {
         EXPECT_EQ(readPackage(), package) << "the package was lost";
         GoTo(kRoom);
       },
       // The monkey went to the shop, where the drone brought the package, or ordered there again.
       [&] {
         const std::optional<game::DeliverySystemPackage> waiting = readPackage();
         return waiting != package &&
                (waiting ? waiting->orderTime > package->orderTime : countShopBoxes() > shopBoxes);
       }},
      // A house stands on one plot, while one is built and pulled down on the other again and again.
      {"Street", "the street", "World", false, onPlot(1) + "tap B2\nwait 0.6\ntap B2\nwait 3.5",
       Repeated(onPlot(2) +
                    "tap B1\nwait 3.5\npause\nresume\ntap Delete\nwait 0.6\ntap Yes\nwait 1.5\nuntil-scene Street\n"
                    "pause\nresume\nback\nuntil-scene World\nwait 0.5\n",
                100),
       [&] {
         houses = Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs;
         ASSERT_EQ(houses.size(), 1u);
       },
       [&] {
         const std::vector<std::string> standing = Houses::TryLoadMakerStreetData(kStreet).value().MakerHouseIDs;
         EXPECT_TRUE(Contains(standing, houses.front()));
         EXPECT_LE(standing.size(), 2u);
         for (const std::string& house : standing) {
           EXPECT_TRUE(Houses::TryLoadMakerHouseData(kStreet, house, true)) << house;
         }
         GoTo("World");
       }},
      {"MakerRoom", "a maker room", HouseRoomTest::kLivingRoom, false,
       "wait 1\ntap EditButton\nwait 1\ntap CollapseTab\nwait 1\ndrag Table TrashBin\nwait 1\ntap VTab\nwait 2",
       playAndSave, [] {},
       [&] {
         GoTo(HouseRoomTest::kLivingRoom);
         ExpectSoundFurniture();
       }},
  };

  // Whatever the rounds before have tapped, the phone opens on its home screen, not on the contacts' first visit.
  game::ContactsContent::SetContactsFirstTime();
  const auto found = std::ranges::find(kinds, GetParam(), &SaveKind::test);
  ASSERT_NE(found, kinds.end());
  const SaveKind& kind = *found;
  SCOPED_TRACE(kind.name);
  // The game writes nothing of this name, and a world reset deletes the folder of the places' saves that holds it.
  fs::path resetMarker;
  const auto setUp = [&] {
    const pid_t pid = StartProgram("wait 0.5", kind.setUp, 1, kind.scene);
    ASSERT_EQ(EndProgram(pid, 0), 0) << ReadFile(GetProfile() / "log");
    Relaunch();
    kind.remember();
    const Folder places = mivo::FileManager::instance->GetFolder()
                              .Subfolder(game::PersistentDataManager::FOLDER_BASE)
                              .Subfolder(game::PersistentDataManager::REGULR_FOLDER);
    resetMarker = fs::path(places.GetPath()) / "reset.marker";
    fs::create_directories(resetMarker.parent_path());
    std::ofstream(resetMarker) << "set up\n";
  };
  setUp();
  if (HasFailure()) return;

  for (int round = 0; round < Rounds(3, 100) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    const pid_t pid = StartProgram("wait 0.5\npause\nresume", kind.play, round + 1, kind.scene);
    std::this_thread::sleep_for(_random.Range(0, 1'500'000) * 1us);
    const int status = EndProgram(pid, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status)) << ReadFile(GetProfile() / "log");
    const bool reset = !fs::exists(resetMarker);

    ExpectWholeSaves();
    Relaunch();
    if ((reset && kind.forgottenOnReset) || kind.ended()) {
      // What the killed game kept of it after the reset or the end is fresh, whatever it is; the next rounds need it
      // again.
      GoTo(kind.scene);
      EXPECT_THAT(TakeErrors(), testing::IsEmpty());
      setUp();
      continue;
    }
    kind.expect();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
  }
}

// One test for each kind of save, among the kill tests.
INSTANTIATE_TEST_SUITE_P(KillStress, SaveKindKillStressTest, testing::Values("Hunt", "Delivery", "Street", "MakerRoom"),
                         [](const auto& kind) { return std::string(kind.param); });

TEST_F(KillStressTest, APoliteSignalSavesFirst) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Quit();
    for (const fs::path& save : ListSaves()) fs::remove(save);
    const pid_t pid = StartProgram("wait 0.5", Repeated("wait 600\n", 1000));
    EXPECT_THAT(ListSaves(), testing::IsEmpty());

    EXPECT_EQ(EndProgram(pid, signal), 0);
    ASSERT_THAT(ListSaves(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(ReadFile(ListSaves().back()), testing::HasSubstr("LevelItemPD"));
  }
}

TEST_F(KillStressTest, OnAFullDiskTheSaveFailsAloudAndTheLastGoodOneLoads) {
  GoTo(kRoom);
  const std::string toy = FindLooseToy()->GetPDSceneObjectGuid();
  FindLooseToy()->GetObject().SetX(1);
  Pause();
  Resume();
  FindLooseToy()->GetObject().SetX(2);
  {
    const FullDisk full(100);
    Quit();
  }
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("SaveTextFile: Failed!")));

  Relaunch();
  GoTo(kRoom);
  EXPECT_EQ(FindLooseToy()->GetPDSceneObjectGuid(), toy);
  EXPECT_EQ(FindLooseToy()->GetObject().GetPosition().x, 1);
}

}  // namespace
