/*
 * Spawns condition handlers from JSON settings, as a template would, and asks each whether it is
 * met under a state the test sets up first. Make gives every handler its own object, and IsMet is
 * the short form for a single question. The state comes from outside the handlers: app and scene
 * managers, screen size, stored settings and the keychain. The last test covers settings that
 * cannot be judged, which give not met plus a logged error.
 */
#include "cloud/analytics/analytics_manager.h"
#include "cloud/client/mivo_game_mode_manager.h"
#include "cloud/client/user.h"
#include "engine/storage/stored_settings.h"
#include "features/kit/conditions/afc_app_conditions.h"
#include "features/kit/conditions/afc_stored_value_conditions.h"
#include "features/kit/kit_probe.h"
#include "framework/storage/keychain_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

class KitConditionsTest : public GameTest {
 protected:
  /// A condition made from its settings, as a template has it.
  Ref<AFCConditionHandlerBase> Make(std::string_view type, std::string_view settings = "") {
    // The count runs on across tests, so no two objects share a name and Find cannot return a
    // condition made earlier in the same test.
    static int count = 0;
    const std::string name = fmt::format("Condition{}", ++count);
    // The doubled braces are fmt escapes. Settings come without their outer braces, which are
    // added here, so the empty default becomes an empty JSON object.
    Spawn(fmt::format(R"({{"name": "{}", "components": {{"{}": {{{}}}}}}})", name, type, settings));
    return Find<AFCConditionHandlerBase>(name);
  }
  bool IsMet(std::string_view type, std::string_view settings = "") { return Make(type, settings)->IsConditionMet(); }
};

TEST_F(KitConditionsTest, TheFirstLaunchLastsOneRun) {
  EXPECT_TRUE(IsMet("AFCFirstAppLaunchConditionHandler"));
  Relaunch();
  EXPECT_FALSE(IsMet("AFCFirstAppLaunchConditionHandler"));
}

TEST_F(KitConditionsTest, TheAppAndThePlayer) {
  EXPECT_TRUE(IsMet("AFCGameInReviewConditionHandler")) << "until the service says otherwise";
  MivoGameModeManager::Instance->IsGameInReview = false;
  EXPECT_FALSE(IsMet("AFCGameInReviewConditionHandler"));

  EXPECT_FALSE(IsMet("AFCHasAccessTokenConditionHandler"));
  KeychainManager::SetString(User::ACCESS_TOKEN_KEY, "parent");
  EXPECT_TRUE(IsMet("AFCHasAccessTokenConditionHandler"));

  EXPECT_TRUE(IsMet("AFCPlatformConditionHandler", R"("_platformType": 2)"));
  EXPECT_FALSE(IsMet("AFCPlatformConditionHandler", R"("_platformType": 1)"));

  AnalyticsManager::Instance->CurrentSceneName = SceneName::Home;
  EXPECT_TRUE(IsMet("AFCSceneNameConditionHandler", R"("_sceneName": 0)"));
  EXPECT_FALSE(IsMet("AFCSceneNameConditionHandler", R"("_sceneName": 2)"));
}

TEST_F(KitConditionsTest, TheShapeOfTheScreen) {
  const Ref<AFCConditionHandlerBase> isLong = Make("AFCScreenTypeHandler", R"("_uScreenType": 1)");
  struct Row {
    Vector2Int screen;
    bool isLong;
  };
  // Orientation does not matter, but the ratio has limits on both sides: 1280 by 720 is about 1.78
  // and long, 1024 by 768 is 1.33 and too square, 1560 by 720 is 2.17 and too stretched.
  for (const Row& row :
       {Row{{1280, 720}, true}, Row{{720, 1280}, true}, Row{{1024, 768}, false}, Row{{1560, 720}, false}}) {
    // One handler serves all rows, so it has to read the screen at each question and not keep the
    // shape it was made under.
    Screen::SetSize(row.screen);
    EXPECT_EQ(isLong->IsConditionMet(), row.isLong) << row.screen.x << "x" << row.screen.y;
  }
}

TEST_F(KitConditionsTest, StoredValuesAreTheTemplatesOwn) {
  // The entry visits lacks the afc_ prefix, so the handler finds nothing under its own key, while
  // afc_taps is found through the key taps, and 3 against 2 passes test type 5.
  StoredSettings::SetInt("visits", 3);
  StoredSettings::SetInt("afc_taps", 3);
  EXPECT_TRUE(IsMet("AFCStoredSettingIntConditionHandler", R"("_storedSettingKey": "visits", "_testType": 1)"))
      << "an app setting of the same name is not read, and nothing reads as 0";
  EXPECT_TRUE(
      IsMet("AFCStoredSettingIntConditionHandler", R"("_storedSettingKey": "taps", "_testType": 5, "_value": 2)"));

  StoredSettings::SetString("afc_seen", "banner");
  EXPECT_TRUE(IsMet("AFCStoredSettingStringConditionHandler",
                    R"("_storedSettingKey": "seen", "_testType": 1, "_value": "banner")"));
  EXPECT_FALSE(IsMet("AFCStoredSettingStringConditionHandler",
                     R"("_storedSettingKey": "seen", "_testType": 1, "_value": "Banner")"))
      << "texts compare exactly";
  EXPECT_TRUE(
      IsMet("AFCStoredSettingStringConditionHandler", R"("_storedSettingKey": "never", "_testType": 1, "_value": "")"));

  EXPECT_TRUE(IsMet("AFCKeychainConditionHandler", R"("_keychainKey": "missing", "_testType": 1, "_value": "")"))
      << "a missing entry reads as empty";
  KeychainManager::SetString("family", "Tavro");
  EXPECT_TRUE(IsMet("AFCKeychainConditionHandler", R"("_keychainKey": "family", "_testType": 2, "_value": "x")"));
}

TEST_F(KitConditionsTest, BlankKeysAndUnknownTestsAreNotMet) {
  Spawn(R"({"name": "Keychain", "components": {"KitProbe": {}, "AFCKeychainConditionHandler": {
    "_keychainKey": " ", "_testType": 1, "_onConditionNotMetEvent": [{"call": "KitProbe.Hit", "with": "not met"}]}}})");
  // CallEvents asks once, so the blank key gives one not-met event and one error. ExpectError
  // returns how many logged errors contain the text.
  Find<AFCKeychainConditionHandler>("Keychain")->CallEvents();
  EXPECT_THAT(*KitProbe::Hits, testing::ElementsAre("not met"));
  EXPECT_EQ(ExpectError("_keychainKey is null or white space!"), 1);

  EXPECT_FALSE(IsMet("AFCStoredSettingIntConditionHandler", R"("_testType": 1)"));
  EXPECT_FALSE(IsMet("AFCStoredSettingStringConditionHandler", R"("_testType": 1)"));
  EXPECT_EQ(ExpectError("_storedSettingKey is null or white space!"), 2);

  // The key is usable here, so the check gets as far as the test type, which was left out and
  // stays None.
  EXPECT_FALSE(IsMet("AFCStoredSettingStringConditionHandler", R"("_storedSettingKey": "seen")"));
  EXPECT_EQ(ExpectError("No case found for testType[None]"), 1);
}

}  // namespace
}  // namespace mivo
