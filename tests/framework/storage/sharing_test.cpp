/*
 * Runs several Android apps in turn on one device and checks that those with the same signature
 * share files and keychain entries, while others get neither. Shared files live in the home folder
 * of one app, the holder, whose package each app keeps in its settings; keychain entries are
 * instead copied into each app's own store. SwitchTo moves from one app to another, and HomeOf
 * lets a test damage an app's data from outside. The last tests cover stored numbers and the
 * editor's keychain file.
 */
#include <nlohmann/json.hpp>

#include "framework/storage/android_file_manager.h"
#include "framework/storage/android_keycain_manager.h"
#include "framework/storage/android_rada_vovud_on_device_getter.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/stored_data.h"
#include "storage_test.h"

namespace mivo {
namespace {

namespace fs = std::filesystem;

// Without a second argument the app carries the game's signature and counts as the same maker's.
// With another one it is a stranger that still has the right receivers.
AppManifest MakerApp(std::string package, std::string signature = app::TavroManifest().signature) {
  return {
      .package = std::move(package), .signature = std::move(signature), .receivers = app::TavroManifest().receivers};
}

/// The game has run first, so it holds the shared files.
class SharingTest : public StorageTest {
 protected:
  void SwitchTo(const AppManifest& app) {
    RelaunchAs(app);
    // The keychain takes some time after the launch to get ready. Tests read it right after the
    // switch and depend on this wait.
    AdvanceUntil([] { return AndroidKeycainManager::Instance->IsReady(); });
  }
  Folder HomeOf(const AppManifest& app) const { return Folder(GetProfile() / app.package); }
  // The holder as the running app has it stored, so the answer can change with SwitchTo.
  static std::string Holder() { return StoredSettings::GetString(AndroidFileManager::SAVE_PACAKAGE); }

  const AppManifest _game = app::TavroManifest();
  const AppManifest _sibling = MakerApp("com.radavovud.farm");
};

TEST_F(SharingTest, TheMakersAppsShareFilesAndKeychainButAnotherSignatureGetsNeither) {
  Files().SaveSharedTextFile("Greeting", "hello");
  Files().SaveSharedTexture("icon", Png(3), false);
  KeychainManager::SetString("device_token", "first");

  SwitchTo(_sibling);
  EXPECT_EQ(Files().TryLoadSharedTextFile("Greeting"), "hello");
  EXPECT_EQ(Files().TryLoadSharedTexture("icon")->GetWidth(), 3);
  EXPECT_EQ(KeychainManager::GetString("device_token"), "first");
  EXPECT_TRUE(Files().SaveSharedTextFile("Greeting", "hi"));
  EXPECT_TRUE(Files().DeleteSharedTexture("icon"));
  EXPECT_TRUE(KeychainManager::SetString("device_token", "second"));

  // The package name looks like the maker's and the receivers are the same, so the signature alone
  // makes the difference.
  SwitchTo(MakerApp("com.radavovud.forged", "someone else"));
  EXPECT_FALSE(Files().TryLoadSharedTextFile("Greeting"));
  EXPECT_EQ(KeychainManager::GetString("device_token"), "");
  Files().SaveSharedTextFile("Greeting", "forged");
  KeychainManager::SetString("device_token", "forged");

  SwitchTo(_game);
  // The game sees the sibling's changes and the deletion, but nothing of what the forged app wrote
  // under the same names.
  EXPECT_EQ(Files().TryLoadSharedTextFile("Greeting"), "hi");
  EXPECT_FALSE(Files().SharedTextureExists("icon"));
  EXPECT_EQ(KeychainManager::GetString("device_token"), "second");
}

TEST_F(SharingTest, APeerNeedsTheReceiverTheMakersNameAndItsSignature) {
  InstallApp(_sibling);
  InstallApp(MakerApp("app.mivo.colors"));
  InstallApp(MakerApp("com.other.game"));
  InstallApp(MakerApp("com.radavovud.forged", "someone else"));
  // Of the five apps, three fail one condition each: "com.other.game" the name, the forged one the
  // signature and this one the receiver.
  InstallApp({.package = "com.radavovud.deaf", .signature = _game.signature});
  auto& finder = *AndroidRadaVovudOnDeviceGetter::Instance;
  // The apps were installed while the game was running, and the list is renewed only when it comes
  // back to the front.
  EXPECT_THAT(finder.GetMivoAppsOnDeviceNotThis(), ::testing::IsEmpty());
  LeaveAndComeBack();
  EXPECT_THAT(finder.GetMivoAppsOnDeviceNotThis(), ::testing::ElementsAre("app.mivo.colors", _sibling.package));
}

TEST_F(SharingTest, AnUninstalledHolderFailsSavesUntilAResumeReplacesIt) {
  SwitchTo(_sibling);
  int changes = 0;
  AndroidFileManager::OnChangedSavingFilesAppsPackageAction.Add(TheRun(), [&] { ++changes; });
  // A return with the holder still in place must not count as a change, which the single change
  // expected below confirms.
  LeaveAndComeBack();
  EXPECT_EQ(Holder(), _game.package);

  UninstallApp(_game.package);
  // Until the next resume the app still turns to the removed holder, so the save fails and is not
  // quietly stored elsewhere.
  EXPECT_FALSE(Files().SaveSharedTextFile("Greeting", "hello"));
  ExpectError("SaveSharedTextFile: Failed!");
  LeaveAndComeBack();
  // The second return finds the new holder in place and must not announce it again.
  LeaveAndComeBack();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(Files().SaveSharedTextFile("Greeting", "hello"));

  SwitchTo(_game);
  // The game comes back after being removed and takes over the present holder instead of claiming
  // the files for itself.
  EXPECT_EQ(Holder(), _sibling.package);
  // This file marks a holder whose data are intact. Without it the game can no longer count on the
  // sibling and becomes the holder itself.
  HomeOf(_sibling).Delete("files/SharedFiles/exists.txt");
  LeaveAndComeBack();
  EXPECT_EQ(Holder(), _game.package) << "the holder's data were cleared";
}

TEST_F(SharingTest, ASecondSaveOfAFileIsDroppedUnlessTheFirstWasStopped) {
  SwitchTo(_sibling);
  const auto save = [](std::string name, int width) {
    return Files().StartRoutine(Files().SaveSharedTextureAsync(std::move(name), Png(width)));
  };
  save("running", 1);
  save("running", 2);
  // A stopped save has to give its name free. Otherwise the next one would be dropped as a repeat,
  // and there would be no texture to load.
  save("stopped", 1).Stop();
  save("stopped", 2);
  Step(2);
  EXPECT_EQ(Files().TryLoadSharedTexture("running")->GetWidth(), 1);
  EXPECT_EQ(Files().TryLoadSharedTexture("stopped")->GetWidth(), 2);
}

TEST_F(SharingTest, ADamagedKeychainIsImportedAgain) {
  KeychainManager::SetString("device_token", "kept");
  SwitchTo(_sibling);
  // The sibling has already run once and has its own copy of the entries. With that unreadable,
  // "kept" can only come from the game's store.
  HomeOf(_sibling).Write("keychain/entries.json", "{oops");
  SwitchTo(_sibling);
  EXPECT_EQ(KeychainManager::GetString("device_token"), "kept");
}

TEST_F(SharingTest, AnAppThatCannotStoreTheImportReadsFromItsPeerAndTriesAgainLater) {
  KeychainManager::SetString("device_token", "kept");
  // A file with the folder's name keeps the sibling from writing any entries. Its home is created
  // by hand, because the app has not run yet.
  HomeOf(_sibling).Create().Write("keychain", "a file in the folder's place");
  SwitchTo(_sibling);
  EXPECT_EQ(KeychainManager::GetString("device_token"), "kept");
  // Left at 0, so that a later launch does not take the import for done.
  EXPECT_EQ(StoredSettings::GetInt(AndroidKeycainManager::HAVE_DATA), 0);
}

using KeychainManagerTest = StorageTest;

TEST_F(KeychainManagerTest, NumbersReadBackAndADecimalCommaStillReads) {
  KeychainManager::SetInt("count", -7);
  KeychainManager::SetFloat("share", 0.1f);
  KeychainManager::SetString("old", "2,5");
  Relaunch();
  EXPECT_EQ(KeychainManager::GetInt("count"), -7);
  // Numbers are kept as short text, so 0.1f reads as "0.1" and not with the further digits of a
  // float.
  EXPECT_EQ(KeychainManager::GetString("share"), "0.1");
  EXPECT_EQ(KeychainManager::GetFloat("old"), 2.5f);
  EXPECT_EQ(KeychainManager::GetInt("absent"), 0);
  EXPECT_EQ(KeychainManager::GetInt("share"), 0);
  // A missing key gives 0 without a word. A text that is no whole number, here "0.1", also gives 0
  // but is logged, hence one error from two calls.
  EXPECT_EQ(ExpectError("value in key[share] is not an int!"), 1);

  EXPECT_TRUE(KeychainManager::DeleteKey("count"));
  EXPECT_EQ(KeychainManager::GetInt("count"), 0);
  // The store's own prefixes; the environment's name goes before what a caller names.
  EXPECT_FALSE(AndroidKeycainManager::Instance->SetString("aes!key", "x"));
  ExpectError("can't save key starts with aes!");
  EXPECT_EQ(AndroidKeycainManager::Instance->GetString("aes!key"), "");
}

TEST_F(KeychainManagerTest, TheEditorsFileIsPrivateAndIsReadAgainAfterAResume) {
  RelaunchOn(Platform::Editor);
  const Folder folder = Disk().GetParent().Subfolder("SharedKeychain");
  const std::string key = Utils::GetKeyForEnvironment("token");
  KeychainManager::SetString("token", "secret");
  EXPECT_EQ(ParseJson(folder.Read("SharedKeychain.json"))->at(key), "secret");
  // Only the owner may enter the folder or read the file, as the editor stores the values in plain
  // text.
  EXPECT_EQ(fs::status(folder.GetPath()).permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(folder.PathOf("SharedKeychain.json")).permissions(), fs::perms(0600));

  // A number in place of a string, written from outside. The value read earlier is kept until the
  // resume, and then 12 is read as the text "12".
  folder.Write("SharedKeychain.json", fmt::format(R"({{"{}":12}})", key));
  EXPECT_EQ(KeychainManager::GetString("token"), "secret");
  LeaveAndComeBack();
  EXPECT_EQ(KeychainManager::GetString("token"), "12");

  folder.Write("SharedKeychain.json", R"({"token":"secret)");
  // Saving reads the file again first and gives up when it is cut off, instead of writing over it.
  // The logged error must not quote the file, since that would put the stored value into the log.
  EXPECT_FALSE(KeychainManager::SetString("token", "new"));
  ExpectError("Keychain SetString: exception[");
  EXPECT_FALSE(WasLogged("secret"));
  KeychainManager::EditorDeleteAllData();
  EXPECT_EQ(KeychainManager::GetString("token"), "");
}

}  // namespace
}  // namespace mivo
