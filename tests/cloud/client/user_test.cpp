#include "cloud/client/user.h"

#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "engine/net/http.h"
#include "framework/storage/keychain_manager.h"
#include "framework/windows/message.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using Call = testing_support::CloudStandIn::Call;

class UserTest : public CloudTest {
 protected:
  UserTest() { _cloud.SetInstalledGames({7, 9}); }

  void OnLaunched() override {
    // Before the start-up, whose loop may end while it runs.
    User::OnSyncAction.Add(TheRun(), [this](User::SyncType type) { _syncs.push_back(type); });
    CloudTest::OnLaunched();
  }

  /// Until the loop that runs has ended.
  void FinishInit() {
    WaitUntil([] { return !*User::IsInitInProgress; });
  }

  /// Until the requests that follow the loop have all been answered, so that none of them is sent or answered after
  /// the test has changed the keys. Those for user-specific data go once the service has heard of the device's
  /// changes, and each answer may start another a frame later, so the network must then stay quiet. They are then
  /// held back again, as before the first report, so that a resume sends them only after its loop.
  void SettleFollowUps() {
    WaitUntil([] { return *User::IsReadyForUserSpecificData; });
    int quietFrames = 0;
    WaitUntil([&] {
      quietFrames = Http::GetPendingCount() == 0 ? quietFrames + 1 : 0;
      return quietFrames >= kQuietFrames;
    });
    *User::IsReadyForUserSpecificData = false;
  }

  static Json PayloadOf(const Call& call) { return Json::parse(call.payload); }
  /// Those of the loop, without the reports and requests that follow it.
  std::vector<std::string> RegistrationOps() const {
    std::vector<std::string> ops = _cloud.GetOps();
    std::erase_if(ops, [](const std::string& op) { return op != "registerDevice" && op != "clientState"; });
    return ops;
  }

  static constexpr int kQuietFrames = 60;

  std::vector<User::SyncType> _syncs;
};

TEST_F(UserTest, AFreshStartRegistersWithTheDefaultPassphraseAndThenSignsWithItsOwn) {
  FinishInit();
  const std::vector<Call> calls = _cloud.GetCalls();
  ASSERT_EQ(RegistrationOps(), (std::vector<std::string>{"registerDevice", "clientState"}));
  EXPECT_TRUE(calls[0].isSignedByDefault);
  EXPECT_FALSE(calls[1].isSignedByDefault) << "signed with the passphrase that the registration gave";
  EXPECT_EQ(_cloud.GetRejectedCount(), 0);

  const Json registration = PayloadOf(calls[0]);
  EXPECT_FALSE(registration.contains("device_token"));
  EXPECT_EQ(registration.at("system"), "Linux");
  EXPECT_EQ(registration.at("isSimulator"), "0");
  EXPECT_EQ(registration.at("deviceName"), Device::Current().GetFacts().name);
  EXPECT_EQ(registration.at("mivocore_version"), 106);
  EXPECT_EQ(calls[0].apiKey, "") << "LocalHost has no gateway key";

  EXPECT_THAT(_syncs, ElementsAre(User::SyncType::GetClientState, User::SyncType::Init));
  EXPECT_TRUE(User::CanUseCloud());
  EXPECT_EQ(*User::InstalledGames, (std::set<int>{7, 9}));
  EXPECT_EQ(KeychainManager::GetString("mivo_cloud_id"), "client-" + User::GetDeviceToken());
  EXPECT_EQ(PayloadOf(calls[1]).at("device_token"), User::GetDeviceToken());

  // A resume only asks for the state, and a state without games keeps the ones known.
  _cloud.SetInstalledGames({});
  Pause();
  Resume();
  FinishInit();
  EXPECT_EQ(RegistrationOps().size(), 3u);
  EXPECT_EQ(RegistrationOps().back(), "clientState");
  EXPECT_EQ(*User::InstalledGames, (std::set<int>{7, 9}));

  // The registration outlives the run.
  Relaunch();
  FinishInit();
  EXPECT_EQ(RegistrationOps().back(), "clientState");
  EXPECT_EQ(_cloud.GetRejectedCount(), 0);
}

TEST_F(UserTest, WithTheServiceDownItTriesFiveTimesThenPlaysOnAndRegistersOnTheNextResume) {
  FinishInit();
  SettleFollowUps();
  KeychainManager::DeleteKey(User::DEVICE_TOKEN_KEY);
  KeychainManager::DeleteKey(User::JWT_PASSPHRASE_KEY);
  _cloud.SetDown(true);
  Pause();
  Resume();
  FinishInit();
  std::vector<std::string> ops = RegistrationOps();
  EXPECT_EQ(std::ranges::count(ops, "registerDevice"), 1 + 5);
  EXPECT_EQ(ExpectError("_initSafeCounter reached max value!"), 1);
  EXPECT_EQ(ExpectError("error[HTTP status 503]"), 5);
  EXPECT_EQ(ExpectError("responseText is null or empry!"), 5);
  EXPECT_EQ(ExpectError("RegisterDeviceResponse: op[registerDevice]"), 5);
  EXPECT_EQ(_syncs.back(), User::SyncType::Init);
  EXPECT_FALSE(User::CanUseCloud());

  // The game goes on, with nothing more sent until the next resume.
  Advance(3s);
  EXPECT_EQ(RegistrationOps().size(), ops.size());
  _cloud.SetDown(false);
  Pause();
  Resume();
  FinishInit();
  ops = RegistrationOps();
  EXPECT_THAT(std::vector(ops.end() - 2, ops.end()), ElementsAre("registerDevice", "clientState"));
  EXPECT_TRUE(User::CanUseCloud());
}

TEST_F(UserTest, AnUnknownDeviceIsResetAndRegistersAgainOnTheNextResume) {
  FinishInit();
  SettleFollowUps();
  const std::string first = User::GetDeviceToken();
  // The service forgets the device while the game is away. Forgotten before the pause, the device would sign the
  // pause's analytics with it too, and that second refusal may come before or after the loop's.
  Pause();
  KeychainManager::SetString(User::DEVICE_TOKEN_KEY, "forgotten-by-the-service");
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  Resume();
  FinishInit();
  ExpectError("ClientStateResponse: op[clientState]");
  ExpectError("error[HTTP status 403]");
  EXPECT_FALSE(User::HasAccessToken());
  EXPECT_FALSE(User::HasDeviceToken());
  EXPECT_FALSE(User::HasJwtPassPhrase());

  Pause();
  Resume();
  FinishInit();
  EXPECT_TRUE(User::CanUseCloud());
  EXPECT_NE(User::GetDeviceToken(), first);
  const std::vector<std::string> ops = RegistrationOps();
  EXPECT_THAT(std::vector(ops.end() - 2, ops.end()), ElementsAre("registerDevice", "clientState"));
}

TEST_F(UserTest, AUserActionWaitsForTheLoopAndGivesUpAfterThreeSeconds) {
  FinishInit();
  int done = 0;
  MivoCloudManager& cloud = *MivoCloudManager::Instance;
  cloud.TryPerformUserAction({TheRun(), [&] { ++done; }});
  EXPECT_EQ(done, 1);

  *User::IsInitInProgress = true;
  cloud.TryPerformUserAction({TheRun(), [&] { ++done; }});
  Advance(2.9s);
  EXPECT_TRUE(Scenes::FindAll<Message>().empty());
  Advance(0.5s);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Scenes::FindAll<Message>().size(), 1u) << "the busy message";
  *User::IsInitInProgress = false;
}

}  // namespace
}  // namespace mivo
