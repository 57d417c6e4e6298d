/*
 * Tests how the app hears of events outside it: pause and resume, messages from the native
 * plug-ins, and calls meant for another platform. Handlers note what reaches them in local lists,
 * and expected errors are checked by their text.
 */
#include "engine/device/device.h"
#include "framework/app/app_lifecycle_listener.h"
#include "framework/app/ios_bridges.h"
#include "framework/app/loader.h"
#include "framework/app/native_events_receiver.h"
#include "framework/localization/localization_info.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using AppLifecycleTest = GameTest;

TEST_F(AppLifecycleTest, ListenersHearOfAResumeAfterTheCachesAreFreshButNothingDuringStartUp) {
  std::vector<std::string> heard;
  const auto language = [] { return LocalizationInfo::GetLanguageCodeAndCountryCode().language; };
  AppLifecycleListener::OnGamePauseAction.Add(AppLifecycleListener::Instance, [&] { heard.push_back(language()); });
  AppLifecycleListener::OnGameResumeAction.Add(AppLifecycleListener::Instance, [&] { heard.push_back(language()); });
  Pause();
  // Changed while paused; the cached language stays en until the resume refreshes it, and the
  // resume handler must already see fr.
  Device::Current().EditFacts().locale = {"fr", "CA"};
  EXPECT_EQ(language(), "en");
  Resume();
  EXPECT_THAT(heard, ElementsAre("en", "fr"));

  LoadScene(Loader::kSceneName);
  const int count = AppLifecycleListener::ApplicationPauseCounter;
  Pause();
  Resume();
  // Both the pause and the resume are counted, even in the loader's scene, where the listeners are
  // told nothing.
  EXPECT_EQ(*AppLifecycleListener::ApplicationPauseCounter, count + 2);
  EXPECT_EQ(heard.size(), 2u);
  // Quits while heard and language still exist, since both handlers hold references to them.
  Quit();
}

TEST_F(AppLifecycleTest, ThePlugInsMessagesAreChecked) {
  using enum NativeEventsReceiver::NetworkStatus;
  auto& receiver = SceneObject::Create("Receiver").AddComponent<NativeEventsReceiver>();
  std::vector<NativeEventsReceiver::NetworkStatus> heard;
  NativeEventsReceiver::OnReachabilityChangedAction.Add(
      receiver, [&](NativeEventsReceiver::NetworkStatus status) { heard.push_back(status); });

  // Upper and lower case do not matter. A word that is no status logs an error and still reaches
  // the listeners, as None.
  receiver.OnReachabilityChanged("reachableviawifi");
  receiver.OnReachabilityChanged("carrier pigeon");
  ExpectError("Failed to parse NetworkStatus from message[carrier pigeon]");
  EXPECT_THAT(heard, ElementsAre(ReachableViaWiFi, None));

  receiver.OnOpenAppstoreFallback("12a");
  ExpectError("can't parse gameID[12a]");
  // The scheme, the leading private folder and the closing slash are all cut off.
  EXPECT_EQ(IOSMivoAPI::ToSharedFolder("file:///private/var/group/"), "var/group");
}

TEST_F(AppLifecycleTest, AnIOSCallOnAndroidIsAnErrorUnlessSuppressed) {
  EXPECT_FALSE(IOSMivoAPI::SetKeychainString("key", "secret"));
  IOSMivoAPI::SuppressPlatformError = true;
  IOSMivoAPI::ContactUs();
  // Two calls but one error: the second came after the errors were suppressed.
  EXPECT_EQ(ExpectError("Current platform is not IOS!"), 1);
}

}  // namespace
}  // namespace mivo
