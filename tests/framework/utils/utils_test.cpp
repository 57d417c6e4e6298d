/*
 * Checks the general helpers: conditions tested over time, screen classes, stored values, keys per
 * environment, lenient JSON reading, digests, time zones and pooled lists. The tests do not build
 * on one another. Where a helper is meant to fail softly, the test checks both the value it falls
 * back to and the error it logs.
 */
#include "cloud/client/cloud_settings.h"
#include "engine/device/device.h"
#include "framework/utils/encodings.h"
#include "framework/utils/json_access.h"
#include "framework/utils/platform.h"
#include "framework/utils/pools.h"
#include "framework/utils/screen_type.h"
#include "framework/utils/stored_data.h"
#include "framework/utils/timers.h"
#include "support/app_test.h"

namespace mivo {
namespace {

using testing::ElementsAre;
using UtilsTest = AppTest;

// A minimal record for the storage test. The macro lists the field, which lets the record be
// written as JSON and read back.
struct Score {
  int points = 0;
  ENGINE_RECORD(Score, points);
};

TEST_F(UtilsTest, AConditionIsTestedAtOnceThenAtIntervalsUntilTheLimit) {
  Component& owner = SceneObject::Create("Owner").AddComponent<Component>();
  for (const auto& [interval, expectedTests] : {std::pair(0.5f, 6), {0.1f, 31}}) {
    int tests = 0;
    bool gaveUp = false;
    // The count only rises from 0, so the condition never holds: it serves to count the tests and
    // to drive them to the limit of 3 seconds. One of the 6 or 31 tests is made inside the call
    // itself.
    Utils::ExecuteOnCondition(owner, [&] { return ++tests < 0; }, [] { FAIL(); }, interval, 3, [&] { gaveUp = true; });
    EXPECT_EQ(tests, 1);
    Advance(4s);
    EXPECT_EQ(tests, expectedTests);
    EXPECT_TRUE(gaveUp);
  }

  bool ran = false;
  // An interval of 0 is reported as too small, yet the action still runs. A condition that holds
  // at once is acted on before the call returns, so no time is advanced here.
  Utils::ExecuteOnCondition(owner, [] { return true; }, [&] { ran = true; }, 0);
  EXPECT_TRUE(ran);
  ExpectError("checkInterval can't be below 0.1f!");
}

TEST_F(UtilsTest, ScreensAreClassedByTheirShape) {
  using enum ScreenType;
  // Width over height is 1.33, 1.6 and 2 for the lying screens, with the upright ones turned
  // round. The square of 900 counts as portrait.
  const std::pair<Vector2Int, ScreenType> kScreens[] = {
      {{2048, 1536}, LandscapeTablet}, {{1600, 1000}, Wide}, {{2000, 1000}, VeryWide},
      {{900, 900}, PortraitTablet},    {{1000, 1600}, Tall}, {{1000, 2000}, VeryTall}};
  for (const auto& [size, type] : kScreens) {
    Screen::SetSize(size);
    EXPECT_EQ(Utils::GetScreenType(), type);
    // The remainder by 3 ties the numbers of the two enums together, so reordering either of them
    // would break this.
    EXPECT_EQ(static_cast<int>(Utils::GetUScreenType()), static_cast<int>(type) % 3);
  }
}

TEST_F(UtilsTest, StoredRecordsAndLongsSurviveARelaunchAndBadOnesGiveNothing) {
  // Too large for 32 bits and negative, so both a cut to int and a lost sign would show.
  Utils::SetLongStoredSetting("long", -5'000'000'000);
  StoredSettings::SetString("score", ToJson(Score{7}));
  StoredSettings::SetString("junk", "letters");
  Relaunch();

  EXPECT_EQ(Utils::GetLongStoredSetting("long"), -5'000'000'000);
  // Text that is not a number gives the caller's default, here 3.
  EXPECT_EQ(Utils::GetLongStoredSetting("junk", 3), 3);
  EXPECT_EQ(Utils::TryLoadSerializableClassFromStoredSettings<Score>("score").value().points, 7);
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromStoredSettings<Score>("missing"));
  EXPECT_FALSE(Utils::TryLoadSerializableClassFromStoredSettings<Score>("junk"));
  ExpectError("TryLoadSerializableClassFromString<Score> dataString[letters] Exception[");
}

TEST_F(UtilsTest, KeysCarryTheEnvironmentOutsideProduction) {
  EXPECT_EQ(Utils::GetKeyForEnvironment("Key"), "LocalHost_Key") << "a build that names no cloud";
  // Overridden before the relaunch, so that the new run starts with a host. A device build with
  // this host counts as production and leaves the key bare.
  CloudSettings::Override(CloudSettings{.apiHost = "https://api.invalid"});
  Relaunch();
  EXPECT_EQ(Utils::GetKeyForEnvironment("Key"), "Key");
  Relaunch();
  // The host is the same as before, so it is the editor platform that makes this a staging key. It
  // is set before this run asks for its first key.
  Device::Current().EditFacts().platform = Platform::Editor;
  EXPECT_EQ(Utils::GetKeyForEnvironment("Key"), "Staging_Key");
  // The override has outlived two relaunches, so it must be taken back for the tests that follow.
  CloudSettings::Override(std::nullopt);
}

TEST_F(UtilsTest, UntypedJsonIsReadForgivingly) {
  const auto document =
      DataDocument::FromText(R"({"a": {"count": "12", "price": "1,5", "none": null, "word": "x"}, "b": 5})");
  const DataReader root = document.GetRoot();
  // Text is turned into numbers and numbers into text as the caller asks, and a comma is accepted
  // as the decimal mark.
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<int>(root, {"a", "count"}), 12);
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<float>(root, {"a", "price"}), 1.5f);
  EXPECT_EQ(Utils::GetValueFromJsonDictionary<std::string>(root, {"b"}), "5");
  // With false as the second argument a missing key gives nothing and logs nothing, as the empty
  // error list below confirms.
  EXPECT_FALSE(Utils::TryGetValueFromJsonDictionary<int>(root, false, {"a", "missing"}));
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  // A word that is no number gives 0 and not an empty result, unlike the path through a plain
  // number and the null value that follow.
  EXPECT_EQ(Utils::TryGetValueFromJsonDictionary<int>(root, true, {"a", "word"}), 0);
  EXPECT_FALSE(Utils::TryGetValueFromJsonDictionary<int>(root, true, {"b", "c"}));
  EXPECT_FALSE(Utils::TryGetValueFromJsonDictionary<int>(root, true, {"a", "none"}));
  EXPECT_FALSE(Utils::GetValueFromJsonDictionary<bool>(root, {"b"}));
  EXPECT_THAT(Utils::GetListFromString<int>("[1, 2.0, \"3\"]"), ElementsAre(1, 2, 3));
  EXPECT_TRUE(Utils::GetListFromString<int>("{}").empty());
  // One error for each failed read since the last TakeErrors(), in the order of the calls.
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Cant parse to int stringValue[x]", "object is not Dictionary<string, object>! key[b]",
                          "value is null for key[none]", "Wrong type! T[bool] and got type number",
                          "result not an of List<object> type!"));
}

TEST_F(UtilsTest, DigestsAndEncodings) {
  EXPECT_EQ(Utils::CalculateMD5Hash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // Letters outside ASCII are hashed as question marks, so different texts can share a digest. The
  // MD5 text is in capitals, the SHA-1 text in small letters.
  EXPECT_EQ(Utils::CalculateMD5Hash("caf\u00e9"), Utils::CalculateMD5Hash("caf?"));
  EXPECT_EQ(Utils::CalculateSHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Utils::ConvertCamelCaseToUnderscoreCase("ABTest"), "a_b_test");
  EXPECT_EQ(Utils::ConvertBase64StringToString("not base64!"), "");
  ExpectError("Failed to convert Base64String to string!");
}

TEST_F(UtilsTest, TheTimeZoneOffsetHasASignOnlyWhereItsHoursOrItselfDo) {
  for (const auto& [minutes, text] : {std::pair(120, "+02:00"), {-330, "-05:30"}, {0, "00:00"}, {30, "00:30"}}) {
    // The clock takes the offset in seconds: -330 minutes become -19800. Half an hour has 0 hours
    // and so gets no plus sign, while two hours do.
    Clock::Set(kLaunchTime, minutes * 60);
    EXPECT_EQ(Utils::GetLocalTimeZoneDSTOffset(), text);
  }
}

TEST_F(UtilsTest, APooledListComesBackEmptyAndIsNeverInTwoHands) {
  const std::vector<char>* first = nullptr;
  {
    // The handle gives the list back to the pool at the end of this block. The raw pointer kept
    // from it is only compared later, not followed.
    const auto list = Pooling::ListPool<char>::Get();
    list->push_back('x');
    first = list.get();
  }
  const auto again = Pooling::ListPool<char>::Get();
  EXPECT_EQ(again.get(), first);
  EXPECT_TRUE(again->empty());
  // The first list is still held by the handle above, so the pool has to hand out a different one.
  EXPECT_NE(Pooling::ListPool<char>::Get().get(), first);
}

}  // namespace
}  // namespace mivo
