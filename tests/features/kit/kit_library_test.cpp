/*
 * Asks the kit's library components about installed games and tries to open games through them,
 * with the running game as the only one installed at the start. Conditions are spawned from JSON
 * and asked at once, and Install changes the answer between questions. The opening handlers are
 * checked by the addresses that reach the shell and by the errors logged.
 */
#include "features/kit/actions/afc_open_game_handlers.h"
#include "features/kit/conditions/afc_installed_games_conditions.h"
#include "features/library/data/library_data_manager.h"
#include "framework/app/settings_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

/// The kit's components that ask the library of the maker's games, with its shipped catalogue.
class KitLibraryTest : public GameTest {
 protected:
  // The component is taken from the spawned object and not looked up by name, so repeating the
  // name Condition does no harm.
  bool IsMet(std::string_view type, std::string_view settings) {
    return Spawn(fmt::format(R"({{"name": "Condition", "components": {{"{}": {{{}}}}}}})", type, settings))
        .GetComponent<AFCConditionHandlerBase>()
        ->IsConditionMet();
  }
  void Install(std::string package) {
    InstallApp(AppManifest{.package = std::move(package)});
    // The manager keeps its list of installed games; without clearing it, a question asked before
    // Install could still decide the answer after it.
    LibraryDataManager::Instance->ClearInstalledGamesCache();
  }

  void SetUp() override {
    GameTest::SetUp();
    ASSERT_TRUE(LibraryDataManager::Instance);
    _running = SettingsManager::MainSettings().gameId;
  }

  int _running = 0;
};

TEST_F(KitLibraryTest, HowManyGamesAreInstalled) {
  EXPECT_TRUE(IsMet("AFCInstalledGamesAmountConditionHandler", R"("_testType": 1, "_gamesAmount": 1)"))
      << "this game itself";
  Install("land.tavro.bakery");
  EXPECT_TRUE(IsMet("AFCInstalledGamesAmountConditionHandler", R"("_testType": 3, "_gamesAmount": 2)"));
  EXPECT_FALSE(IsMet("AFCInstalledGamesAmountConditionHandler", R"("_testType": 5, "_gamesAmount": 2)"));
}

TEST_F(KitLibraryTest, WhichGamesAreInstalled) {
  // Only the running game is installed at first, so one of the two ids is enough for test type 2
  // but not for type 1. The bakery package supplies id 101, and then type 1 is met too.
  const std::string both = fmt::format(R"("_gameIds": [101, {}])", _running);
  EXPECT_TRUE(IsMet("AFCInstalledGamesConditionHandler", both + R"(, "_testType": 2)"));
  EXPECT_FALSE(IsMet("AFCInstalledGamesConditionHandler", both + R"(, "_testType": 1)"));
  Install("land.tavro.bakery");
  EXPECT_TRUE(IsMet("AFCInstalledGamesConditionHandler", both + R"(, "_testType": 1)"));

  EXPECT_FALSE(IsMet("AFCInstalledGamesConditionHandler", R"("_gameIds": [], "_testType": 2)"));
  EXPECT_FALSE(IsMet("AFCInstalledGamesConditionHandler", both));
  EXPECT_EQ(ExpectError("No case found for testType[None]"), 1);
}

TEST_F(KitLibraryTest, AGameOpensBehindTheParentalGate) {
  Spawn(R"({"name": "Open", "components": {"AFCOpenGameHandler": {"_gameId": 104, "_context": "kit"}}})")
      .GetComponent<AFCOpenGameHandler>()
      ->OpenGame();
  Spawn(R"({"name": "Store", "components": {"AFCOpenGameInStoreHandler": {"_gameId": 104}}})")
      .GetComponent<AFCOpenGameInStoreHandler>()
      ->OpenGameInStore();
  Step(2);
  EXPECT_TRUE(GetShell().addresses.empty()) << "nothing opens before a grown-up answers";

  // An unknown id is logged twice, by the search for the game and by the handler that gets none.
  Spawn(R"({"name": "Missing", "components": {"AFCOpenGameInStoreHandler": {"_gameId": 777}}})")
      .GetComponent<AFCOpenGameInStoreHandler>()
      ->OpenGameInStore();
  EXPECT_EQ(ExpectError("No game found for gameId[777]"), 1);
  EXPECT_EQ(ExpectError("OpenGameInStore: game is null for gameId[777]"), 1);
}

}  // namespace
}  // namespace mivo
