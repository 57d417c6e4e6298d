#include "features/addressables/addressables_manager.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "engine/crypto/crypto.h"
#include "engine/scene/content.h"
#include "engine/scene/remote_catalogue.h"
#include "engine/storage/stored_settings.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/text.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_utils.h"
#include "features/addressables/localization_utils.h"
#include "framework/storage/file_manager.h"
#include "framework/utils/stored_data.h"

namespace mivo {

/// A feature as the concrete ones are, with the identities that a test gives it.
class FeatureScreensTestFeature : public AddressablesFeatureBase {
  ENGINE_TYPE(FeatureScreensTestFeature);

 public:
  // The type's name serves as the key in the server's data too: ActionBar gives "ActionBar" here
  // and "AF_ActionBar" below.
  std::string GetFeatureCloudResponseKey() const override { return fmt::format("{}", type); }
  std::string GetFeatureKey() const override { return fmt::format("AF_{}", type); }
  AddressablesFeatureType GetFeatureType() const override { return type; }
  std::string GetFallbackResourcesPath() const override { return {}; }

  // Both keys are worked out from this on every call, so it has to be set before anyone asks for
  // them; the fixture does so in the callback of AddComponent.
  AddressablesFeatureType type = AddressablesFeatureType::None;
};

REGISTER_COMPONENT(FeatureScreensTestFeature, AddressablesFeatureBase);

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// The bundles that the bake made: "hub-art" (label "HubArt") and "hub" (label "ActionBar"), which needs "hub-art".
std::string BakedBundles() { return Content::BesideProgram("remote-content/bundles").string(); }

/// The hub downloads after the library, which needs only the art.
constexpr const char* kFeatureData = R"({
  "ActionBar": { "label": "ActionBar", "download_priority": 2 },
  "Library": { "label": "HubArt", "download_priority": 1 } })";

class FeatureScreensTest : public CloudTest {
 protected:
  /// Only the features of the test register.
  FeatureScreensTest() {
    // The map has to be in place before the launch, hence the constructor; its empty list adds no
    // features to the two that OnLaunched makes.
    AddFile("data/MivoCore/AF/AddressablesFeaturesMap.json", R"({"type": "AddressablesFeaturesMap", "features": []})");
  }

  /// The last one of that operation: the device's reports go at the same time.
  Json LastPayloadOf(std::string_view op) const {
    const std::vector<testing_support::CloudStandIn::Call> calls = _cloud.GetCalls();
    const auto found = std::ranges::find(calls.rbegin(), calls.rend(), op, &testing_support::CloudStandIn::Call::op);
    // With no such call the object is empty, and a test's at() then throws instead of comparing
    // against nothing.
    return found == calls.rend() ? Json::object() : Json::parse(found->payload);
  }
  void OnLaunched() override {
    for (const AddressablesFeatureType type : {AddressablesFeatureType::ActionBar, AddressablesFeatureType::Library}) {
      SceneObject::Create(fmt::format("{}Manager", type))
          .AddComponent<FeatureScreensTestFeature>([&](FeatureScreensTestFeature& feature) { feature.type = type; });
    }
    CloudTest::OnLaunched();
  }

  /// Lets the cloud client send what needs the device's state, and waits for the downloads.
  void ComeOnline(size_t contentRequests) {
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
    // The count is a total since the test began, not the number of new requests: a second launch
    // after four requests passes 5. With 0 this wait ends at once.
    WaitUntil([&] { return _cloud.GetContentRequests().size() >= contentRequests; });
    WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
    WaitForNetwork();
  }

  static int StoredVersion() { return StoredSettings::GetInt(Utils::GetKeyForEnvironment(AddressablesKeys::VERSION)); }
};

TEST_F(FeatureScreensTest, OfflineTheFirstRunStoresTheVersionAndKeepsTheShippedData) {
  EXPECT_EQ(StoredVersion(), 18);
  EXPECT_TRUE(WasLogged("Addressables: Cleared cache!"));
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  ASSERT_TRUE(manager->DefaultData);
  EXPECT_EQ(manager->LatestData, manager->DefaultData);
  EXPECT_EQ(*AddressablesFeatureBase::CurrentData, manager->LatestData);
  EXPECT_EQ(StoredSettings::GetString(Utils::GetKeyForEnvironment(AddressablesKeys::LAST_MODIFIED_SETTING_KEY)), "0");
  // The device's changes may reach the cloud within these two seconds on a quick machine; until they have, nothing is
  // asked, and the stand-in offers no content to fetch in any case.
  for (int frame = 0; frame < 120 && !*User::IsReadyForUserSpecificData; ++frame) {
    EXPECT_FALSE(manager->IsInitialized()) << "nothing is asked before the cloud has the device's changes";
    Step();
  }
  EXPECT_THAT(_cloud.GetContentRequests(), IsEmpty());
}

TEST_F(FeatureScreensTest, TheCatalogueIsFetchedOnceAndBundlesComeInTheFeaturesPriorityOrder) {
  _cloud.OfferContent(BakedBundles(), kFeatureData);
  ComeOnline(4);
  // Library has priority 1 and needs the art alone, so hub-art comes first. ActionBar follows with
  // priority 2; its art is already there, and just hub is left to fetch.
  EXPECT_THAT(_cloud.GetContentRequests(),
              ElementsAre("catalogue.hash", "catalogue.json", "hub-art.bundle", "hub.bundle"));
  EXPECT_EQ(AddressablesManager::Features.size(), 2u);
  const Json sent = LastPayloadOf("getAddressablesV2");
  EXPECT_EQ(sent.at("types"), Json::parse(R"([{ "type": "ActionBar" }, { "type": "Library" }])"));
  EXPECT_EQ(sent.at("addressables_version"), 18);
  EXPECT_EQ(sent.at("last_modified"), "0");
  EXPECT_EQ(*AddressablesManager::URL, _cloud.GetContentUrl());

  // Empty until the callback runs, which tells a load that has not ended from one that ended
  // without a result.
  std::optional<RemoteOperation> loaded;
  Routines::Start(TheRun(), AddressablesUtils::InstantiateAsync(
                                "ActionBar", {TheRun(), [&](const RemoteOperation& handle) { loaded = handle; }}, 0));
  WaitUntil([&] { return loaded.has_value(); });
  ASSERT_TRUE(loaded->GetResult());
  EXPECT_EQ(loaded->GetResult()->GetName(), "HubCanvas");

  // A resume asks again, and finds the catalogue unchanged by its hash alone.
  Pause();
  Resume();
  WaitUntil([&] { return _cloud.GetContentRequests().size() == 5; });
  WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
  EXPECT_EQ(_cloud.GetContentRequests().back(), "catalogue.hash");
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "getAddressablesV2"), 2);
}

TEST_F(FeatureScreensTest, ABundleChangedOnTheServerIsRefusedAndTheFeatureFallsBack) {
  _cloud.OfferContent(BakedBundles(), kFeatureData);
  std::ifstream file(BakedBundles() + "/hub.bundle", std::ios::binary);
  std::string changed((std::istreambuf_iterator<char>(file)), {});
  // Swaps the last byte for another one and keeps the length, so a check of the size alone would
  // not notice. A file that already ends in a space gets a line feed, so the content differs in
  // either case.
  changed.back() = changed.back() == ' ' ? '\n' : ' ';
  _cloud.ChangeContentFile("hub.bundle", changed);
  // All four files are still fetched: the hash of a bundle can be compared only once its bytes are
  // there.
  ComeOnline(4);
  WaitUntil([&] { return WasLogged("Refused the bundle [hub]"); });
  EXPECT_EQ(
      ExpectError("Addressables DownloadDependenciesAsync: [Refused the bundle [hub]: it does not match its hash]"), 1);

  std::optional<RemoteOperation> loaded;
  Routines::Start(TheRun(), AddressablesUtils::TryLoadAssetAsync(
                                "ActionBar", {TheRun(), [&](const RemoteOperation& handle) { loaded = handle; }}, 0));
  WaitUntil([&] { return loaded.has_value(); });
  ExpectError("Addressables LoadAssetAsync: [Refused the bundle [hub]");
  // A refused bundle must end the load, not leave it waiting; the caller sees a finished operation
  // with an empty result.
  EXPECT_TRUE(loaded->IsDone());
  EXPECT_FALSE(loaded->GetResult()) << "the feature has no template, so it opens the screen that it ships";
}

TEST_F(FeatureScreensTest, ASecondLaunchUsesTheCacheWithoutDownloading) {
  _cloud.OfferContent(BakedBundles(), kFeatureData);
  ComeOnline(4);
  EXPECT_TRUE(
      FileManager::instance->TryLoadTextFile(Utils::GetKeyForEnvironment(AddressablesKeys::GLOBAL_DATA_FILE_NAME)));

  Relaunch();
  EXPECT_NE(AddressablesManager::Instance->LatestData, AddressablesManager::Instance->DefaultData)
      << "the cached reply is the data";
  ComeOnline(5);
  const std::vector<std::string> requests = _cloud.GetContentRequests();
  // Past the first four, a lone hash shows that neither the catalogue nor a bundle was fetched
  // again.
  EXPECT_THAT(std::vector(requests.begin() + 4, requests.end()), ElementsAre("catalogue.hash"));
  const Json sent = LastPayloadOf("getAddressablesV2");
  EXPECT_EQ(sent.at("last_modified"), "1") << "the cached data's version goes back to the server";
}

TEST_F(FeatureScreensTest, ALocationThatComesOnlyWithALaterReplyStillBringsTheBundles) {
  ComeOnline(0);
  ASSERT_TRUE(AddressablesManager::Instance->IsInitialized()) << "a reply without a location counts as the answer";
  // Gives a wrongly started download a second in which to show up in the log.
  Advance(1s);
  EXPECT_FALSE(WasLogged("GetDownloadSizeAsync")) << "without a location there is nothing to fetch";

  _cloud.OfferContent(BakedBundles(), kFeatureData);
  Pause();
  Resume();
  // The earlier reply must not count as final: the resume asks again, and this time the location
  // leads to the full sequence.
  WaitUntil([&] { return _cloud.GetContentRequests().size() >= 4; });
  WaitForNetwork();
  EXPECT_THAT(_cloud.GetContentRequests(),
              ElementsAre("catalogue.hash", "catalogue.json", "hub-art.bundle", "hub.bundle"));
}

TEST_F(FeatureScreensTest, AnAddressThatIsNotHttpsIsRefused) {
  _cloud.OfferContent(BakedBundles(),
                      R"({ "url": "http://cdn.example.org/af", "ActionBar": { "label": "ActionBar" } })");
  WaitUntil([] { return User::CanUseCloud(); });
  User::OnCloudSyncedWithClientChanges();
  WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
  ExpectError("Addressables InitializeAsync: [Refused the address [http://cdn.example.org/af]");
  Advance(1s);
  EXPECT_THAT(_cloud.GetContentRequests(), IsEmpty());
  // The refusal leaves no catalogue, so the later question for the download size fails too; both
  // errors belong to the one cause.
  ExpectError("Addressables GetDownloadSizeAsync: [There is no remote catalogue]");
}

TEST_F(FeatureScreensTest, TheServersFallbackCommandUsesTheShippedDataAndDownloadsNothing) {
  _cloud.OfferContent(BakedBundles(), R"({ "url": "USE_FALLBACKS", "last_modified": "7" })");
  ComeOnline(0);
  const Ref<AddressablesManager>& manager = AddressablesManager::Instance;
  EXPECT_TRUE(manager->UseFallbacks);
  EXPECT_TRUE(manager->IsInitialized());
  EXPECT_EQ(manager->LatestData, manager->DefaultData);
  // The reply's "7" is not stored. Otherwise the next request would tell the server that the
  // device has data it never kept.
  EXPECT_EQ(StoredSettings::GetString(Utils::GetKeyForEnvironment(AddressablesKeys::LAST_MODIFIED_SETTING_KEY)), "0");
  EXPECT_THAT(_cloud.GetContentRequests(), IsEmpty());
}

TEST_F(FeatureScreensTest, SharedTextsKeepTheGroupReadLastAndSkipBlankEntries) {
  const Json data = Json::parse(R"({
    "localization_texts": { "en": { "Play": "Play", "Blank": " " }, "de": { "Play": "Spielen" }, "xx": 5 },
    "localization_audios": { "Hello": "https://cdn.example.org/hello.ogg" } })");
  // The second argument chooses what is read: false takes texts and audios, true the texts alone.
  const AddressablesCloudData shared(data, false);
  std::string language;
  // Both groups have Play, and de stands after en in the text. The groups have to be read in that
  // order: sorted by key, de would come first and en's "Play" would win.
  EXPECT_EQ(shared.GetLocalizedText("Play", language), "Spielen");
  EXPECT_EQ(language, "de");
  EXPECT_EQ(shared.GetLocalizedAudioUrl("Hello"), "https://cdn.example.org/hello.ogg");
  ExpectError("Value is null or white space! key[Blank]");
  // A group that is not an object costs an error and is passed over; the groups beside it still
  // count.
  ExpectError("topPair.Value is not a dictionary! key[localization_texts] subKey[xx]");
  EXPECT_EQ(shared.GetLocalizedText("Blank", language), "");
  // A miss clears the language too, so the "de" of the earlier lookup does not linger.
  EXPECT_EQ(language, "");
  ExpectError("No value found for key[Blank]");

  const AddressablesCloudData textsOnly(data, true);
  EXPECT_EQ(textsOnly.GetLocalizedAudioUrl("Hello"), "");
  TakeErrors();
}

using FeatureScreensTextTest = testing_support::AppTest;

TEST_F(FeatureScreensTextTest, ServerTextsAreFittedToTheirLanguage) {
  const Ref<Text> label = Spawn(R"({ "rect": [800, 200], "text": { "fontSize": 32 } })").GetComponent<Text>();
  const std::string hebrew = utf8::Encode(U"\u05D0\u05D1 \u05D2");
  for (const char* code : {"he", "heb", "ar"}) {
    // A fresh copy for each code, as the call changes the text in place.
    std::string text = hebrew;
    EXPECT_TRUE(LocalizationUtils::TryFitTextToLanguageCode(text, code, *label)) << code;
    // The order of the code points is turned round as a whole, the space included. The code
    // decides, not the letters: "ar" turns the Hebrew text as well.
    EXPECT_EQ(text, utf8::Encode(U"\u05D2 \u05D1\u05D0")) << code;
  }
  std::string blank = " ";
  EXPECT_FALSE(LocalizationUtils::TryFitTextToLanguageCode(blank, "he", *label));

  // Arabic is put in display order here and joined where it is drawn: seen then meem, against the final form of meem
  // and the initial form of seen.
  const auto glyphsOf = [&](const std::string& text) {
    std::vector<uint32_t> indices;
    const TextLayout layout(text, label->GetStyle(), {0, 0, 800, 200});
    for (const PlacedGlyph& glyph : layout.GetGlyphs()) indices.push_back(glyph.index);
    return indices;
  };
  std::string arabic = utf8::Encode(U"\u0633\u0645");
  EXPECT_TRUE(LocalizationUtils::TryFitTextToLanguageCode(arabic, "arb", *label));
  EXPECT_EQ(arabic, utf8::Encode(U"\u0645\u0633"));
  EXPECT_EQ(glyphsOf(arabic), glyphsOf(utf8::Encode(U"\uFEE2\uFEB3")));

  std::string thai = "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35";
  // False means that the text is unchanged, not that nothing happened: the label has the Thai font
  // afterwards.
  EXPECT_FALSE(LocalizationUtils::TryFitTextToLanguageCode(thai, "th", *label));
  EXPECT_EQ(thai, "\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35");
  EXPECT_EQ(label->GetStyle().font, Resources::Load<Font>(LocalizationUtils::THAI_FONT));

  std::string english = "Play";
  EXPECT_FALSE(LocalizationUtils::TryFitTextToLanguageCode(english, "en", *label));
  EXPECT_EQ(english, "Play");
}

}  // namespace
}  // namespace mivo
