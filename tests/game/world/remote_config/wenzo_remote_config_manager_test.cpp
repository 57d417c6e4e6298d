#include "game/world/remote_config/wenzo_remote_config_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/stored_data.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;
using Item = ConfigData::ZoneBuildingItem;
using Manager = WenzoRemoteConfigManager;

class WenzoRemoteConfigManagerTest : public CloudTest {
 protected:
  void SetUp() override {
    // The library's screens come from there once the device is known.
    _cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string());
    CloudTest::SetUp();
  }
  void OnLaunched() override {
    // Added before the base class goes on with the launch, so that no early announcement is
    // missed.
    Manager::OnTextureDownloadedAction.Add(
        TheRun(), [this](const Item& item, const std::string& url) { _announced.emplace_back(item.id, url); });
    CloudTest::OnLaunched();
  }

  static const ConfigData& Data() { return Manager::Instance->Data(); }
  int Requests() const { return static_cast<int>(std::ranges::count(_cloud.GetOps(), Manager::OPERATION)); }
  /// Resumes, and waits for the reply to the configuration that the stand-in now answers.
  void ResumeAndFetch() {
    // Taken before the pause, since resuming may send the request at once. The wait needs both
    // conditions: an idle manager alone would also be true before the request has started, and a
    // higher count alone would not mean that the reply has been dealt with.
    const int before = Requests();
    Pause();
    Resume();
    WaitUntil([&] { return Requests() > before && !Manager::Instance->IsInProgress(); });
  }
  /// From now on the stand-in answers with this configuration, or with none.
  void AnswerWith(std::optional<std::string> configData) {
    _cloud.Handle(std::string(Manager::OPERATION), [this, configData](const Call& call) {
      // Without a value the reply is still signed and accepted but has no "config_data", which is
      // a different failure from a text that cannot be parsed.
      const Json verified = configData ? Json{{"config_data", *configData}} : Json::object();
      return _cloud.AcceptSigned(call, verified.dump());
    });
  }
  /// The cleanup entry of the configuration's pictures, as stored; other features keep entries of their own.
  static std::string GroupFile() {
    const std::string text =
        FileManager::instance->TryLoadTextFile(Utils::GetKeyForEnvironment("MivoCore_RemoteAssetsGC_Data"))
            .value_or("");
    // Parsing without exceptions turns a missing or broken file into a value that is no object, so
    // these cases read as an empty string, just like a file without this entry.
    const Json stored = Json::parse(text, nullptr, false);
    if (!stored.is_object() || !stored.contains("_items")) return "";
    for (const Json& item : stored.at("_items")) {
      // The entry is wrapped in a list of its own, so a test can compare the whole text whatever
      // else is stored beside it.
      if (item.value("key", "") == Manager::TEXTURES_GROUP_KEY) return Json{{"_items", Json::array({item})}}.dump();
    }
    return "";
  }
  static std::string NameOf(const std::string& url) { return RemoteAssetsManager::Instance->GetTextureNameForUrl(url); }

  std::vector<std::pair<int, std::string>> _announced;
};

TEST_F(WenzoRemoteConfigManagerTest, AFreshStartDownloadsTheConfigsPicturesAndAnnouncesEach) {
  EXPECT_THAT(Data().zoneBuildingItems, IsEmpty());
  // Three pictures are expected: an icon and a cover for item 7 and only a cover for item 4.
  WaitUntil([&] { return _announced.size() == 3; });
  EXPECT_EQ(Requests(), 1);
  Item treetop;
  ASSERT_TRUE(Data().TryGetBuildingData(7, treetop));
  Item campsite;
  ASSERT_TRUE(Data().TryGetBuildingData(4, campsite));
  EXPECT_EQ(treetop.type, Item::Type::UpdateAvailable);
  // The downloads run side by side, so each is announced as it finishes.
  EXPECT_THAT(_announced,
              UnorderedElementsAre(Pair(7, treetop.iconUrl), Pair(7, treetop.coverUrl), Pair(4, campsite.coverUrl)));
  EXPECT_TRUE(treetop.IsReady(/*checkIcon=*/true));
  EXPECT_TRUE(campsite.IsReady(false));
  EXPECT_FALSE(campsite.IsReady(true)) << "it has no icon";
  // The names stand with the icon before the cover and item 7 before item 4, whatever order the
  // downloads finished in.
  EXPECT_EQ(GroupFile(),
            fmt::format(R"({{"_items":[{{"key":"Wenzo_RemoteConfigTextures","assetsNames":["{}","{}","{}"]}}]}})",
                        NameOf(treetop.iconUrl), NameOf(treetop.coverUrl), NameOf(campsite.coverUrl)));
  Item none;
  EXPECT_FALSE(Data().TryGetBuildingData(1, none));
}

TEST_F(WenzoRemoteConfigManagerTest, ABadReplyKeepsTheConfigAndAnEmptyOneDropsItsPictures) {
  WaitUntil([&] { return _announced.size() == 3; });
  // Kept now, because the item is gone once the empty configuration has replaced it, and its file
  // is looked for afterwards.
  const std::string cover = Data().zoneBuildingItems[0].coverUrl;
  AnswerWith(std::nullopt);
  ResumeAndFetch();
  EXPECT_EQ(ExpectError("Failed to get game remote config!"), 1);
  EXPECT_EQ(ExpectError("CloudResponse: op[tavro-land/remote-config]"), 1);
  TakeErrors();
  // This text arrives properly signed but is not JSON. Like the reply without a configuration, it
  // must log the failure and leave both items in place.
  AnswerWith("not a configuration");
  ResumeAndFetch();
  EXPECT_EQ(ExpectError("Failed to get game remote config!"), 1);
  TakeErrors();
  EXPECT_EQ(Data().zoneBuildingItems.size(), 2u);

  AnswerWith(R"({"zoneBuildingItems": []})");
  ResumeAndFetch();
  EXPECT_THAT(Data().zoneBuildingItems, IsEmpty());
  EXPECT_FALSE(FileManager::instance->TextureExists(NameOf(cover)));
  // The entry itself remains with an empty list of names; only the pictures are dropped.
  EXPECT_EQ(GroupFile(), R"({"_items":[{"key":"Wenzo_RemoteConfigTextures","assetsNames":[]}]})");
}

TEST_F(WenzoRemoteConfigManagerTest, APlayableBuildingWithoutACoverAsksForNothingButAnotherOneDoes) {
  WaitUntil([&] { return _announced.size() == 3; });
  // Type 1 is playable and needs no cover, while type 2 is under construction and does. One error
  // and one empty name in the stored entry therefore come from item 3, and item 2 adds neither.
  AnswerWith(R"({"zoneBuildingItems": [{"id": 2, "type": 1}, {"id": 3, "type": 2}]})");
  ResumeAndFetch();
  EXPECT_EQ(ExpectError("url is null or empty!"), 1) << "the cover of the building under construction";
  EXPECT_EQ(GroupFile(), R"({"_items":[{"key":"Wenzo_RemoteConfigTextures","assetsNames":[""]}]})");
  EXPECT_EQ(_announced.size(), 3u);
}

TEST_F(WenzoRemoteConfigManagerTest, ResumesInQuickSuccessionSendOneRequest) {
  WaitUntil([&] { return _announced.size() == 3; });
  Pause();
  Resume();
  Pause();
  Resume();
  WaitUntil([&] { return Requests() == 2; });
  // Leaves time for a surplus request to turn up. The expected two are the one from the start and
  // a single one for both resumes.
  Advance(1s);
  EXPECT_EQ(Requests(), 2);
}

TEST(WenzoRemoteConfigDataTest, ALaterItemWithTheSameIdWins) {
  const auto data = FromJson<ConfigData>(
      R"({"zoneBuildingItems": [{"id": 3, "type": 2}, {"id": 5, "type": 1}, {"id": 3, "type": 4}]})");
  Item item;
  // Id 3 comes first with type 2 and again with type 4, and the lookup must return the later one.
  // An id that is not listed, such as 0, gives false.
  ASSERT_TRUE(data.TryGetBuildingData(3, item));
  EXPECT_EQ(item.type, Item::Type::EarlyAccess);
  EXPECT_TRUE(data.TryGetBuildingData(5, item));
  EXPECT_FALSE(data.TryGetBuildingData(0, item));
}

}  // namespace
}  // namespace game
