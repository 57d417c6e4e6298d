/*
 * Plays several apps on one phone whose state lies in the folders of a test profile, and checks
 * what each app may see of the others. RelaunchAs changes the app that runs while the phone's
 * files stay, so a test can write as one app and read as another. The game and its sibling share a
 * signature and the stranger has its own, which decides who gets files and keychain entries. Many
 * answers arrive through callbacks on a later step. The last tests cover addresses, links,
 * starting programs, orientation and language names.
 */
#include "engine/device/device.h"

#include "engine/device/keychain.h"
#include "engine/device/orientation.h"
#include "engine/storage/profile.h"
#include "platform/desktop/desktop_shell.h"
#include "support/app_test.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::Field;

class DeviceTest : public AppTest {
 protected:
  static Device& Phone() { return Device::Current(); }
  static Keychain& Keys() { return Phone().GetKeychain(); }

  // The answer must not come within the call itself but one step later; if it has not come by
  // then, value() throws and the test fails.
  KeychainImport Import(const std::string& package) {
    std::optional<KeychainImport> result;
    Keys().Import(package, {TheRun(), [&](KeychainImport answer) { result = answer; }});
    EXPECT_FALSE(result);
    Step();
    return result.value();
  }

  // Members are initialized in this order, and the later ones copy from the earlier ones, so the
  // order must stay.
  const AppManifest _game = _manifest;
  const AppManifest _sibling{.package = "maker.sibling", .signature = _game.signature, .schemes = {"sibling"}};
  const AppManifest _stranger{.package = "other.stranger", .signature = "someone else"};
  const std::vector<std::string> _everyone{_game.package, _sibling.package, _stranger.package};
};

TEST_F(DeviceTest, AppsAreListedAndOneThatCannotBeReadIsLeftOut) {
  InstallApp(_stranger);
  InstallApp(_sibling);
  Folder(GetProfile()).Subfolder("broken.app").Create().Write("app.json", "{");
  const auto named = [](const AppManifest& app) { return Field(&AppManifest::package, app.package); };
  // The stranger was installed first but comes last, so the order is not that of installation.
  EXPECT_THAT(Phone().ListApps(), ElementsAre(named(_game), named(_sibling), named(_stranger)));
  // The path leaves the profile and leads back to the sibling's real folder, so it would find the
  // app if a package name were simply joined to a path.
  EXPECT_FALSE(Phone().FindApp("../" + GetProfile().filename().string() + "/maker.sibling"));

  // The id belongs to the phone and not to the app, so another app gets the same one.
  const std::string id = Phone().GetId();
  RelaunchAs(_sibling);
  EXPECT_EQ(Phone().GetId(), id);
}

TEST_F(DeviceTest, FilesAreSharedWithTheSameSignatureOnly) {
  Phone().GetSharedFiles(_game.package).Create().Write("icon", "first");
  std::optional<std::string> read;
  bool isWritten = false;
  // Both requests are made before the step, the read first, so it returns the content from before
  // the write.
  const auto readAndWrite = [&](const std::string& bytes) {
    Phone().ReadSharedFile(_game.package, "icon", {TheRun(), [&](const auto& answer) { read = answer; }});
    Phone().WriteSharedFile(_game.package, "icon", bytes, {TheRun(), [&](bool answer) { isWritten = answer; }});
    Step();
  };

  RelaunchAs(_sibling);
  readAndWrite("second");
  EXPECT_EQ(read, "first");
  EXPECT_TRUE(isWritten);

  RelaunchAs(_stranger);
  // Both variables still hold the sibling's results, so they change only if the refusal is really
  // answered.
  readAndWrite("third");
  EXPECT_FALSE(read);
  EXPECT_FALSE(isWritten);

  RelaunchAs(_game);
  EXPECT_EQ(Profile::Current().GetFiles().Read("SharedFiles/icon"), "second");
}

TEST_F(DeviceTest, KeychainChangesReachPeersWithTheSameSignatureAndSurviveAReinstall) {
  // Set without peers and before the sibling is installed, yet it comes back from the sibling at
  // the end. A later change must therefore pass on the earlier entries as well.
  ASSERT_TRUE(Keys().Set("early", "1", {}));
  InstallApp(_sibling);
  InstallApp(_stranger);
  // The list names every app, the stranger included; the signature decides who takes the entry,
  // not the sender's list.
  Keys().Set("token", "secret", _everyone);
  Keys().Set("old", "x", _everyone);
  Keys().Delete("old", _everyone);

  RelaunchAs(_stranger);
  EXPECT_FALSE(Keys().Get("token"));
  EXPECT_FALSE(Keys().GetFromApp("token", _game.package));
  EXPECT_EQ(Import(_game.package), KeychainImport::Nothing);
  // The stranger sends its own value under the same name. The sibling must not take it, or the
  // import below would bring it back.
  Keys().Set("token", "forged", _everyone);

  UninstallApp(_game.package);
  RelaunchAs(_game);
  // After the reinstall the keychain counts as unreadable until a peer's copy is imported. The
  // deletion of "old" had reached the peer too, so that entry does not return.
  EXPECT_FALSE(Keys().CanRead());
  EXPECT_EQ(Import(_sibling.package), KeychainImport::Imported);
  EXPECT_EQ(Keys().Get("token"), "secret");
  EXPECT_EQ(Keys().Get("early"), "1");
  EXPECT_FALSE(Keys().Get("old"));
}

TEST_F(DeviceTest, TheKeychainIsItsOwnersAloneAndItsDamageIsNoticedWithoutShowingIt) {
  Keys().Set("token", "secret", {});
  const Folder folder = Folder(GetProfile()).Subfolder(_game.package + "/keychain");
  EXPECT_EQ(fs::status(folder.GetPath()).permissions(), fs::perms(0700));
  EXPECT_EQ(fs::status(folder.PathOf("entries.json")).permissions(), fs::perms(0600));

  // Cut off in the middle of the value, so an error message that quotes the text would put it in
  // the log.
  folder.Write("entries.json", R"({"token":"secret)");
  EXPECT_FALSE(Keys().CanRead());
  EXPECT_FALSE(WasLogged("secret"));
  Keys().Clear();
  EXPECT_TRUE(Keys().CanRead());
}

TEST_F(DeviceTest, AKeychainThatCannotBeWrittenStillReadsFromAPeer) {
  Keys().Set("token", "secret", {});
  RelaunchAs(_sibling);
  // A file with this name keeps the folder from being created, so writing fails. The import then
  // reports ReadOnly, and values can still be read straight from the peer.
  Folder(GetProfile()).Write("maker.sibling/keychain", "a file in the folder's place");
  EXPECT_FALSE(Keys().Set("a", "b", {}));
  EXPECT_EQ(Import(_game.package), KeychainImport::ReadOnly);
  EXPECT_EQ(Keys().GetFromApp("token", _game.package), "secret");
}

TEST_F(DeviceTest, OnlyWebMailAndStoreAddressesOpen) {
  // The scheme may be in capitals, and the address must reach the shell unchanged, $(x) included.
  const std::vector<std::string> good{"https://a.example/?q=$(x)", "HTTP://a.example", "mailto:a@b.example",
                                      "market://details?id=a"};
  for (const std::string& address : good) EXPECT_TRUE(Phone().OpenAddress(address)) << address;
  // No scheme, local files, an option for a command line, script, a leading space, web addresses
  // without a host, a line break and another app's own scheme.
  for (const char* address : {"", ":", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", " https://a",
                              "https:", "http:///etc", "mailto:a\nb", "sibling://x"}) {
    EXPECT_FALSE(Phone().OpenAddress(address)) << address;
  }
  // The equal lists also show that none of the refused addresses got as far as the shell.
  EXPECT_EQ(GetShell().addresses, good);
}

TEST_F(DeviceTest, ALinkReachesAnAppAtItsStartOrWhenItResumes) {
  // A link needs an app that is installed and that declares the scheme; the first two attempts
  // each lack one of these.
  EXPECT_FALSE(Phone().OpenLinkInApp("sibling://?1", _sibling.package));
  InstallApp(_sibling);
  EXPECT_FALSE(Phone().OpenLinkInApp("other://?1", _sibling.package));
  EXPECT_TRUE(Phone().OpenLinkInApp("sibling://?1", _sibling.package));
  EXPECT_THAT(GetShell().startedPackages, ElementsAre(_sibling.package));

  RelaunchAs(_sibling);
  EXPECT_EQ(Phone().GetLaunchLink(), "sibling://?1");
  std::vector<std::string> links;
  Device::OnLinkActivated.Add(TheRun(), [&](const std::string& link) { links.push_back(link); });
  Phone().OpenLinkInApp("sibling://?2", _sibling.package);
  // The second round shows that a link is delivered once and not on every resume. The launch link
  // is not in the list, as it is only to be asked for.
  for (int i = 0; i < 2; ++i) {
    Pause();
    Resume();
    Step();
  }
  EXPECT_THAT(links, ElementsAre("sibling://?2"));
}

TEST_F(DeviceTest, TheDesktopStartsAProgramWithoutACommandShell) {
  // A command shell would split this name at the space and the semicolon and run the part in
  // brackets.
  const Folder phone = Folder(GetProfile()).Subfolder("a b; $(c)").Create();
  const AppManifest app{.package = "a", .program = phone.PathOf("program")};
  EXPECT_FALSE(platform::DesktopShell().StartApp(app, phone));

  // The script names the file after its first argument and puts it in the folder given as the
  // second. The file appears in the right place only if the path arrives in one piece.
  phone.Write("program", "#!/bin/sh\ntouch \"$2/started$1\"\n");
  fs::permissions(app.program, fs::perms::owner_all);
  EXPECT_TRUE(platform::DesktopShell().StartApp(app, phone));
  // The program runs as a process of its own, so its file may appear some time after the start.
  WaitUntil([&] { return phone.HasFile("started--profile"); });
}

TEST_F(DeviceTest, ForcingPortraitTurnsTheScreenUntilItIsFreeAgain) {
  const Vector2Int wide = Screen::GetSize();
  Orientation::Request(ScreenOrientation::Portrait);
  // While portrait is forced, turning the device changes nothing on the screen, but the turn is
  // remembered and applied once rotation is free.
  Orientation::SetDevice(DeviceOrientation::LandscapeRight);
  Step();
  EXPECT_EQ(Screen::GetSize(), Vector2Int(wide.y, wide.x));
  EXPECT_EQ(Orientation::GetScreen(), ScreenOrientation::Portrait);

  Orientation::Request(ScreenOrientation::AutoRotation);
  Step();
  // The screen does not follow the device upright: it keeps the landscape it has.
  Orientation::SetDevice(DeviceOrientation::Portrait);
  Step();
  EXPECT_EQ(Screen::GetSize(), wide);
  EXPECT_EQ(Orientation::GetScreen(), ScreenOrientation::LandscapeRight);
}

TEST(LocaleTest, NamesAreParsed) {
  // The encoding and the @ part are dropped and the case of the region is mended. The old code iw
  // stays in the name but still means Hebrew, and C and POSIX name no language.
  const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
      {"pt_BR.UTF-8", "pt-BR", SystemLanguage::Portuguese},
      {"iw-il", "iw-IL", SystemLanguage::Hebrew},
      {"de@euro", "de", SystemLanguage::German},
      {"zh_TW", "zh-TW", SystemLanguage::ChineseTraditional},
      {"C.UTF-8", "", SystemLanguage::Unknown},
      {"POSIX", "", SystemLanguage::Unknown}};
  for (const auto& [text, name, language] : cases) {
    EXPECT_EQ(Locale::Parse(text).GetName(), name);
    EXPECT_EQ(Locale::Parse(text).GetSystemLanguage(), language) << text;
  }
}

}  // namespace
