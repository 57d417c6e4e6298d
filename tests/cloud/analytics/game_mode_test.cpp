#include "cloud/client/mivo_game_mode_manager.h"

#include "cloud/analytics/analytics_test.h"
#include "cloud/client/cloud_alt_data.h"
#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"

namespace mivo {
namespace {

class GameModeTest : public AnalyticsTest {
 protected:
  // Looked up on each call, so that no test holds on to a reference across a relaunch.
  static MivoGameModeManager& GameMode() { return *MivoGameModeManager::Instance; }
};

TEST_F(GameModeTest, ItStartsInReviewWithoutSendingAndKeepsWhatTheServiceSaysForTheNextStart) {
  EXPECT_TRUE(GameMode().IsGameInReview);
  EXPECT_FALSE(GameMode().ShouldSendAnalyticsEvents);
  EXPECT_TRUE(WasLogged("GameInfo: Local\nR: True\nA: False\n"));

  _cloud.SetGameMode(false, true);
  Register();
  EXPECT_FALSE(GameMode().IsGameInReview);
  EXPECT_TRUE(GameMode().ShouldSendAnalyticsEvents);
  EXPECT_TRUE(WasLogged("GameInfo: Remote\nR: False\nA: True\n"));

  // The next start keeps what was stored while the service does not answer.
  _cloud.Handle("gameConfig", [](const testing_support::CloudStandIn::Call&) {
    return testing_support::CloudStandIn::Refuse(500, "DOWN");
  });
  Relaunch();
  EXPECT_FALSE(GameMode().IsGameInReview);
  EXPECT_TRUE(GameMode().ShouldSendAnalyticsEvents);
  // No reply has counted in this run, so the two flags above can only have come from storage.
  EXPECT_FALSE(*MivoGameModeManager::IsReceivcedGameMode);
}

TEST_F(GameModeTest, AConfigurationThatIsNoJsonGivesTheDefaultAndTheFlagsStillApply) {
  _cloud.Handle("gameConfig", [this](const testing_support::CloudStandIn::Call& call) {
    // The flags travel as the strings "0" and "1" beside the configuration text, so a text that
    // fails to parse need not cost the flags.
    const Json verified{{"is_game_in_review", "0"}, {"should_send_analytics_events", "1"}, {"config", "not json"}};
    return _cloud.AcceptSigned(call, verified.dump());
  });
  Register();
  EXPECT_FALSE(GameMode().IsGameInReview);
  EXPECT_TRUE(GameMode().ShouldSendAnalyticsEvents);
  ExpectError("not json");
}

TEST_F(GameModeTest, AFailedReplyKeepsTheFlagsAndAResumeDuringARequestStartsNoOther) {
  Register();
  _cloud.SetDown(true);
  GameMode().OnGameResume();
  GameMode().OnGameResume();
  WaitForNetwork();
  Advance(0.2s);
  // One request belongs to the registration and one to the first resume; the second resume finds
  // that one still running and adds none.
  EXPECT_EQ(std::ranges::count(_cloud.GetOps(), "gameConfig"), 2);
  EXPECT_FALSE(GameMode().IsGameInReview);
  EXPECT_TRUE(GameMode().ShouldSendAnalyticsEvents);
  ExpectError("MivoGameModeResponse: op[gameConfig]");
  TakeErrors();
}

TEST_F(GameModeTest, AnAlternativeValueIsFoundInTheFirstPlaceThatStillHasIt) {
  const std::string name = CloudAltData::GetKey("probe");
  StoredSettings::SetString(name, "from-settings");
  EXPECT_EQ(CloudAltData::TryGetValue("probe"), "from-settings");

  CloudAltData::SetValue("probe", "everywhere");
  FileManager::instance->SaveTextFile(name, "private");
  // The private file now has a text of its own and the shared one is gone, so the result tells
  // which place answered.
  FileManager::instance->DeleteSharedTextFile(name);
  EXPECT_EQ(CloudAltData::TryGetValue("probe"), "private");

  const std::string aid = MivoCloudDuplicatedDeviceTracker::GetAID();
  Relaunch();
  EXPECT_EQ(MivoCloudDuplicatedDeviceTracker::GetAID(), aid);
  CloudAltData::DeleteKey("probe");
  EXPECT_EQ(CloudAltData::TryGetValue("probe"), std::nullopt);
}

}  // namespace
}  // namespace mivo
