/*
 * Runs the remote content loader against a loopback server that plays the content host. Offer
 * packs files into a bundle and lists it in the fixture's catalogue, Publish serves the catalogue,
 * its hash and the bundles, and Initialize has the loader fetch the catalogue. Tests then ask for
 * content by key or label, and wait with Finish, since operations end in a later frame. What is
 * offered afterwards reaches the loader only through another Publish and a catalogue update. The
 * fixture's own catalogue and bundles stay at hand as the measure for sizes and hashes.
 */
#include "engine/scene/remote_content.h"

#include "engine/crypto/crypto.h"
#include "engine/scene/content.h"
#include "engine/scene/remote_catalogue.h"
#include "engine/storage/folder.h"
#include "support/app_test.h"
#include "support/loopback_server.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Reply = LoopbackServer::Reply;

// The same hex form serves in three places: a catalogue entry, catalogue.hash, and the name of a
// bundle's file in the cache.
std::string HashOf(std::string_view bytes) { return Crypto::ToHex(Crypto::Sha256(bytes)); }

/// A content server with two bundles: "screen" builds on a template of "shared".
class ContentLoaderTest : public AppTest {
 protected:
  // The order counts: tests take GetBundles()[0] for "shared" and [1] for "screen". "shared" has
  // no key of its own, so it is reached by its label or as a dependency.
  ContentLoaderTest() {
    Offer("shared", {}, {{"templates/Remote/Base.json", R"({ "children": [{ "name": "Inner" }] })"}});
    Offer("screen", {"shared"}, {{"templates/Remote/Screen.json", R"({ "from": "Remote/Base" })"}},
          {{"Screen", "Remote/Screen"}});
    Publish();
  }

  // Size and hash are taken from the packed bytes, so an entry is true to its bundle until a test
  // serves something else under that path. Nothing reaches the server before Publish.
  void Offer(std::string name, std::vector<std::string> dependencies, const RemoteBundle::Files& files,
             std::vector<std::pair<std::string, std::string>> assets = {}) {
    const std::string bytes = RemoteBundle::Pack(files);
    _bundles[name + ".bundle"] = bytes;
    _catalogue.Add({.name = name,
                    .file = name + ".bundle",
                    .size = std::ssize(bytes),
                    .sha256 = HashOf(bytes),
                    .labels = {"Label_" + name},
                    .dependencies = std::move(dependencies),
                    .assets = std::move(assets)});
  }

  void Publish() {
    // Written once, so that the hash is that of the very text served. The line break after the
    // hash is part of the test: the loader has to put up with it.
    const std::string text = _catalogue.Write();
    _server.Serve("/content/catalogue.json", text);
    _server.Serve("/content/catalogue.hash", HashOf(text) + "\n");
    for (const auto& [file, bytes] : _bundles) _server.Serve("/content/" + file, bytes);
  }

  std::string Location() const { return _server.GetUrl("/content/"); }

  // Must be called in the frame that started the operation, before any step, or the first check
  // fails. A copy follows the same operation, so a caller may go on using the handle that it
  // passed in. Refusals arrive this way as well, as an error on the finished operation.
  RemoteOperation Finish(RemoteOperation operation) {
    EXPECT_FALSE(operation.IsDone()) << "nothing ends in the frame that started it";
    WaitUntil([&] { return operation.IsDone(); });
    return operation;
  }

  // Left to each test instead of the constructor, so that a test can first change what the server
  // offers.
  void Initialize() { ASSERT_TRUE(Finish(RemoteContent::Initialize(Location())).Succeeded()); }

  // In the order of arrival, and over the whole test: a relaunch does not empty the list.
  std::vector<std::string> RequestedPaths() const {
    std::vector<std::string> paths;
    for (const LoopbackServer::Request& request : _server.GetRequests()) paths.push_back(request.path);
    return paths;
  }

  LoopbackServer _server;
  RemoteCatalogue _catalogue;
  std::map<std::string, std::string> _bundles;
};

TEST_F(ContentLoaderTest, InstantiatesByKeyUnderAParentAfterItsDependencies) {
  Initialize();
  SceneObject& parent = SceneObject::Create("Parent");
  RemoteOperation made = RemoteContent::Instantiate("Screen", parent);
  int completions = 0;
  // Added before any frame has passed, so the end cannot be missed. The count below shows that it
  // is told exactly once.
  made.OnCompletedAction().Add(TheRun(), [&](const RemoteOperation& done) {
    ++completions;
    EXPECT_TRUE(done.Succeeded()) << done.GetError();
  });
  Finish(made);

  EXPECT_TRUE(made.IsValid());
  ASSERT_TRUE(made.GetResult());
  EXPECT_EQ(made.GetResult()->GetParent(), &parent);
  EXPECT_TRUE(made.GetResult()->Find("Inner")) << "the dependency's template was there to build on";
  EXPECT_EQ(completions, 1);
  // The hash is asked for first, and a dependency comes before the bundle that builds on it.
  EXPECT_THAT(RequestedPaths(), ElementsAre("/content/catalogue.hash", "/content/catalogue.json",
                                            "/content/shared.bundle", "/content/screen.bundle"));

  const RemoteOperation loaded = Finish(RemoteContent::LoadAsset("Label_screen"));
  EXPECT_TRUE(loaded.GetResult()->IsTemplate()) << "a label loads its bundle's first template";
  EXPECT_EQ(_server.GetRequests().size(), 4u) << "what is cached is not fetched again";

  // Taken before the release, after which the handle is no longer valid. The object itself goes in
  // the step that follows.
  const Ref<SceneObject> instance = made.GetResult();
  made.Release();
  Step();
  EXPECT_FALSE(made.IsValid());
  EXPECT_FALSE(instance) << "releasing an instance's handle destroys it";
}

TEST_F(ContentLoaderTest, ABundleThatFailsItsHashIsRefusedAndNothingOfItLoads) {
  std::string changed = _bundles["shared.bundle"];
  // One byte differs and the length does not, so the size still agrees with the catalogue and only
  // the hash can tell.
  changed.back() = ' ';
  _server.Serve("/content/shared.bundle", changed);
  Initialize();
  const RemoteOperation made = Finish(RemoteContent::Instantiate("Screen"));
  EXPECT_FALSE(made.Succeeded());
  EXPECT_THAT(made.GetError(), HasSubstr("Refused the bundle [shared]: it does not match its hash"));
  EXPECT_FALSE(made.GetResult());
  // A refused bundle leaves no trace, neither among the content nor in the cache.
  EXPECT_FALSE(Content::Exists("templates/Remote/Base.json"));
  EXPECT_FALSE(RemoteContent::GetCacheFolder().HasFile(_catalogue.GetBundles()[0].sha256 + ".bundle"));

  // Damaged on the device, it is refused too, and comes again whole.
  _server.Serve("/content/shared.bundle", _bundles["shared.bundle"]);
  ASSERT_TRUE(Finish(RemoteContent::DownloadDependencies({"Screen"})).Succeeded());
  // Overwrites the cached "screen". The first load finds the damage and fails; the second fetches
  // the bundle anew and succeeds.
  RemoteContent::GetCacheFolder().Write(_catalogue.GetBundles()[1].sha256 + ".bundle", "damaged");
  EXPECT_THAT(Finish(RemoteContent::LoadAsset("Screen")).GetError(),
              HasSubstr("Refused the cached bundle [screen]: it does not match its hash"));
  EXPECT_TRUE(Finish(RemoteContent::LoadAsset("Screen")).Succeeded());
}

TEST_F(ContentLoaderTest, ASecondLaunchTakesTheCatalogueAndBundlesFromTheCache) {
  Initialize();
  ASSERT_TRUE(Finish(RemoteContent::DownloadDependencies({"Label_screen"})).Succeeded());
  // Requests of both launches land in one list, so this marks where the second begins. The first
  // made four: hash, catalogue and two bundles.
  const size_t firstLaunch = _server.GetRequests().size();

  Relaunch();
  Initialize();
  EXPECT_TRUE(Finish(RemoteContent::Instantiate("Screen")).GetResult());
  const std::vector<std::string> paths = RequestedPaths();
  // The hash still matches the cached catalogue, so the second launch asks for nothing else.
  EXPECT_THAT(std::vector(paths.begin() + static_cast<std::ptrdiff_t>(firstLaunch), paths.end()),
              ElementsAre("/content/catalogue.hash"));

  // Without the server, the cached catalogue still serves.
  _server.Serve("/content/catalogue.hash", "", 503);
  Relaunch();
  Initialize();
  EXPECT_TRUE(Finish(RemoteContent::LoadAsset("Screen")).Succeeded());
}

TEST_F(ContentLoaderTest, OnlyHttpsIsFetchedButForTheLoopbackAddress) {
  for (const char* address :
       {"https://cdn.example.org/af", "http://127.0.0.1:8080/af", "http://[::1]/", "http://localhost:99"}) {
    EXPECT_TRUE(RemoteContent::IsAllowedLocation(address)) << address;
  }
  // The host has to be compared whole. The second address merely begins like the loopback one, and
  // in the third everything before the @ is user information, with the host after it. A loopback
  // host does not excuse another scheme, and https without a host is no location.
  for (const char* address :
       {"http://cdn.example.org/af", "http://127.0.0.1.example.org/", "http://127.0.0.1@evil.org/", "file:///etc",
        "ftp://127.0.0.1/", "https://", "USE_FALLBACKS", ""}) {
    EXPECT_FALSE(RemoteContent::IsAllowedLocation(address)) << address;
  }
  const RemoteOperation refused = Finish(RemoteContent::Initialize("http://cdn.example.org/af"));
  EXPECT_THAT(refused.GetError(), HasSubstr("content comes only over https"));
  EXPECT_FALSE(RemoteContent::IsInitialized());
  EXPECT_THAT(Finish(RemoteContent::LoadAsset("Screen")).GetError(), HasSubstr("There is no remote catalogue"));
}

TEST_F(ContentLoaderTest, AHandleReleasedBeforeItEndsDropsItsInstanceWhenItArrives) {
  Initialize();
  SceneObject& parent = SceneObject::Create("Parent");
  // Keeps the answers back, so that the handle is sure to be released while its download is still
  // under way.
  _server.Hold();
  RemoteOperation made = RemoteContent::Instantiate("Screen", parent);
  bool completed = false;
  made.OnCompletedAction().Add(TheRun(), [&] { completed = true; });
  Advance(0.2s);
  made.Release();
  EXPECT_FALSE(made.IsValid());
  _server.Release();
  // Lets the late answers come in and gives the loader frames to act on them; only then does it
  // mean something that no handler ran and the parent is empty.
  WaitForNetwork();
  Advance(0.1s);
  EXPECT_FALSE(completed);
  EXPECT_EQ(parent.GetChildCount(), 0);
  EXPECT_FALSE(made.GetResult());
}

TEST_F(ContentLoaderTest, ReportsWhatIsLeftToDownloadAndClearsItsCache) {
  Initialize();
  const int64_t everything = _catalogue.GetBundles()[0].size + _catalogue.GetBundles()[1].size;
  // A key counts its dependencies too: "shared" and "screen" together. A key that nothing bears
  // counts 0 and is no error.
  EXPECT_EQ(Finish(RemoteContent::GetDownloadSize({"Screen"})).GetSize(), everything);
  EXPECT_EQ(Finish(RemoteContent::GetDownloadSize({"Label_shared"})).GetSize(), _catalogue.GetBundles()[0].size);
  EXPECT_EQ(Finish(RemoteContent::GetDownloadSize({"Nothing"})).GetSize(), 0);

  ASSERT_TRUE(Finish(RemoteContent::DownloadDependencies({"Screen"})).Succeeded());
  EXPECT_EQ(Finish(RemoteContent::GetDownloadSize({"Screen"})).GetSize(), 0);

  ASSERT_TRUE(Finish(RemoteContent::ClearDependencyCache("Label_shared")).Succeeded());
  // Clearing by the label of "shared" took that bundle alone, so "screen" is still cached and only
  // the size of "shared" is left to fetch.
  EXPECT_EQ(Finish(RemoteContent::GetDownloadSize({"Screen"})).GetSize(), _catalogue.GetBundles()[0].size);
  EXPECT_TRUE(RemoteContent::ClearCache());
  EXPECT_FALSE(RemoteContent::GetCacheFolder().Exists());
}

TEST_F(ContentLoaderTest, AChangedCatalogueIsFoundAndTaken) {
  Initialize();
  EXPECT_THAT(Finish(RemoteContent::CheckForCatalogueUpdates()).GetNames(), ElementsAre());

  Offer("extra", {}, {{"templates/Remote/Extra.json", "{}"}}, {{"Extra", "Remote/Extra"}});
  Publish();
  const RemoteOperation check = Finish(RemoteContent::CheckForCatalogueUpdates());
  EXPECT_THAT(check.GetNames(), ElementsAre("catalogue"));
  // Checking only finds the new catalogue. Until the update takes it, the loader answers from the
  // old one, which has no "Extra".
  EXPECT_FALSE(Finish(RemoteContent::LoadAsset("Extra")).Succeeded());
  ASSERT_TRUE(Finish(RemoteContent::UpdateCatalogues(check.GetNames())).Succeeded());
  EXPECT_TRUE(Finish(RemoteContent::LoadAsset("Extra")).Succeeded());

  // A catalogue that does not match its hash is refused, and the last good one stays.
  _server.Serve("/content/catalogue.hash", std::string(64, 'a'));
  EXPECT_THAT(Finish(RemoteContent::UpdateCatalogues({"catalogue"})).GetError(),
              HasSubstr("Refused the catalogue: it does not match its hash"));
  EXPECT_TRUE(Finish(RemoteContent::LoadAsset("Screen")).Succeeded());
}

TEST_F(ContentLoaderTest, ABundleMayNeitherHideTheGamesFilesNorLeaveItsFolders) {
  AddTemplate("Remote/Shipped", "{}");
  // The bundle brings a file under the same path as a template of the game.
  Offer("hiding", {}, {{"templates/Remote/Shipped.json", R"({ "name": "Impostor" })"}}, {{"Hiding", "Remote/Shipped"}});
  // The sheet names a page that the bundle does not hold. That is reported before the missing
  // template "Remote/Nothing" is.
  Offer("pages", {}, {{"atlas/Remote/Sheet.json", R"({ "pages": [{ "file": "atlas/ui.0.png", "size": [4, 4] }] })"}},
        {{"Pages", "Remote/Nothing"}});
  // Remote/Base can be reached through "screen" and then "shared", but a key must name a template
  // of its own bundle.
  Offer("borrowing", {"screen"}, {}, {{"Borrowing", "Remote/Base"}});
  Publish();
  Initialize();
  EXPECT_THAT(Finish(RemoteContent::LoadAsset("Hiding")).GetError(),
              HasSubstr("it would hide the game's own templates/Remote/Shipped.json"));
  EXPECT_THAT(Finish(RemoteContent::LoadAsset("Pages")).GetError(), HasSubstr("a page is not a picture of its bundle"));
  EXPECT_THAT(Finish(RemoteContent::LoadAsset("Borrowing")).GetError(),
              HasSubstr("The bundle of [Borrowing] does not hold its template"));

  // Besides steps upward, absolute paths and empty or "." parts, this covers a wrong kind of
  // folder, a wrong ending, a file without a name, and files that are not under a Remote folder.
  for (const char* path : {"templates/../scenes/Home.json", "/templates/a.json", "scenes/Home.json", "text/a.json",
                           "templates/Remote/a.txt", "templates/Remote/./a.json", "templates/Remote//a.json",
                           "templates/Remote/.json", "templates/a.json", "atlas/items/food.json"}) {
    EXPECT_FALSE(RemoteBundle::IsAllowedPath(path)) << path;
    // Pack takes any path; the check is made on unpacking, where the bytes come from outside.
    EXPECT_THROW(RemoteBundle::Unpack(RemoteBundle::Pack({{path, "{}"}})), DataError) << path;
  }
  for (const char* path : {"templates/Remote/a.json", "atlas/Remote/a.0.png", "sounds/Remote/a.wav"}) {
    EXPECT_TRUE(RemoteBundle::IsAllowedPath(path)) << path;
  }
  const std::string packed = RemoteBundle::Pack({{"templates/Remote/a.json", "{}"}, {"sounds/Remote/b.wav", "RIFF"}});
  EXPECT_EQ(RemoteBundle::Unpack(packed).size(), 2u);
  // One byte short, one byte over, a header cut off, and a negative size: the listed sizes have to
  // account for the bytes exactly.
  for (const std::string& broken :
       {packed.substr(0, packed.size() - 1), packed + "x", std::string("TAVRO"),
        std::string("TAVRO BUNDLE 1\n[{\"path\": \"templates/Remote/a.json\", \"size\": -1}]\n")}) {
    EXPECT_THROW(RemoteBundle::Unpack(broken), DataError);
  }
}

TEST_F(ContentLoaderTest, ACatalogueNamesOnlyPlainFilesRealHashesAndListedDependencies) {
  // The fields that a sound entry needs besides its file. The next line shows that they parse, so
  // each failure in the loop is down to the fault added to them.
  const std::string bundle = R"("name": "a", "size": 1, "sha256": ")" + std::string(64, 'a') + R"(")";
  EXPECT_NO_THROW(RemoteCatalogue::Parse(R"({ "bundles": [{ "file": "a.bundle", )" + bundle + "}] }"));
  // The last two spell out all their fields, because the fault lies in one that the shared piece
  // sets: a hash of three digits, and an empty name.
  for (const std::string& fault : std::vector<std::string>{
           R"("file": "../a.bundle", )" + bundle, R"("file": "sub/a.bundle", )" + bundle,
           R"("file": "a.bundle", "dependencies": ["b"], )" + bundle,
           R"("file": "a.bundle", "assets": { "A": "../scenes/Home" }, )" + bundle,
           R"("file": "a.bundle", "name": "a", "size": 1, "sha256": "abc")",
           R"("file": "a.bundle", "name": "", "size": 1, "sha256": ")" + std::string(64, 'a') + R"(")"}) {
    EXPECT_THROW(RemoteCatalogue::Parse(R"({ "bundles": [{ )" + fault + "}] }"), DataError) << fault;
  }
}

}  // namespace
