/*
 * Starts the testing-build component with and without its shared configuration file and checks
 * which stored settings it leaves behind.
 */
#include "cloud/client/standalone_testing_build_manager.h"

#include "engine/storage/stored_settings.h"
#include "framework/storage/file_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using Manager = StandaloneTestingBuildManager;

class CloudClientTestingBuildTest : public GameTest {
 protected:
  // Spawning the component is the whole action, so the file and any earlier settings must be in
  // place before this call.
  void StartTestingBuild() { Spawn(R"({ "components": { "StandaloneTestingBuildManager": {} } })"); }
};

TEST_F(CloudClientTestingBuildTest, WithoutTheFileTheEditorsCloudIsDev) {
  StartTestingBuild();
  EXPECT_EQ(StoredSettings::GetString(Manager::CLOUD_ENV_KEY), "Dev");
  EXPECT_FALSE(StoredSettings::Has(Manager::LANGUAGE_CODE_KEY));
}

TEST_F(CloudClientTestingBuildTest, TheFileSetsOnlyTheValuesItGives) {
  // The file gives no language, so this earlier value must survive, while the environment and the
  // country are taken from the file.
  StoredSettings::SetString(Manager::LANGUAGE_CODE_KEY, "en");
  FileManager::instance->SaveSharedTextFile(Manager::CONFIG_FILE_NAME, R"({"env": "Staging", "countryCode": "IL"})");
  StartTestingBuild();
  EXPECT_EQ(StoredSettings::GetString(Manager::CLOUD_ENV_KEY), "Staging");
  EXPECT_EQ(StoredSettings::GetString(Manager::COUNTRY_CODE_KEY), "IL");
  EXPECT_EQ(StoredSettings::GetString(Manager::LANGUAGE_CODE_KEY), "en");
}

}  // namespace
}  // namespace mivo
