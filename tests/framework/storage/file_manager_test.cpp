/*
 * Saves, loads, lists and deletes texts, textures and sounds, with private and shared files kept
 * apart. The tests act through Files() and use Disk() to look at the folder or to change it behind
 * the manager's back, which shows whether its answers match what is stored. Relaunch begins a new
 * run on the same data, and RelaunchOn does so on a given platform, since Android, iOS and the
 * editor differ in what they share and keep in memory.
 */
#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "framework/storage/record_files.h"
#include "storage_test.h"
#include "support/media.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Score {
  int points = 0;

  // The name of the field is also its key in the JSON, so renaming it would stop stored records
  // such as {"points":3} from being read.
  ENGINE_RECORD(Score, points);
};

using FileManagerTest = StorageTest;

TEST_F(FileManagerTest, TextsOutliveTheRunAndAMissingOneIsNoError) {
  EXPECT_FALSE(Files().TryLoadTextFile("Notes"));
  EXPECT_TRUE(Files().SaveTextFile("Notes", "שלום"));
  EXPECT_TRUE(Files().SaveTextFile("Empty", ""));
  Relaunch();
  EXPECT_EQ(Files().TryLoadTextFile("Notes"), "שלום");
  // An empty text counts as found, unlike a missing one, which gives no value.
  EXPECT_EQ(Files().TryLoadTextFile("Empty"), "");

  EXPECT_TRUE(Files().DeleteTextFile("Notes"));
  EXPECT_FALSE(Files().DeleteTextFile("Notes"));
  // Deleting a missing text returns false either way, but only the call with true logs it. That is
  // why one error is expected after two failed deletions.
  EXPECT_FALSE(Files().DeleteTextFile("Notes", true));
  EXPECT_EQ(ExpectError("DeleteTextFile: fileName Notes doesn't exists!"), 1);
}

TEST_F(FileManagerTest, ANameReachesSubfoldersButCannotLeaveItsFolder) {
  // The leading slash still means the manager's own folder. The save fails because "Saves" is not
  // there yet, and the manager does not create it.
  EXPECT_FALSE(Files().SaveTextFile("/Saves/Home", "x"));
  ExpectError("SaveTextFile: Failed! path[");
  Disk().Subfolder("Saves").Create();
  EXPECT_TRUE(Files().SaveTextFile("/Saves/Home", "x"));
  EXPECT_EQ(Files().TryLoadTextFile("Saves/Home"), "x");

  // Each of these five calls climbs out of its folder and has to be refused with an error. The
  // file app.json does exist one level up, so the failed load is not just a missing file. The last
  // call would lead from the shared folder to the private "Saves/Home", which must keep its "x".
  EXPECT_FALSE(Files().TryLoadTextFile("../app.json"));
  EXPECT_FALSE(Files().DeleteTextFile("Saves/../../app.json"));
  EXPECT_FALSE(Files().SaveTexture("../out", Png(1), true));
  EXPECT_FALSE(Files().SaveAudioClip("../out", "x"));
  EXPECT_FALSE(Files().SaveSharedTextFile("../Saves/Home", "y"));
  EXPECT_EQ(ExpectError("is not allowed"), 5);
  EXPECT_TRUE(Disk().GetParent().HasFile("app.json"));
  EXPECT_EQ(Disk().Read("Saves/Home"), "x");
}

TEST_F(FileManagerTest, RecordsLoadFromPrivateAndSharedFiles) {
  Files().SaveTextFile("Score", R"({"points":3})");
  // Same name, other folder: the points 3 and 4 tell below which of the two files was read.
  Files().SaveSharedTextFile("Score", R"({"points":4})");
  Files().SaveTextFile("Empty", "");
  EXPECT_EQ(Utils::TryLoadSerializableClassFromTextFile<Score>("Score").value().points, 3);
  EXPECT_EQ(Utils::TryLoadSerializableClassFromSharedTextFile<Score>("Score").value().points, 4);
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromTextFile<Score>("Empty"));
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromSharedTextFile<Score>("Missing"));
}

TEST_F(FileManagerTest, ATextureIsOverwrittenOnlyOnRequestAndShowsAfterTheSceneChanges) {
  EXPECT_TRUE(Files().SaveTexture("wall", Png(2), false));
  const Shared<Texture> first = Files().TryLoadTexture("wall");
  EXPECT_FALSE(Files().SaveTexture("wall", Png(3), false));
  ExpectError("Texture wall already exists!");

  EXPECT_TRUE(Files().SaveTexture("wall", MakeShared<Texture>(Vector2Int(4, 1)), true));
  // The new file is already on disk, but what was loaded before stays in use until the scene
  // changes. Only then does the sprite show the new width of 4.
  EXPECT_EQ(Files().TryLoadTexture("wall"), first);
  LoadScene(kEmptyScene);
  EXPECT_EQ(Files().GetSprite("wall")->GetTexture()->GetWidth(), 4);
  // Two successful saves under one name leave a single entry in the list.
  EXPECT_EQ(StoredSettings::GetString("MivoCore_FilesList"), R"({"list":["wall"]})");

  Relaunch();
  EXPECT_TRUE(Files().TryLoadTexture("wall"));
  EXPECT_TRUE(Files().DeleteTexture("wall"));
  EXPECT_FALSE(Files().TryLoadTexture("wall"));
  EXPECT_THAT(Files().GetFilesList(), IsEmpty());
}

TEST_F(FileManagerTest, LowMemoryDropsLoadedTexturesExceptOnAndroid) {
  for (const Platform platform : {Platform::Android, Platform::Editor}) {
    RelaunchOn(platform);
    Files().SaveTexture("wall", Png(2), true);
    const Shared<Texture> before = Files().TryLoadTexture("wall");
    App::OnLowMemory();
    // One line covers both platforms: Android must give back the same object, the editor a newly
    // loaded one. As "before" still holds the old texture, a new one cannot turn up at its
    // address.
    EXPECT_EQ(Files().TryLoadTexture("wall") == before, platform == Platform::Android);
  }
}

TEST_F(FileManagerTest, TheListOfTexturesRepairsItself) {
  // Broken JSON in place of the list. The manager logs it and carries on, and the checks below
  // show how it then finds its way back to the real files.
  StoredSettings::SetString("MivoCore_FilesList", "{oops");
  Relaunch();
  ExpectError("LoadFilesList: Failed!");

  Disk().Write("found.png", Png(1));
  // Asking for the file is enough to enter it in the list, as the next lines show.
  EXPECT_TRUE(Files().TextureExists("found"));
  ExpectError("Name found is NOT in the list but actually exists!");
  EXPECT_THAT(Files().GetFilesList(), ElementsAre("found"));

  Disk().Delete("found.png");
  // The file is gone but its name is still listed. After the return to the app the check notices
  // this and drops the name.
  LeaveAndComeBack();
  EXPECT_FALSE(Files().TextureExists("found"));
  ExpectError("Name found is in the list but not actually exists!");

  // The bytes are stored without a look at whether they are a picture. Loading then fails and
  // takes the name off the list, but leaves the file where it is.
  Files().SaveTexture("broken", "no picture", false);
  EXPECT_FALSE(Files().TryLoadTexture("broken"));
  EXPECT_THAT(Files().GetFilesList(), IsEmpty());
  EXPECT_TRUE(Disk().HasFile("broken.png"));
}

TEST_F(FileManagerTest, BackgroundLoadsOfOneTextureShareItAndStoppedOnesStaySilent) {
  for (const Platform platform : {Platform::Android, Platform::Editor}) {
    RelaunchOn(platform);
    std::vector<Shared<Texture>> answers;
    const FileManager::TextureCallback note(TheRun(), [&](const Shared<Texture>& got) { answers.push_back(got); });
    Files().SaveSharedTexture("icon", Png(5), false);
    Files().TryLoadSharedTextureAsync("icon", note);
    // Silences the first request. The two that follow are answered, which makes two answers and
    // not three.
    Files().StopAndDiscardAllAsyncOperations();
    Files().TryLoadSharedTextureAsync("icon", note);
    Files().TryLoadSharedTextureAsync("icon", note);
    Step(3);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]->GetWidth(), 5);

    Files().TryLoadSharedTextureAsync("icon", note);
    Files().TryLoadSharedTextureAsync("missing", note);
    // No step comes before this check: a texture that is already loaded and one that does not
    // exist are both answered within the call. All loads of "icon" give the same object.
    EXPECT_THAT(answers, ElementsAre(answers[0], answers[0], answers[0], nullptr));

    Files().SaveSharedTexture("broken", "no picture", false);
    answers.clear();
    Files().TryLoadSharedTextureAsync("broken", note);
    Step(3);
    EXPECT_THAT(answers, ElementsAre(nullptr));
    ExpectError("broken.png");
  }
}

TEST_F(FileManagerTest, SoundsAreSharedInAFolderButNotOnAndroid) {
  std::vector<float> lengths;
  // Notes a clip that could not be loaded as 0, which none of the saved sounds has as its length.
  const auto note = [&](const Shared<AudioClip>& clip) { lengths.push_back(clip ? clip->GetLength() : 0); };
  EXPECT_FALSE(Files().SaveSharedAudioClip("song", MakeWav(2)));
  ExpectError("SaveSharedAudioClip: ANDROID NOT SUPPORTED!");

  RelaunchOn(Platform::Editor);
  Files().SaveAudioClip("song", MakeWav(1));
  Files().SaveSharedAudioClip("song", MakeWav(2));
  Files().TryLoadAudioClip("missing", {TheRun(), note});
  Files().TryLoadAudioClip("song", {TheRun(), note});
  // The shared load returns a routine that has to be started, whereas the private one above runs
  // by itself. The lengths of 1 and 2 seconds tell the two files apart.
  Files().StartRoutine(Files().TryLoadSharedAudioClip("song", {TheRun(), note}));
  Step(2);
  EXPECT_THAT(lengths, ElementsAre(0, 1, 2));
}

TEST_F(FileManagerTest, WithoutAnAppGroupIOSKeepsPrivateFilesOnly) {
  RelaunchOn(Platform::IOS);
  EXPECT_TRUE(Files().SaveTextFile("Notes", "x"));
  // There is no shared folder here, so both shared saves fail with an error each. They must not
  // fall back to the private folder without a word.
  EXPECT_FALSE(Files().SaveSharedTextFile("Notes", "x"));
  EXPECT_FALSE(Files().SaveSharedTexture("icon", Png(1), true));
  EXPECT_EQ(ExpectError("sharedFolderPath is null or empty"), 2);
}

}  // namespace
}  // namespace mivo
