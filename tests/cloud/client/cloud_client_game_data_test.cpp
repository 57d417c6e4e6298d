/*
 * Tests how a saved game travels to the cloud and back, and how unfinished transfers are
 * remembered. The fixture plays the game's part with two callbacks, one that hands out the save
 * and one that collects what is restored. A test registers them, waits until the cloud can be used
 * and then starts a transfer directly, by a login event or by a resume. Marks in the stored
 * settings keep an upload or download pending until it succeeds, and one transfer runs at a time.
 */
#include "cloud/client/mivo_cloud_game_data_manager.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/storage/stored_settings.h"
#include "framework/app/settings_manager.h"
#include "framework/storage/keychain_manager.h"
#include "framework/utils/encodings.h"

namespace mivo {
namespace {

using Reply = testing_support::LoopbackServer::Reply;
using Call = testing_support::CloudStandIn::Call;
using Manager = MivoCloudGameDataManager;

/// A game that keeps its saved game in the cloud; this one does not, so the fixture adds the sync as the cloud
/// manager would.
class CloudClientGameDataTest : public CloudTest {
 protected:
  void OnLaunched() override {
    CloudTest::OnLaunched();
    MivoCloudManager& cloud = *MivoCloudManager::Instance;
    // The component belongs to the object of the current run, so a relaunched game needs it added
    // again.
    cloud.GameDataManager = cloud.GetObject().AddComponent<Manager>();
  }

  void TakePart() {
    // The save is read when the manager asks for it, not when the callbacks are registered. After
    // a relaunch the tests register them again.
    Manager::Init([this] { return _save; }, [this](const std::string& json) { _restored.push_back(json); });
  }
  static Manager& Sync() { return *MivoCloudManager::Instance->GameDataManager; }
  void WaitForCloud() {
    WaitUntil([] { return User::CanUseCloud(); });
  }
  void ResumeAndSync() {
    Pause();
    Resume();
    // The sync waits for the registration loop that the resume restarts.
    WaitUntil([] { return !*User::IsInitInProgress; });
    // Gives the sync two frames to begin; without them the next wait could end before a transfer
    // has started.
    Step(2);
    WaitUntil([] { return !Sync().IsCloudActionInProgress(); });
  }
  int CountOf(std::string_view op) const { return static_cast<int>(std::ranges::count(_cloud.GetOps(), op)); }

  std::string _save = R"({"coins":3,"hat":"straw"})";
  std::vector<std::string> _restored;
};

TEST_F(CloudClientGameDataTest, ASaveSyncedUpComesBackDownOnASecondDevice) {
  TakePart();
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  WaitForCloud();
  std::optional<bool> sent;
  Sync().SendGameData({TheRun(), [&](bool isOk) { sent = isOk; }});
  EXPECT_TRUE(StoredSettings::Has(Manager::SHOULD_SEND_GAME_DATA_KEY)) << "pending until it has gone";
  WaitUntil([&] { return sent.has_value(); });
  EXPECT_TRUE(*sent);
  EXPECT_FALSE(StoredSettings::Has(Manager::SHOULD_SEND_GAME_DATA_KEY));
  const std::vector<Call> calls = _cloud.GetCalls();
  const auto upload = std::ranges::find(calls, "set_game_data", &Call::op);
  ASSERT_NE(upload, calls.end());
  const Json payload = Json::parse(upload->payload);
  EXPECT_EQ(payload.at("game_data"), Utils::ConvertStringToBase64String(_save));
  EXPECT_EQ(payload.at("game_data_version"), SettingsManager::ExtraSettings().gameDataVersion);
  const std::string firstDevice = User::GetDeviceToken();

  // Another device, where the same parent logs in: its first sync brings the save down.
  for (const std::string_view key : {User::DEVICE_TOKEN_KEY, User::JWT_PASSPHRASE_KEY, User::MIVO_CLOUD_ID_KEY}) {
    // Without these keys the next start has no device identity and registers anew. The token
    // comparison further down proves that it did.
    KeychainManager::DeleteKey(key);
  }
  // Clears the sync marks as well, so that this device looks as if it had never checked the cloud
  // for a save.
  StoredSettings::DeleteAll();
  Relaunch();
  TakePart();
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  WaitForCloud();
  EXPECT_NE(User::GetDeviceToken(), firstDevice);
  ResumeAndSync();
  EXPECT_EQ(_restored, std::vector<std::string>{_save});
  EXPECT_EQ(StoredSettings::GetInt(Manager::DID_CHECK_FOR_GAME_DATA_KEY), 1);

  // Checked once: the next resume has nothing to do.
  ResumeAndSync();
  EXPECT_EQ(CountOf("get_game_data"), 1);
}

TEST_F(CloudClientGameDataTest, OnlyDataOrNoDataEndsAPendingDownload) {
  TakePart();
  WaitForCloud();
  ResumeAndSync();
  EXPECT_EQ(CountOf("get_game_data"), 1);
  EXPECT_TRUE(_restored.empty()) << "NO_DATA leaves the game's data alone";
  EXPECT_EQ(StoredSettings::GetInt(Manager::DID_CHECK_FOR_GAME_DATA_KEY), 1);

  // An Ok reply that lost its data is no sync.
  for (const std::string gameData : {R"(, "game_data": "not base 64!")", ""}) {
    // The fragment is captured by value because the handler outlives the loop's variable. The
    // first one brings its own comma and text that is no base64; the empty one leaves a valid
    // reply without the key.
    _cloud.Handle("get_game_data", [gameData](const Call&) {
      return Reply{.body = R"({"result": "1", "status": "200", "message": "OK")" + gameData + "}"};
    });
    // The check is already marked as done, so without this mark the resume would not download
    // again.
    StoredSettings::SetInt(Manager::SHOULD_GET_GAME_DATA_KEY, 1);
    ResumeAndSync();
    EXPECT_TRUE(StoredSettings::Has(Manager::SHOULD_GET_GAME_DATA_KEY)) << gameData;
  }
  EXPECT_TRUE(_restored.empty());
  // One download from the first sync and one for each of the two bad replies.
  EXPECT_EQ(CountOf("get_game_data"), 3);
  ExpectError("Failed to get game_data (Key doesn't exist)");
  TakeErrors();
}

TEST_F(CloudClientGameDataTest, WithoutTheGamesCallbacksNothingIsSentEvenAfterALogin) {
  WaitForCloud();
  User::ForceSyncEvent(User::SyncType::Login);
  EXPECT_EQ(ExpectError("MivoCore.MivoCloud.MivoCloudGameDataManager Is Not Initialized!"), 1);
  ResumeAndSync();
  Sync().SendGameData({});
  // Leaves time for an unwanted request to show up before the calls are counted.
  Advance(1s);
  EXPECT_EQ(CountOf("get_game_data") + CountOf("set_game_data"), 0);
}

TEST_F(CloudClientGameDataTest, WhileADownloadRunsALoginIsRefusedAndAnUploadGivesUpAfterTenSeconds) {
  TakePart();
  WaitForCloud();
  // Shared with the handler, which may still be running when the test body ends, and atomic
  // because the handler polls it while the test clears it.
  auto isHeld = std::make_shared<std::atomic<bool>>(true);
  _cloud.Handle("get_game_data", [isHeld](const Call&) {
    while (*isHeld) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return Reply{.body = R"({"result": "1", "status": "200", "message": "OK", "game_data": "NO_DATA"})"};
  });
  std::optional<bool> downloaded;
  Sync().GetGameData({TheRun(), [&](bool isOk) { downloaded = isOk; }});
  User::ForceSyncEvent(User::SyncType::Login);
  EXPECT_EQ(ExpectError("GetGameData: IsCloudActionInProgress() is true!"), 1);
  // The download stays marked as pending while its reply is held back, and the refused login does
  // not remove the mark.
  EXPECT_EQ(StoredSettings::GetInt(Manager::SHOULD_GET_GAME_DATA_KEY), 1);

  std::optional<bool> uploaded;
  Sync().SendGameData({TheRun(), [&](bool isOk) { uploaded = isOk; }});
  // 9.5 seconds lie short of the limit and 10.5 seconds beyond it, so the two steps enclose the
  // moment at which the upload gives up.
  Advance(9.5s);
  EXPECT_FALSE(uploaded.has_value());
  Advance(1s);
  EXPECT_EQ(uploaded, false);
  EXPECT_EQ(ExpectError("IsCloudActionInProgress() is true for more 10 seconds!"), 1);
  // Giving up ends the attempt but not the need: the save still counts as unsent.
  EXPECT_TRUE(StoredSettings::Has(Manager::SHOULD_SEND_GAME_DATA_KEY));

  *isHeld = false;
  WaitUntil([&] { return downloaded.has_value(); });
  // NO_DATA is a valid answer, so the download succeeds and its mark goes, although nothing is
  // restored.
  EXPECT_TRUE(*downloaded);
  EXPECT_FALSE(StoredSettings::Has(Manager::SHOULD_GET_GAME_DATA_KEY));
  EXPECT_EQ(CountOf("set_game_data"), 0);
}

}  // namespace
}  // namespace mivo
