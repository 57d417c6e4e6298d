#include "app/monkey.h"
#include "cloud/client/cloud_settings.h"
#include "stress/stress_test.h"
#include "support/cloud_stand_in.h"

namespace {

namespace fs = std::filesystem;

/// The game against the stand-in service, which serves the bake's bundles and a catalogue of games, on screens that
/// show what it sends.
class CloudMutationStressTest : public StressTest {
 protected:
  CloudMutationStressTest() {
    mivo::CloudSettings::Override(
        mivo::CloudSettings{.localHostUrl = _cloud.GetUrl(), .defaultPassphrase = _cloud.GetDefaultPassphrase()});
  }
  ~CloudMutationStressTest() override {
    fs::remove_all(_outside);
    mivo::CloudSettings::Override(std::nullopt);
  }

  void SetUp() override {
    _cloud.OfferContent(kBundles.string());
    // The maker's games that the game ships, as a newer catalogue, so that the library has rows to show.
    Json catalogue = Json::parse(ReadFile(Content::BesideProgram(kCatalogue)));
    catalogue["dateModified"] = "stress";
    _cloud.OfferLibrary(catalogue.dump());
    StressTest::SetUp();
    fs::create_directories(_outside);
    std::ofstream(_bystander) << "untouched";
  }

  /// The screens that show the service's catalogues and bundles, and the places that send records.
  static std::vector<std::string> ListCloudScenes() {
    std::vector<std::string> scenes = {"Home", "Library", "Feed", "MyGames", "ForParents", std::string(kRoom)};
    return scenes;
  }

  void Visit(const std::string& scene, float seconds) {
    Open(scene);
    app::Monkey([this] { Step(); }, _random.Next()).Play(seconds);
    Quit();
  }

  void ExpectNothingTouchedOutside() const {
    EXPECT_EQ(ReadFile(_bystander), "untouched");
    EXPECT_EQ(std::distance(fs::directory_iterator(_outside), {}), 1);
  }

  static constexpr std::string_view kCatalogue = "content/text/Library/DefaultData/LibraryDefaultJson.json";
  const fs::path kBundles = Content::BesideProgram("remote-content/bundles");
  const fs::path _outside = GetProfile().string() + "-outside";
  const fs::path _bystander = _outside / "bystander";
  testing_support::CloudStandIn _cloud;
};

TEST_F(CloudMutationStressTest, DamagedCachesAndRecordsNeverCrashOrHangTheGameOrReachOutsideTheProfile) {
  const std::vector<std::string> scenes = ListCloudScenes();
  for (const std::string& scene : scenes) {
    Visit(scene, static_cast<float>(Rounds(3, 20)));
    Relaunch();
  }
  Quit();
  const fs::path sound = _outside / "sound";
  fs::copy(GetProfile(), sound, fs::copy_options::recursive);
  Mutator mutator(_random, _bystander);

  // The catalogues and the analytics queue's records are texts; the bundles and the pictures that came with them are
  // not, and are damaged byte by byte.
  int damaged = 0;
  for (int round = 0; round < Rounds(2 * Count(scenes), 400); ++round) {
    fs::remove_all(GetProfile());
    fs::copy(sound, GetProfile(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(GetProfile())) {
      if (!entry.is_regular_file() || entry.path().filename().string().starts_with("settings.db")) continue;
      const std::string text = ReadFile(entry.path());
      const bool isText = text.starts_with('{') || text.starts_with('[');
      if (!isText && _random.Value() > 0.2f) continue;
      std::ofstream(entry.path(), std::ios::binary) << (isText ? mutator.Mutate(text) : mutator.MutateBytes(text));
      ++damaged;
    }
    Relaunch();
    Visit(scenes[round % scenes.size()], 2);
  }

  EXPECT_GT(damaged, 0);
  TakeErrors();
  fs::remove_all(sound);
  ExpectNothingTouchedOutside();
}

TEST_F(CloudMutationStressTest, DamagedRepliesAndBundlesNeverCrashOrHangTheGameOrReachOutsideTheProfile) {
  RandomStream replies(Seed() + 1);
  Mutator mutator(replies, _bystander);
  // Half of the answers go whole, so that the game gets far enough to ask for more.
  _cloud.DamageReplies([&](std::string text) { return replies.Value() < 0.5f ? mutator.Mutate(text) : text; });
  std::vector<fs::path> bundles;
  for (const auto& entry : fs::directory_iterator(kBundles)) bundles.push_back(entry.path());
  std::ranges::sort(bundles);

  const std::vector<std::string> scenes = ListCloudScenes();
  for (int round = 0; round < Rounds(2 * Count(scenes), 400); ++round) {
    if (!bundles.empty() && _random.Value() < 0.3f) {
      const fs::path& bundle = bundles[_random.Range(0, Count(bundles))];
      std::string bytes = ReadFile(bundle);
      bytes = bytes.starts_with('{') ? mutator.Mutate(std::move(bytes)) : mutator.MutateBytes(std::move(bytes));
      _cloud.ChangeContentFile(bundle.filename().string(), std::move(bytes));
    }
    // Now and then the game starts afresh, and asks for everything again.
    if (round % 5 == 0) {
      Quit();
      fs::remove_all(GetProfile());
    }
    Relaunch();
    Visit(scenes[round % scenes.size()], 3);
  }

  _cloud.DamageReplies(nullptr);
  TakeErrors();
  ExpectNothingTouchedOutside();
}

}  // namespace
