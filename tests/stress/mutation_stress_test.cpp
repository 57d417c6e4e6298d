/*
 * Builds a sound profile by playing each play scene and a house room, then plays on damaged copies
 * of it. Each round restores the copy, mutates the saves and the settings database while the game
 * is shut, relaunches and visits one place. Visits end by quitting, so a relaunch must come before
 * the next.
 */
#include <sqlite3.h>

#include "app/monkey.h"
#include "stress/stress_test.h"

namespace {

namespace fs = std::filesystem;

class MutationStressTest : public StressTest {
 protected:
  void Visit(std::string_view scene, float seconds) {
    GoTo(scene);
    app::Monkey([this] { Step(); }, _random.Next()).Play(seconds);
    Quit();
  }

  /// A room of a house on the street, which keeps its save under the house's name.
  void VisitHouseRoom(float seconds) {
    EnterHouseRoom();
    app::Monkey([this] { Step(); }, _random.Next()).Play(seconds);
    Quit();
  }

  /// The avatars, the characters' whereabouts and all other stored settings.
  void MutateSettings(Mutator& mutator) {
    sqlite3* database = nullptr;
    ASSERT_EQ(sqlite3_open((GetProfile() / _manifest.package / "settings.db").c_str(), &database), SQLITE_OK);
    std::function<std::string(const char*)> mutate = [&](const char* text) {
      return _random.Value() < 0.2f ? mutator.Mutate(text) : text;
    };
    // SQLite takes a plain function pointer, so this captures nothing and gets `mutate` as user
    // data.
    const auto call = [](sqlite3_context* context, int, sqlite3_value** values) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
      const std::string mutated = (*static_cast<decltype(mutate)*>(sqlite3_user_data(context)))(text);
      // `mutated` dies on return, so SQLite must make its own copy.
      sqlite3_result_text(context, mutated.data(), Count(mutated), SQLITE_TRANSIENT);
    };
    sqlite3_create_function(database, "mutate", 1, SQLITE_UTF8, &mutate, call, nullptr, nullptr);
    // The remainder drawn is 0 to 5. With 1, integers whose keys have 4 or 7 characters all get
    // the same random number; with 3 to 5 no key matches and the integers stay.
    const std::string update = fmt::format(
        "UPDATE settings SET value = mutate(value) WHERE typeof(value) = 'text';"
        "UPDATE settings SET value = {} WHERE typeof(value) = 'integer' AND length(key) % 3 = {}",
        static_cast<int32_t>(_random.Next()), _random.Range(0, 6));
    EXPECT_EQ(sqlite3_exec(database, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(database);
  }
};

TEST_F(MutationStressTest, DamagedSavesNeverCrashOrHangTheGameOrReachOutsideTheProfile) {
  const std::vector<std::string> scenes = ListPlayScenes();
  for (const std::string& scene : scenes) {
    Visit(scene, static_cast<float>(Rounds(1, 20)));
    Relaunch();
  }
  VisitHouseRoom(static_cast<float>(Rounds(1, 20)));

  const fs::path outside = GetProfile().string() + "-outside";
  const fs::path sound = outside / "sound";
  const fs::path bystander = outside / "bystander";
  fs::create_directories(outside);
  fs::copy(GetProfile(), sound, fs::copy_options::recursive);
  std::ofstream(bystander) << "untouched";
  // The bystander's path is among the values planted in saves, so a save may point at it.
  Mutator mutator(_random, bystander);

  // The play scenes in turn, and after them the house's room.
  for (int round = 0; round < Rounds(Count(scenes) + 1, 600); ++round) {
    fs::remove_all(GetProfile());
    fs::copy(sound, GetProfile(), fs::copy_options::recursive);
    for (const fs::path& save : ListSaves()) {
      const std::string damaged = mutator.Mutate(ReadFile(save));
      std::ofstream(save, std::ios::binary) << damaged;
    }
    MutateSettings(mutator);
    Relaunch();
    // With 10 scenes, round 9 visits the last, round 10 the house's room, and round 11 the first
    // again.
    const int turn = round % (Count(scenes) + 1);
    turn < Count(scenes) ? Visit(scenes[turn], 2) : VisitHouseRoom(2);
  }

  EXPECT_THAT(TakeErrors(), testing::Not(testing::IsEmpty())) << "the damage went unnoticed";
  EXPECT_EQ(ReadFile(bystander), "untouched");
  // Just `sound` and `bystander`: a third entry would have been written from inside the game.
  EXPECT_EQ(std::distance(fs::directory_iterator(outside), {}), 2);
  fs::remove_all(outside);
}

}  // namespace
