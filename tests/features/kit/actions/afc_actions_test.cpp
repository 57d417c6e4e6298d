/*
 * Spawns the kit's action components from JSON, sets them off by a direct call, a static app event
 * or the back key, and looks at what they leave behind. The outcome shows up in the stored
 * settings, the open scenes, the addresses handed to the shell, or in KitProbe::Hits, where an
 * event wired to KitProbe.Hit records its text. Destruction and key presses are given a Step
 * before they are checked. Errors that a component is meant to raise are claimed through
 * ExpectError, which returns how many matched.
 */
#include <climits>
#include <nlohmann/json.hpp>

#include "cloud/client/user.h"
#include "cloud/parents/for_parents_manager.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/controls/scroll_view.h"
#include "features/addressables/addressables_cloud_data.h"
#include "features/addressables/addressables_feature_base.h"
#include "features/kit/actions/afc_leave_screen_handlers.h"
#include "features/kit/actions/afc_object_actions.h"
#include "features/kit/actions/afc_open_url_handler.h"
#include "features/kit/actions/afc_stored_setting_set_value.h"
#include "features/kit/kit_probe.h"
#include "features/library/screen/library_manager.h"
#include "framework/windows/gates/parental_gate_date.h"
#include "framework/windows/gates/parental_gate_math.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class KitActionsTest : public GameTest {
 protected:
  /// A shown object whose back handler records `hit` as it takes the key.
  SceneObject& SpawnBackHandler(std::string_view name, std::string_view hit) {
    // Doubled braces come out of fmt::format as single ones, leaving two slots for name and hit.
    // Both are pasted in unescaped, so a quote or backslash in them would break the JSON. The
    // event names no target, which is why the KitProbe sits on the same object.
    return Spawn(fmt::format(R"({{"name": "{}", "components": {{"KitProbe": {{}},
      "AFCAndroidBackButtonHandler": {{"_onClickEvent": [{{"call": "KitProbe.Hit", "with": "{}"}}]}}}}}})",
                             name, hit));
  }
};

// The component puts "afc_" in front of its configured key, so "taps" is stored as "afc_taps" and
// the bare key must stay unused.
TEST_F(KitActionsTest, TheStoredSettingWriterKeepsToTheTemplatesKeys) {
  SceneObject& writer = Spawn(R"({"name": "Writer", "components": {
    "AFCStoredSettingSetValue": {"_storedSettingKey": "taps"}}})");
  const Ref<AFCStoredSettingSetValue> taps = writer.GetComponent<AFCStoredSettingSetValue>();
  taps->IncrementInt();
  // The fallback of -1 tells a missing key apart from a stored count.
  EXPECT_EQ(StoredSettings::GetInt("afc_taps", -1), 1) << "from nothing to 1";
  EXPECT_FALSE(StoredSettings::Has("taps"));
  // Two steps down from 1 pass 0 and end at -1, so zero is no lower limit.
  taps->DecrementInt();
  taps->DecrementInt();
  EXPECT_EQ(StoredSettings::GetInt("afc_taps"), -1);
  // One more than INT_MAX would overflow a signed int; the stored value has to stay where it is
  // instead of wrapping to a negative one.
  taps->SetInt(INT_MAX);
  taps->IncrementInt();
  EXPECT_EQ(StoredSettings::GetInt("afc_taps"), INT_MAX) << "a count stops at the end of the range";
  // Text replaces the number under the same key, and DeleteKey then removes the entry whatever its
  // type.
  taps->SetString("seen");
  EXPECT_EQ(StoredSettings::GetString("afc_taps"), "seen");
  taps->DeleteKey();
  EXPECT_FALSE(StoredSettings::Has("afc_taps"));

  const Ref<AFCStoredSettingSetValue> blank =
      Spawn(R"({"name": "Blank", "components": {"AFCStoredSettingSetValue": {"_storedSettingKey": " "}}})")
          .GetComponent<AFCStoredSettingSetValue>();
  // Both writes are refused with one error apiece, hence the count of 2. The two Has checks cover
  // the key with its blank and the key with the blank trimmed off.
  blank->IncrementInt();
  blank->SetString("x");
  EXPECT_EQ(ExpectError("_storedSettingKey is null or white space!"), 2);
  EXPECT_FALSE(StoredSettings::Has("afc_ "));
  EXPECT_FALSE(StoredSettings::Has("afc_"));
}

TEST_F(KitActionsTest, ClosingAFeatureDestroysWhatItNames) {
  // The path ".." makes the parent the object to destroy, while "Stay" names none and must leave
  // the screen alone.
  Spawn(R"({"name": "Screen", "children": [
    {"name": "Close", "components": {"AFCCloseFeatureHandler": {"_objectToDestroy": ".."}}},
    {"name": "Stay", "components": {"AFCCloseFeatureHandler": {}}}]})");
  Step();
  // "Stay" has to go first: closing through "Close" destroys the parent, and "Stay" along with it.
  Find<AFCCloseFeatureHandler>("Screen/Stay")->CloseFeature();
  Step();
  EXPECT_TRUE(Find("Screen"));
  Find<AFCCloseFeatureHandler>("Screen/Close")->CloseFeature();
  Step();
  // Find throws for an object that is gone, so the exception is the proof of destruction.
  EXPECT_THROW(Find("Screen"), std::exception);
}

TEST_F(KitActionsTest, LeavingForHomeOrTheGrownUpsArea) {
  Spawn(R"({"name": "Screen", "children": [
    {"name": "Parents", "components": {"AFCOpenForParentsHandler": {"_objectToDestroy": ".."}}}]})");
  Step();
  Find<AFCOpenForParentsHandler>("Screen/Parents")->OpenForParents();
  // The flag is already set when the call returns, whereas the screen's destruction is checked a
  // step later.
  EXPECT_TRUE(*ForParentsManager::IsSceneOpen);
  Step();
  EXPECT_THROW(Find("Screen"), std::exception);

  // The parents' area is open at this point, so the app is relaunched before the way home is
  // tried.
  Relaunch();
  Spawn(R"({"name": "Home", "components": {"AFCLoadHomeHandler": {}}})").GetComponent<AFCLoadHomeHandler>()->LoadHome();
  // Loading a scene may take many frames, so this waits for the result instead of counting steps.
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == "Home"; }));

  Spawn(R"({"name": "Games", "components": {"AFCOpenLibraryHandler": {}}})")
      .GetComponent<AFCOpenLibraryHandler>()
      ->OpenLibrary();
  EXPECT_TRUE(*LibraryManager::IsSceneOpen);
}

// Four keys are tried and one address gets out. "site" is a web address and opens, "file" has a
// text with a file: address and does not, the empty key is refused as a key, and "nothing" has no
// text to open.
TEST_F(KitActionsTest, AnAddressFromTheFeaturesTextsOpensOnlyIfItIsForTheWeb) {
  *AddressablesFeatureBase::CurrentData = std::make_shared<AddressablesCloudData>(
      Json::parse(R"({"localization_texts": {"en": {"site": "https://example.com/kids", "file": "file:///etc/passwd",
                                                    "space": " "}}})"),
      true);
  // The blank text is reported while the data is built, before any link is spawned.
  ExpectError("Value is null or white space! key[space]");
  for (const char* key : {"site", "file", "", "nothing"}) {
    Spawn(fmt::format(R"({{"name": "Link", "components": {{"AFCOpenUrlHandler": {{"_key": "{}"}}}}}})", key))
        .GetComponent<AFCOpenUrlHandler>()
        ->OpenUrl();
  }
  EXPECT_THAT(GetShell().addresses, ElementsAre("https://example.com/kids"));
  EXPECT_EQ(ExpectError("_key is null or white space!"), 1);
  EXPECT_EQ(ExpectError("url is null or white space!"), 1);
  // Drops whatever other errors the four tries raised, as their wording is not part of this test.
  TakeErrors();
}

// With a duration of 0.5, the first start would run out at 0.5 and the restart at 0.3 runs out at
// 0.8. Nothing may be recorded at 0.6, and one "done" must be there at 0.9; a second would mean
// that the first run had gone on.
TEST_F(KitActionsTest, ATimerStartsOverWhenItActsAgain) {
  Spawn(R"({"name": "Timer", "components": {"KitProbe": {}, "AFCTimerHandler": {"_duration": 0.5,
    "_onTimerComplete": [{"call": "KitProbe.Hit", "with": "done"}]}}})");
  const Ref<AFCTimerHandler> timer = Find<AFCTimerHandler>("Timer");
  timer->StartTimer();
  Advance(0.3s);
  timer->StartTimer();
  Advance(0.3s);
  EXPECT_THAT(*KitProbe::Hits, IsEmpty());
  Advance(0.3s);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("done"));
}

TEST_F(KitActionsTest, TheBackKeyGoesToAShownHandlerOnly) {
  // Gives the empty scene a way back to Home, so a key that no handler takes shows up as a change
  // of scene.
  WindowManager::instance->AddNameBackScene({{std::string(kEmptyScene), {"Home"}}});
  SceneObject& screen = SpawnBackHandler("Screen", "back");
  Step();
  Back();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("back"));
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene) << "the handler took the key";

  screen.SetActive(false);
  Back();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("back"));
  EXPECT_EQ(Scenes::GetActive().GetName(), "Home") << "the scene's own back behaviour";
}

// Handlers before and after "Cards" are hidden, so neither the first nor the last one registered
// may decide alone whether the key is taken.
TEST_F(KitActionsTest, AHiddenBackHandlerDoesNotOverrideAShownOne) {
  WindowManager::instance->AddNameBackScene({{std::string(kEmptyScene), {"Home"}}});
  SceneObject& popup = SpawnBackHandler("Popup", "popup");
  SpawnBackHandler("Cards", "cards");
  SceneObject& later = SpawnBackHandler("Later", "later");
  popup.SetActive(false);
  later.SetActive(false);
  Step();
  Back();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("cards"));
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene) << "a handler that came before a hidden one took the key";

  // "Popup" was spawned first, but showing it again puts it behind "Cards". One key press now
  // reaches both, adding "cards" and then "popup" to the "cards" from before.
  popup.SetActive(true);
  Back();
  Step();
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("cards", "cards", "popup")) << "the one shown last answers last";
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene);
}

TEST_F(KitActionsTest, AppEventsReachShownSources) {
  SceneObject& screen = Spawn(R"({"name": "Screen", "components": {"KitProbe": {},
    "AFCParentalGateEventHandler": {"_onSuccessEvent": [{"call": "KitProbe.Hit", "with": "passed"}],
                                    "_onFailureEvent": [{"call": "KitProbe.Hit", "with": "failed"}]},
    "AFCUserSyncHandler": {"_onUserSyncedEvent": [{"call": "KitProbe.Hit", "with": "synced"}]},
    "AFCActiveSceneChangedHandler": {"_onActiveSceneChangedEvent": [{"call": "KitProbe.Hit", "with": "scene"}]}}})");
  Step();
  // The events are raised directly, without opening a gate or logging in. One handler serves both
  // kinds of gate: the maths gate passes and the date gate fails.
  ParentalGateMath::OnCloseAction(true);
  ParentalGateDate::OnCloseAction(false);
  User::OnSyncAction(User::SyncType::Login);
  // The same events are raised again on a hidden screen and must add no hits. No scene changes
  // during the test, so "scene" must be missing as well.
  screen.SetActive(false);
  ParentalGateMath::OnCloseAction(true);
  User::OnSyncAction(User::SyncType::Login);
  EXPECT_THAT(*KitProbe::Hits, ElementsAre("passed", "failed", "synced"));
}

}  // namespace
}  // namespace mivo
