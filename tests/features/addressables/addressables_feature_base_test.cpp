/*
 * Checks how an addressables feature chooses, opens and closes its screen, using a small concrete
 * feature and a simulated cloud. Offline the feature falls back to the screen shipped with the
 * app; with content on offer it goes through ComeOnline and opens the remote one. Open starts the
 * request and waits for a view, whichever of the two it is, and IsAddressable tells them apart.
 * The fixture records opening and closing, and other tests cover orientation, audio clips and the
 * feature's button.
 */
#include "features/addressables/addressables_feature_base.h"

#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_test.h"
#include "cloud/client/user.h"
#include "engine/scene/content.h"
#include "features/addressables/addressables_button.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_view_base.h"
#include "features/addressables/addressables_manager.h"
#include "framework/screens/screen_orientation_manager.h"
#include "framework/storage/file_manager.h"
#include "framework/storage/remote_assets_manager.h"
#include "framework/utils/stored_data.h"
#include "support/app_test.h"

namespace mivo {

/// The hub as a concrete feature is, with the screens that the app ships for it.
class FeatureBaseTestFeature : public AddressablesFeatureBase {
  ENGINE_TYPE(FeatureBaseTestFeature);

 public:
  // This key has to match the one under which the test's cloud offers the feature's data.
  std::string GetFeatureCloudResponseKey() const override { return "ActionBar"; }
  // Stands first in the feature's analytics entries, followed by its label.
  std::string GetFeatureKey() const override { return "AF_ActionBar"; }
  AddressablesFeatureType GetFeatureType() const override { return AddressablesFeatureType::ActionBar; }
  std::string GetFallbackResourcesPath() const override {
    // Chosen by the orientation at the time of the call; the game is landscape, so the tests
    // normally get the path with the suffix.
    return Utils::IsPortrait() ? fallbackPath : fallbackPath + "_Landscape";
  }
  bool AllowNonGameScreenOrientation() const override { return allowOtherOrientation; }

  using AddressablesFeatureBase::SetData;
  using AddressablesFeatureBase::TryInstantiateViewImplement;

  // Kept without the suffix for landscape, which the getter adds.
  std::string fallbackPath = "MivoCore/AF/ActionBar/Fallback_HubCanvas";
  // A test sets this to let the feature open a screen that turns the display.
  bool allowOtherOrientation = false;
};

REGISTER_COMPONENT(FeatureBaseTestFeature, AddressablesFeatureBase);

namespace {

class FeatureBaseTest : public AnalyticsTest {
 protected:
  /// Only the feature of the test registers.
  FeatureBaseTest() {
    // Added in the constructor so that the empty map is in place before OnLaunched creates the
    // feature. Feature takes the first entry of the manager's list and relies on no other being
    // there.
    AddFile("data/MivoCore/AF/AddressablesFeaturesMap.json", R"({"type": "AddressablesFeaturesMap", "features": []})");
  }

  void OnLaunched() override {
    SceneObject::Create("HubManager").AddComponent<FeatureBaseTestFeature>();
    AnalyticsTest::OnLaunched();
    // These two events are static, so they are heard without a view at hand; the screens do not
    // exist yet at this point.
    AddressablesFeatureViewBase::OnOpenAction.Add(TheRun(),
                                                  [this](AddressablesFeatureType type) { opened.push_back(type); });
    AddressablesFeatureViewBase::OnCloseAction.Add(TheRun(),
                                                   [this](AddressablesFeatureType type) { closed.push_back(type); });
  }

  static FeatureBaseTestFeature& Feature() {
    // The cast is unchecked and holds as long as the test's own feature is the first one
    // registered.
    return static_cast<FeatureBaseTestFeature&>(*AddressablesManager::Features.front());
  }

  /// Lets the cloud client send what needs the device's state, and waits for the downloads.
  void ComeOnline() {
    // The steps build on one another: the sync is announced once the user can reach the cloud, the
    // requests for content follow from it, and the manager is waited for after that.
    WaitUntil([] { return User::CanUseCloud(); });
    User::OnCloudSyncedWithClientChanges();
    WaitUntil([&] { return _cloud.GetContentRequests().size() >= 4; });
    WaitUntil([] { return AddressablesManager::Instance->IsReady(); });
    WaitForNetwork();
  }

  /// Opens the feature's screen and waits for it.
  Ref<AddressablesFeatureViewBase> Open() {
    Feature().TryInstantiateView();
    // The view is created some frames after the request. Waiting for the preparation to end as
    // well keeps a test from looking at a half finished opening.
    WaitUntil([] { return static_cast<bool>(Feature().CurrentView()) && !Feature().IsPreparing(); });
    return Feature().CurrentView();
  }

  std::vector<AddressablesFeatureType> opened;
  std::vector<AddressablesFeatureType> closed;
};

// The bundles are read from beside the test program, so they must have been built there
// beforehand.
std::string BakedBundles() { return Content::BesideProgram("remote-content/bundles").string(); }

TEST_F(FeatureBaseTest, OfflineTheShippedScreenOpensFromTheShippedData) {
  EXPECT_EQ(Feature().AddressablesLabel(), "ActionBar") << "from its default data";
  // Held on to so that the comparison after opening is with the very data from before.
  const Shared<AddressablesCloudData> latest = AddressablesManager::Instance->LatestData;

  const Ref<AddressablesFeatureViewBase> view = Open();
  ASSERT_TRUE(view);
  EXPECT_TRUE(WasLogged("AddressablesFeature: Fallback. (No URL)"));
  EXPECT_FALSE(view->IsAddressable());
  EXPECT_EQ(view->GetObject().GetName(), "Fallback_HubCanvas_Landscape") << "the game is landscape";
  EXPECT_THAT(opened, ::testing::ElementsAre(AddressablesFeatureType::ActionBar));
  EXPECT_EQ(*AddressablesFeatureBase::CurrentData, AddressablesManager::Instance->DefaultData);
  EXPECT_EQ(AddressablesManager::Instance->LatestData, latest) << "a shipped screen changes only the current data";

  view->GetObject().Destroy();
  // The closing is reported by the time a frame has passed after the view is destroyed.
  Step();
  EXPECT_THAT(closed, ::testing::ElementsAre(AddressablesFeatureType::ActionBar));
  EXPECT_THAT(
      Interactions(),
      ::testing::ElementsAre(
          R"(["AF_ActionBar","ActionBar","0","Failed_to_instantiate_from_addressables","No_Url"])",
          R"(["Screen_Enabled","Hub"])",
          R"(["AF_ActionBar","ActionBar","Fallback_HubCanvas_Landscape","Addressables_Instantiated","Fallback"])",
          R"(["AF_ActionBar","ActionBar","Fallback_HubCanvas_Landscape","Close"])"));
}

TEST_F(FeatureBaseTest, TheRemoteScreenOpensFromTheServersTemplateAndFallsBackWithoutIt) {
  // The content has to be on offer before going online, since that is when it is asked for.
  _cloud.OfferContent(BakedBundles(), R"({ "ActionBar": { "label": "ActionBar" } })");
  ComeOnline();
  const Ref<AddressablesFeatureViewBase> remote = Open();
  ASSERT_TRUE(remote);
  EXPECT_TRUE(WasLogged("AddressablesFeature: Loaded."));
  EXPECT_TRUE(remote->IsAddressable());
  EXPECT_EQ(remote->AnalyticsID(), "HubCanvas");
  EXPECT_EQ(*AddressablesFeatureBase::CurrentData, AddressablesManager::Instance->LatestData);
  remote->GetObject().Destroy();
  Step();
  EXPECT_FALSE(Feature().ActiveHandle().IsValid()) << "the template goes with its screen";

  // A label that the catalogue does not know.
  Feature().SetData(Json::parse(R"({ "label": "Nowhere", "async_operations_timeout": 0.5 })"));
  // The load cannot succeed, and the timeout of half a second set above keeps the wait for the
  // shipped screen short.
  const Ref<AddressablesFeatureViewBase> fallback = Open();
  ASSERT_TRUE(fallback);
  // The errors logged by the failed load are expected here and are taken without checking their
  // text.
  TakeErrors();
  EXPECT_FALSE(fallback->IsAddressable());
  EXPECT_FALSE(Feature().ActiveHandle().IsValid()) << "the failed load is let go when the shipped screen is up";
}

TEST_F(FeatureBaseTest, AScreenMustMeetTheOrientationRule) {
  // A view whose data names no orientation has the type None, which is turned down even before the
  // game's own orientation comes into it.
  AddTemplate("Test/NoOrientation", R"({ "components": { "AddressablesFeatureViewBase": {} } })");
  AddTemplate("Test/PortraitOnly",
              R"({ "components": { "AddressablesFeatureViewBase": { "_orientationType": "Portrait" } } })");
  FeatureBaseTestFeature& feature = Feature();
  EXPECT_FALSE(feature.TryInstantiateViewImplement(Templates::Load<AddressablesFeatureViewBase>("Test/NoOrientation"),
                                                   false, {}));
  ExpectError("No case found for OrientationType[None]");
  EXPECT_FALSE(feature.TryInstantiateViewImplement(Templates::Load<AddressablesFeatureViewBase>("Test/PortraitOnly"),
                                                   false, {}));
  ExpectError("Must use game's orientation!");

  feature.allowOtherOrientation = true;
  // The same template that was refused is accepted now. True means that the opening has begun, not
  // that there is a view.
  EXPECT_TRUE(feature.TryInstantiateViewImplement(Templates::Load<AddressablesFeatureViewBase>("Test/PortraitOnly"),
                                                  false, {}));
  EXPECT_FALSE(feature.CurrentView()) << "the screen comes once the display has turned";
  WaitUntil([&] { return static_cast<bool>(feature.CurrentView()); });
  EXPECT_TRUE(Utils::IsPortrait());
  feature.CurrentView()->GetObject().Destroy();
  // Closing the screen turns the display back to the game's landscape.
  WaitUntil([] { return Utils::IsLandscape(); });
}

TEST_F(FeatureBaseTest, RemoteAudioMustBeDownloadedUnlessItIsLocal) {
  // Hello has an address and so needs a download, while Bye is marked as local and needs none.
  const Json shared = Json::parse(R"({ "localization_texts": {}, "localization_audios": {
    "Hello": "http://127.0.0.1:1/hello.wav", "Bye": "USE_LOCAL" } })");
  AddressablesManager::Instance->LatestData = MakeShared<AddressablesCloudData>(shared, false);
  FeatureBaseTestFeature& feature = Feature();
  // The 7 is not a text and so names no clip; it must not count as one that is lacking.
  feature.SetData(Json::parse(R"({ "audio_keys": ["Bye", 7] })"));
  EXPECT_TRUE(feature.HasAllRequiredAudioClips());
  feature.SetData(Json::parse(R"({ "audio_keys": ["Bye", "Hello"] })"));
  EXPECT_FALSE(feature.HasAllRequiredAudioClips());
  // The clip is stored under the name that the manager derives from its address, as that is where
  // the check looks. Four letters will do for the content, so the check does not depend on a
  // playable sound.
  FileManager::instance->SaveAudioClip(
      RemoteAssetsManager::Instance->GetAudioClipNameForUrl("http://127.0.0.1:1/hello.wav"), "RIFF");
  EXPECT_TRUE(feature.HasAllRequiredAudioClips());

  // A shipped screen leaves the addresses of the latest data in place.
  feature.EnsureAudioClips();
  Open();
  EXPECT_EQ(AddressablesManager::Instance->LatestData->GetLocalizedAudioUrl("Hello"), "http://127.0.0.1:1/hello.wav");
  // Run again with the shipped screen open: had the address been lost in between, the stored clip
  // would no longer be needed by anything.
  feature.EnsureAudioClips();
  Step();
  EXPECT_TRUE(feature.HasAllRequiredAudioClips()) << "the clip stays required, so it is not deleted";
}

// Runs on the plain app fixture, as the button works without the feature or the cloud.
class FeatureBaseButtonTest : public testing_support::AppTest {};

TEST_F(FeatureBaseButtonTest, TellsOfItsPressAndItsClick) {
  Spawn(
      R"({ "canvas": { "sortingOrder": 1000 }, "children": [{ "name": "FeatureButton", "rect": [300, 300], "image": "#f6c25b",
             "components": { "AddressablesButton": { "_id": "Play" } } }] })");
  Step();
  const Ref<AddressablesButton> button = Find<AddressablesButton>("FeatureButton");
  std::vector<std::string> heard;
  // Down and up belong to this one button, but the click event is static and shared by the class,
  // so it hands over the button that was clicked, whose ID is then read.
  button->OnButtonDownAction.Add(TheRun(), [&](Ref<AddressablesButton>) { heard.push_back("down"); });
  button->OnButtonUpAction.Add(TheRun(), [&](Ref<AddressablesButton>) { heard.push_back("up"); });
  AddressablesButton::OnButtonClickAction.Add(
      TheRun(), [&](Ref<AddressablesButton> clicked) { heard.push_back("click " + clicked->ID()); });
  Tap("FeatureButton");
  // The click comes last, after the release has been reported.
  EXPECT_THAT(heard, ::testing::ElementsAre("down", "up", "click Play"));
}

}  // namespace
}  // namespace mivo
