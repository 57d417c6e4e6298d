/*
 * Checks that files and settings survive full disks, killed processes, damage and relaunches.
 * Files go through the folder of the current profile, settings through a store that holds changes
 * in memory and commits them to a database. To see what is really on disk, the tests relaunch the
 * app, open a copy of the database, or kill a forked process that is busy writing. Because a full
 * disk is simulated by a scoped object, writes succeed again once its block ends.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/profile.h"
#include "engine/storage/settings_database.h"
#include "engine/storage/stored_settings.h"
#include "support/app_test.h"
#include "support/full_disk.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// Runs rounds of the work in another process, and kills that in the middle of one.
void KillDuring(const std::function<void(int round)>& work, std::chrono::microseconds delay) {
  // The pipe tells the parent when the child has finished round 0, so there is a complete result
  // on disk before the delay starts.
  int started[2];
  ASSERT_EQ(pipe(started), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  char byte = 0;
  if (child == 0) {
    try {
      work(0);
      // The write returns 1, the number of bytes sent, which makes 1 the next round.
      for (int round = static_cast<int>(write(started[1], &byte, 1)); round < 100'000; ++round) work(round);
    } catch (...) {
    }
    // Leaves without running exit handlers or destructors, since the child holds a copy of the
    // whole test process and must not go on as a second test run.
    _exit(1);
  }
  // With the parent's writing end closed, the read returns 0 if the child dies early, instead of
  // blocking for ever.
  close(started[1]);
  EXPECT_EQ(read(started[0], &byte, 1), 1);
  close(started[0]);
  std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
}

class StorageTest : public AppTest {
 protected:
  static Folder Files() { return Profile::Current().GetFiles(); }
  Folder Home() const { return Folder(GetProfile()).Subfolder(_manifest.package); }
  // Counts whatever lies in the folder, including leftovers of interrupted writes that ListFiles
  // does not report.
  static auto EntryCount(const Folder& folder) { return std::distance(fs::directory_iterator(folder.GetPath()), {}); }

  /// What a launch would find if the process were killed now.
  int StoredOnDisk(std::string_view key) const {
    // Works on a copy so that the running app's database is not disturbed. The write-ahead log is
    // copied too, because a fresh commit may exist there alone. A missing key gives 0, so tests
    // store other numbers.
    const Folder copy = Folder(GetProfile()).Subfolder("copy").Create();
    for (const char* file : {"settings.db", "settings.db-wal"}) copy.Write(file, Home().Read(file));
    const SettingsDatabase database(copy.PathOf("settings.db"));
    return database.Find(key) ? std::get<int>(*database.Find(key)) : 0;
  }
};

TEST_F(StorageTest, FilesAreWrittenListedAndDeleted) {
  DiskSync::SetEnabled(true);
  // The explicit length keeps the zero byte and the "b" after it.
  const std::string bytes("a\0b", 3);
  EXPECT_THROW(Files().Write("saves/b", bytes), StorageError) << "a write makes no folder";
  const Folder saves = Files().Subfolder("/saves/").Create();
  Files().Write("/saves//b", bytes);
  // Two dots inside a name are ordinary characters; just a whole ".." component climbs out of a
  // folder.
  saves.Write("a..b", "");
  saves.Subfolder("more").Create();

  EXPECT_EQ(saves.Read("b"), bytes);
  EXPECT_THAT(saves.ListFiles(), ElementsAre("a..b", "b"));
  EXPECT_THAT(saves.ListSubfolders(), ElementsAre("more"));
  EXPECT_FALSE(saves.HasFile("more"));
  EXPECT_TRUE(saves.Delete("b"));
  EXPECT_FALSE(saves.Delete("b"));
  EXPECT_THAT([&] { saves.Read("b"); }, ThrowsMessage<StorageError>(HasSubstr("saves/b")));
}

TEST_F(StorageTest, ANameCannotLeaveItsFolder) {
  // This folder has to exist, or "a/../../lock" would fail for lack of it and prove nothing about
  // the check of names. The last name in the list holds a zero byte, at which a C path would end
  // and become "..".
  Files().Subfolder("a").Create();
  for (const std::string& name :
       std::vector<std::string>{"../lock", "a/../../lock", "/../lock", "..", "", "/", "./.", {"..\0x", 4}}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(Files().Read(name), StorageError);
    EXPECT_THROW(Files().Write(name, "x"), StorageError);
    EXPECT_THROW(Files().Delete(name), StorageError);
    EXPECT_THROW(Files().Subfolder(name), StorageError);
  }
  EXPECT_FALSE(Files().HasFile("/etc/passwd"));
}

TEST_F(StorageTest, AFullDiskFailsTheWriteAndLeavesTheOldFileWhole) {
  Files().Write("save", "old");
  {
    const FullDisk full(100);
    EXPECT_THROW(Files().Write("save", std::string(1000, 'n')), StorageError);
  }
  EXPECT_EQ(Files().Read("save"), "old");
  // The failed write leaves no partial file beside the old one.
  EXPECT_EQ(EntryCount(Files()), 1);
}

TEST_F(StorageTest, AKilledWriterLeavesAWholeFileAndItsLitterIsClearedLater) {
  constexpr size_t kSize = 1 << 20;
  for (int i = 0; i < 8; ++i) {
    // Each round fills the file with a letter of its own, so a mixture of two rounds or a short
    // file is recognised below. The delays run from 0 to 2100 microseconds to hit different
    // moments of a write.
    KillDuring([](int round) { Files().Write("save", std::string(kSize, 'a' + round % 26)); }, i * 300us);
    const std::string bytes = Files().Read("save");
    ASSERT_TRUE(!bytes.empty() && bytes == std::string(kSize, bytes[0]));
  }
  EXPECT_THAT(Files().ListFiles(), ElementsAre("save"));

  // Makes everything look a day old, since leftovers are cleared at a later launch and not while
  // they are fresh.
  for (const auto& entry : fs::directory_iterator(Files().GetPath())) {
    fs::last_write_time(entry, entry.last_write_time() - 24h);
  }
  Relaunch();
  EXPECT_EQ(EntryCount(Files()), 1);
}

TEST_F(StorageTest, AProfileThatIsHeldOrUnwritableIsRefused) {
  // The running app already holds this profile for its package. The same folder under another
  // package name is a separate profile and opens.
  EXPECT_THAT([&] { Profile second(GetProfile(), _manifest.package); },
              ThrowsMessage<StorageError>(HasSubstr("in use by another running copy")));
  EXPECT_NO_THROW(Profile(GetProfile(), "another.app"));
  Files().Write("file", "");
  EXPECT_THAT([&] { Profile underAFile(Files().PathOf("file/profile"), "app"); },
              ThrowsMessage<StorageError>(HasSubstr("Cannot create")));
}

TEST_F(StorageTest, SettingsKeepTheirKindsAndValuesOverARelaunch) {
  // A zero byte, a quote and SQL words, used as both key and value, show that the text is stored
  // by length and is not read as part of a statement.
  const std::string text("1\0'; DROP TABLE settings", 24);
  StoredSettings::SetInt("int", std::numeric_limits<int>::min());
  StoredSettings::SetFloat("whole", 2);
  StoredSettings::SetFloat("tenth", 0.1f);
  StoredSettings::SetString(text, text);
  StoredSettings::SetString("digits", "007");
  StoredSettings::SetString("empty", "");
  StoredSettings::SetInt("gone", 1);
  // Lets "gone" reach the disk first, so that the deletion has to remove a stored entry and not
  // just a pending one.
  Step();
  StoredSettings::Delete("gone");
  Relaunch();

  EXPECT_EQ(StoredSettings::GetInt("int"), std::numeric_limits<int>::min());
  EXPECT_EQ(StoredSettings::GetFloat("whole"), 2);
  EXPECT_EQ(StoredSettings::GetFloat("tenth"), 0.1f);
  EXPECT_EQ(StoredSettings::GetString(text), text);
  EXPECT_EQ(StoredSettings::GetString("digits"), "007");
  EXPECT_EQ(StoredSettings::GetString("empty", "fallback"), "");
  // A value of another kind yields the fallback; the string "007" is not converted to 7.
  EXPECT_EQ(StoredSettings::GetInt("digits", 5), 5);
  EXPECT_FALSE(StoredSettings::Has("gone"));

  StoredSettings::DeleteAll();
  Relaunch();
  EXPECT_FALSE(StoredSettings::Has("int"));
}

TEST_F(StorageTest, SettingsReachTheDiskAtTheFramesEndAndAtPause) {
  StoredSettings::SetInt("coins", 1);
  EXPECT_EQ(StoredOnDisk("coins"), 0);
  Step();
  EXPECT_EQ(StoredOnDisk("coins"), 1);
  StoredSettings::SetInt("coins", 2);
  Pause();
  EXPECT_EQ(StoredOnDisk("coins"), 2);
}

TEST_F(StorageTest, SettingsThatAFullDiskRefusedAreReportedOnceAndSavedLater) {
  StoredSettings::SetInt("coins", 1);
  Step();
  StoredSettings::SetInt("coins", 2);
  {
    const FullDisk full(100);
    // Ten frames pass with the change still unsaved, yet one error is expected. Memory keeps 2
    // while the disk keeps 1 until the pause saves again.
    Step(10);
  }
  EXPECT_EQ(ExpectError("were not saved"), 1);
  EXPECT_EQ(StoredSettings::GetInt("coins"), 2);
  EXPECT_EQ(StoredOnDisk("coins"), 1);
  Pause();
  EXPECT_EQ(StoredOnDisk("coins"), 2);
}

TEST_F(StorageTest, TheGameStartsWithItsSettingsOnAFullDisk) {
  StoredSettings::SetInt("coins", 1);
  Quit();
  {
    const FullDisk full(0);
    Relaunch();
  }
  EXPECT_EQ(StoredSettings::GetInt("coins"), 1);
}

TEST_F(StorageTest, AKilledCommitIsAllOrNothing) {
  // The app must let go of the database before the child processes write to it.
  Quit();
  const std::string path = Home().PathOf("settings.db");
  for (int i = 0; i < 8; ++i) {
    std::optional<SettingsDatabase> written;
    const auto commit = [&](int round) {
      // The database is opened inside the child, on its first round, so no connection is carried
      // across the fork. In the parent this stays empty.
      if (!written) written.emplace(path);
      for (int key = 0; key < 100; ++key) written->Set(std::to_string(key), std::string(500, 'a' + round % 26));
      written->Commit();
    };
    KillDuring(commit, i * 300us);
    const SettingsDatabase found(path);
    for (int key = 0; key < 100; ++key) {
      // All 100 keys carry the letter of one round, so a single differing value would reveal half
      // a commit.
      ASSERT_TRUE(found.Find(std::to_string(key)) && *found.Find(std::to_string(key)) == *found.Find("0"));
    }
  }
}

TEST_F(StorageTest, DamagedSettingsAreSetAsideAndTheGameStarts) {
  using Damage = void (*)(std::string&);
  // The damages hit the first 16 bytes, cut the file in half, and overwrite its second 4096 bytes.
  // Each damaged file is kept under a new name, so an earlier one is not overwritten.
  const std::pair<const char*, Damage> damages[] = {
      {"settings.db.damaged", [](std::string& file) { file.replace(0, 16, 16, 'x'); }},
      {"settings.db.damaged-2", [](std::string& file) { file.resize(file.size() / 2); }},
      {"settings.db.damaged-3", [](std::string& file) { file.replace(4096, 4096, 4096, '\xff'); }}};
  for (const auto& [aside, damage] : damages) {
    SCOPED_TRACE(aside);
    // The long value makes the file large enough that offset 4096 lies inside it.
    StoredSettings::SetString("long", std::string(20'000, 'x'));
    Quit();
    std::string file = Home().Read("settings.db");
    damage(file);
    Home().Write("settings.db", file);

    Relaunch();
    ExpectError("stored settings are damaged");
    EXPECT_FALSE(StoredSettings::Has("long"));
    EXPECT_TRUE(Home().Read(aside) == file);
  }
  StoredSettings::SetInt("coins", 3);
  Relaunch();
  EXPECT_EQ(StoredSettings::GetInt("coins"), 3);
}

}  // namespace
