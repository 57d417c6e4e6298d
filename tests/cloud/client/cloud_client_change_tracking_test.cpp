/*
 * Checks what the game tells the cloud about its device and build on a start and on a resume. A
 * clientState call goes out each time, while deviceModified and registerDownload follow only when
 * something differs from what was last reported. That memory is a build number in the stored
 * settings and a device hash in the keychain. The tests change the device or the stored number,
 * resume, and compare the operations that were added.
 */
#include "cloud/client/change_tracking/mivo_cloud_change_tracking_manager.h"

#include <nlohmann/json.hpp>

#include "cloud/client/change_tracking/device_info.h"
#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;

class CloudClientChangeTrackingTest : public CloudTest {
 protected:
  void ResumeAndReport() {
    Pause();
    Resume();
    WaitForReport();
  }
  /// Until this run's report has gone through.
  void WaitForReport() {
    // The order of the two waits matters: asked too early, IsInProgress could be false merely
    // because the report has not begun.
    WaitUntil([] { return *User::IsReadyForUserSpecificData && !*User::IsInitInProgress; });
    WaitUntil([] { return !MivoCloudManager::Instance->ChangeTrackingManager->IsInProgress(); });
  }
  /// Those of the registration and of the reports, without the features' own requests.
  std::vector<std::string> OpsSince(size_t first) const {
    std::vector<std::string> ops = _cloud.GetOps();
    std::erase_if(ops, [](const std::string& op) {
      return op != "registerDevice" && op != "clientState" && op != "deviceModified" && op != "registerDownload";
    });
    // The index counts filtered operations, so it has to come from CountOps or an earlier filtered
    // list, not from the raw calls. One past the end is cut to the size and gives an empty list.
    return {ops.begin() + static_cast<ptrdiff_t>(std::min(first, ops.size())), ops.end()};
  }
  size_t CountOps() const { return OpsSince(0).size(); }
  Json LastPayloadOf(std::string_view op) const {
    const std::vector<Call> calls = _cloud.GetCalls();
    const auto found = std::ranges::find(calls.rbegin(), calls.rend(), op, &Call::op);
    // An operation that was never sent gives a null value, on which at() throws, so a missing call
    // cannot pass unnoticed.
    return found == calls.rend() ? Json() : Json::parse(found->payload);
  }
  static int BuildNumber() { return SettingsManager::MainSettings().bundleVersionCode; }
};

TEST_F(CloudClientChangeTrackingTest, AFreshStartReportsTheInstallOnceAndThenOpensTheGate) {
  EXPECT_FALSE(*User::IsReadyForUserSpecificData);
  WaitForReport();
  EXPECT_THAT(OpsSince(0), ElementsAre("registerDevice", "clientState", "registerDownload"));
  // The filter leaves this operation out, so it is counted in the raw list; its arrival shows that
  // the gate has opened for the features.
  WaitUntil([&] { return std::ranges::count(_cloud.GetOps(), "tavro-land/remote-config") == 1; });
  EXPECT_EQ(LastPayloadOf("registerDownload").at("downloadType"), 1);
  EXPECT_EQ(StoredSettings::GetInt(MivoCloudChangeTrackingManager::GetBuildNumberKey()), BuildNumber());
  EXPECT_EQ(KeychainManager::GetString(MivoCloudChangeTrackingManager::KEYCHAIN_KEY),
            DeviceInfo::CreateSynced().CreateHash())
      << "the registration told the service of the device as it is";

  // The same build on the same device again reports nothing.
  ResumeAndReport();
  Relaunch();
  WaitForReport();
  // The first three operations were checked above. The resume and the relaunch add one clientState
  // each, with no second registration or download report.
  EXPECT_THAT(OpsSince(3), ElementsAre("clientState", "clientState"));
}

TEST_F(CloudClientChangeTrackingTest, ALanguageChangedWhilePlayingIsReportedOnTheNextResumeOnly) {
  WaitForReport();
  Device::Current().EditFacts().locale = Locale{"he", "IL"};
  const size_t before = CountOps();
  ResumeAndReport();
  EXPECT_THAT(OpsSince(before), ElementsAre("clientState", "deviceModified"));
  const Json info = LastPayloadOf("deviceModified").at("deviceInfo");
  std::vector<std::string> keys;
  for (const auto& [key, value] : info.items()) keys.push_back(key);
  // Matches the whole list in order, so an added, missing or moved key fails here.
  EXPECT_THAT(keys, ElementsAre("system", "deviceName", "language", "country", "timezone", "identifierForVendor"));
  EXPECT_EQ(info.at("language"), "he");
  EXPECT_EQ(info.at("country"), "IL");
  EXPECT_EQ(info.at("deviceName"), Device::Current().GetFacts().name);

  ResumeAndReport();
  // Skips the two operations of the first resume; the language has been reported by then and no
  // longer counts as a change.
  EXPECT_THAT(OpsSince(before + 2), ElementsAre("clientState"));
}

TEST_F(CloudClientChangeTrackingTest, ANewBuildIsAnUpdateAndAFailedReportIsSentAgainOnTheNextResume) {
  WaitForReport();
  // The stored number is now above the build's own, for instance 8 against 7. The update is
  // reported all the same, so it is the difference that counts and not the growth.
  StoredSettings::SetInt(MivoCloudChangeTrackingManager::GetBuildNumberKey(), BuildNumber() + 1);
  _cloud.Handle("registerDownload", [](const Call&) { return Reply{.status = 500}; });
  ResumeAndReport();
  ExpectError("op[registerDownload]");
  ExpectError("error[HTTP status 500]");
  ExpectError("responseText is null or empry!");
  EXPECT_EQ(LastPayloadOf("registerDownload").at("downloadType"), 2);
  // A failed report leaves the stored number alone, and this lasting difference is what makes the
  // next resume send it again.
  EXPECT_EQ(StoredSettings::GetInt(MivoCloudChangeTrackingManager::GetBuildNumberKey()), BuildNumber() + 1);

  _cloud.Handle("registerDownload",
                [](const Call&) { return Reply{.body = R"({"result": "1", "status": "200", "message": "OK"})"}; });
  const size_t before = CountOps();
  ResumeAndReport();
  EXPECT_THAT(OpsSince(before), ElementsAre("clientState", "registerDownload"));
  EXPECT_EQ(StoredSettings::GetInt(MivoCloudChangeTrackingManager::GetBuildNumberKey()), BuildNumber());
}

}  // namespace
}  // namespace mivo
