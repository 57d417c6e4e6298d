/*
 * Tests localization from the choice of country and language at start-up to the texts and layouts
 * on the screen. Most tests set the device's locale and relaunch, because the manager chooses its
 * language when it starts. Others open the screen of flag cubes, where a country is tapped first
 * and then one of its languages. Choices are kept in the stored settings, which outlast a
 * relaunch, so StartAfresh clears them where the device's locale is to decide.
 */
#include "engine/device/device.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/localization/language_checks.h"
#include "framework/localization/localization_info.h"
#include "framework/localization/localization_manager.h"
#include "framework/localization/screen/flag_cube_controller.h"
#include "framework/windows/window_manager.h"
#include "support/game_test.h"

namespace mivo {
namespace {

class LocalizationTest : public GameTest {
 protected:
  static LocalizationManager& Manager() { return *LocalizationManager::instance; }
  // Gives country and language as one text, such as Israel/Hebrew, so that a single comparison
  // covers both.
  static std::string Choice() {
    return fmt::format("{}/{}", Manager().GetCurrentCountry().title, Manager().GetCurrentLanguage().systemLanguage);
  }
  static std::vector<Ref<FlagCubeController>> Cubes() { return Scenes::FindAll<FlagCubeController>(); }

  void StartAfresh(Locale locale) {
    // A stored choice wins over the device's locale, so it has to go before the relaunch or the
    // new locale would have no effect.
    StoredSettings::DeleteAll();
    _facts.locale = std::move(locale);
    Relaunch();
  }

  void OpenLanguages() {
    // The room holds a label with a localized text, which shows whether a new language reaches the
    // scene under the screen, and the button that opens the screen.
    AddScene("Room", R"({ "children": [
        { "name": "Events", "components": { "EventSystem": {} } },
        { "name": "Canvas", "canvas": {}, "children": [
          { "name": "Label", "rect": [900, 80], "text": {}, "components": { "LocalizedText": { "_key": "choose_language" } } },
          { "from": "MivoCore/Languages/LanguagesButton" }] }] })");
    LoadScene("Room");
    Tap("LanguagesButton");
    Advance(1s);
  }

  void TapCube(int index) {
    // The cubes are looked up again for each tap, as the same places show countries at one moment
    // and languages at the next.
    Tap(Cubes().at(index)->GetObject());
    Step(2);
  }
};

TEST_F(LocalizationTest, TheFirstStartGoesByTheDeviceAndLaterOnesByWhatIsStored) {
  // Country and language have to fit together. Israel with French, or France with Hebrew, falls
  // back to United States and English as a pair, not to the half that would fit. The code iw is
  // the older one for Hebrew and counts as he.
  const std::pair<Locale, std::string> cases[] = {{{"en", "IL"}, "Israel/English"},
                                                  {{"fr", "IL"}, "United States/English"},
                                                  {{"he", "FR"}, "United States/English"},
                                                  {{"iw", "IL"}, "Israel/Hebrew"}};
  for (const auto& [locale, choice] : cases) {
    StartAfresh(locale);
    EXPECT_EQ(Choice(), choice) << locale.GetName();
  }

  _facts.locale = {"en", "US"};
  Relaunch();
  EXPECT_EQ(Choice(), "Israel/Hebrew");
  // A number that stands for no language: the stored choice is not used, and the start ends with
  // United States and English.
  StoredSettings::SetInt("mivocore_language", 99);
  Relaunch();
  EXPECT_EQ(Choice(), "United States/English");
}

TEST_F(LocalizationTest, TheDevicesCodesAreModernAndComplete) {
  // The old codes iw and ji become he and yi. A missing country is filled in with US: vi keeps its
  // language, but hi without a country becomes en-US as a whole, as does an empty locale.
  const std::pair<Locale, std::string> cases[] = {
      {{"iw", "IL"}, "he-IL"}, {{"ji", "CA"}, "yi-CA"}, {{"vi", ""}, "vi-US"}, {{"hi", ""}, "en-US"}, {{}, "en-US"}};
  for (const auto& [locale, name] : cases) {
    Device::Current().EditFacts().locale = locale;
    // The codes are cached, so the edited facts count only after this call.
    LocalizationInfo::OnGameResume();
    EXPECT_EQ(LocalizationInfo::GetLanguageCodeAndCountryCode().GetName(), name);
  }
}

TEST_F(LocalizationTest, TheGameWinsOverTheFrameworkAndEnglishFillsTheGaps) {
  // The files are added before the start that reads them. The Hebrew one lacks cake and has
  // languages twice, to bring out both the gap and the duplicate.
  AddFile("text/Localization/localizedText_en.json", R"({ "items": [{ "key": "cake", "value": "Cake" }] })");
  AddFile("text/Localization/localizedText_he.json",
          R"({ "items": [{ "key": "languages", "value": "old" }, { "key": "languages", "value": "new" }] })");
  StartAfresh({"he", "IL"});

  // The game's own text replaces the framework's, and of two entries with one key the later wins.
  // A sentence filled in from English carries the English font type as well, and an unknown key
  // comes back as its own sentence.
  EXPECT_EQ(Manager().GetLocalizedSentence("languages").sentence, "new");
  EXPECT_EQ(Manager().GetLocalizedSentence("languages").fontType, FontType::Hebrew);
  EXPECT_EQ(Manager().GetLocalizedSentence("cake").sentence, "Cake");
  EXPECT_EQ(Manager().GetLocalizedSentence("cake").fontType, FontType::English);
  EXPECT_EQ(Manager().GetLocalizedSentence("no such key").sentence, "no such key");

  // Fails because of the Hebrew file made above. Its two items share a key, so the report counts
  // one entry and one duplicate, and names cake as missing.
  EXPECT_FALSE(LanguageChecks::ValidateGameEnglish());
  EXPECT_TRUE(
      WasLogged("File localizedText_he has 1 entries (1 duplicates), 1 missing:\n cake\n\nDUPLICATES =  languages\n"));
}

TEST_F(LocalizationTest, EveryFrameworkTextIsInEveryLanguage) { EXPECT_TRUE(LanguageChecks::ValidateCoreLanguages()); }

TEST_F(LocalizationTest, ChoosingHebrewIsStoredAndTurnsTheTextsRound) {
  OpenLanguages();
  TapCube(1);
  Tap("BackToCountries");
  Step();
  // Two languages on cube 1 show that the countries are back, with Israel in second place.
  EXPECT_EQ(Cubes().at(1)->GetLanguages().size(), 2u);
  TapCube(1);
  // The cubes now stand for Israel's languages, and the first of them is Hebrew. Choosing it
  // stores the choice and closes the screen.
  TapCube(0);

  EXPECT_FALSE(Scenes::FindLoaded("Languages"));
  EXPECT_EQ(Find<Text>("Canvas/Label")->GetText(), "הפש ורחב");
  EXPECT_EQ(Find<Text>("Canvas/Label")->GetFont()->GetName(), "NotoSansHebrew");
  Relaunch();
  EXPECT_EQ(Choice(), "Israel/Hebrew");
}

TEST_F(LocalizationTest, TheBackKeyStepsOutOfTheScreenAndLeavesTheSceneUnderItAlone) {
  // Gives the room a dialog of its own for the back key, so that a press which got past the
  // languages screen would be seen.
  WindowManager::instance->AddNameBackScene({{"Room", {"AndroidDialog"}}});
  OpenLanguages();
  TapCube(1);
  // The first press goes from the languages back to the countries, the second closes the screen,
  // and only the third reaches the room and opens its dialog.
  Back();
  Step(2);
  EXPECT_EQ(Cubes().at(1)->GetLanguages().size(), 2u);
  Back();
  Step(2);
  EXPECT_FALSE(Scenes::FindLoaded("Languages"));
  EXPECT_TRUE(GetShell().dialogs.empty());

  Back();
  Step();
  EXPECT_EQ(GetShell().dialogs.size(), 1u);
}

TEST_F(LocalizationTest, TheLegalTextsAreTranslatedAndReadFromTheRight) {
  StartAfresh({"he", "IL"});
  // The headings are in display order: the letters are turned round, while the bold tags keep
  // their places so that they still work as markup.
  for (const auto& [name, heading] : {std::pair{"PrivacyPolicy", "<b>רמשנ המ</b>"}, {"TermsOfUse", "<b>קחשמה</b>"}}) {
    WindowManager::instance->OpenWindow(name);
    Step();
    const Ref<Text> page = Find<Text>(fmt::format("{}/Panel/Page/Text", name));
    EXPECT_THAT(page->GetText(), ::testing::StartsWith(heading));
    EXPECT_EQ(page->GetAlignment(), TextAlignment::UpperRight);
  }
}

TEST_F(LocalizationTest, TheCurrentLanguageOnlyClosesTheScreenAndAComingOneDoesNothing) {
  // Three countries for three cases: Here has a language that can be used, Nowhere has none and so
  // gets no cube, and There has one that is still to come and is marked as such.
  AddTemplate("MivoCore/Managers/LocalizationManager",
              R"({ "components": { "LocalizationManager": { "_supportedCountries": [
      [{ "title": "Here", "flagAssetName": "flag_us" }, [{ "languageKey": "localizedText_en" }]],
      [{ "title": "Nowhere" }, []],
      [{ "title": "There", "flagAssetName": "flag_il" }, [{ "systemLanguage": "Thai", "isLocalaized": false }]]] } } })");
  StartAfresh({"en", "US"});
  OpenLanguages();
  // Held to the end to show that the room was not loaded again: the reference would be empty if
  // its label had been destroyed.
  const Ref<SceneObject> label = Find("Canvas/Label");
  ASSERT_EQ(Cubes().size(), 2u);
  EXPECT_TRUE(Cubes()[1]->GetObject().Find("Soon")->IsActiveSelf());

  TapCube(1);
  EXPECT_EQ(Choice(), "Here/English");
  TapCube(0);
  EXPECT_FALSE(Scenes::FindLoaded("Languages"));
  EXPECT_TRUE(label);
}

TEST_F(LocalizationTest, LayoutsAreMirroredForHebrewOnly) {
  const char* row = R"({ "row": {}, "components": { "FlipLayout": {} },
                         "children": [{ "name": "A" }, { "name": "B" }, { "name": "C" }] })";
  // In English the order of the children stays as written.
  EXPECT_EQ(Spawn(row).GetChild(0).GetName(), "A");

  StartAfresh({"he", "IL"});
  // Spawned again after the relaunch, as the flip follows the language in use. The children now
  // run C, B, A.
  const SceneObject& flipped = Spawn(row);
  EXPECT_EQ(flipped.GetChild(0).GetName() + flipped.GetChild(1).GetName(), "CB");
  EXPECT_EQ(flipped.GetComponent<HorizontalLayout>()->GetAlignment(), TextAlignment::UpperRight);

  Spawn(R"({ "rect": [400, 100], "components": { "FlipLayout": {} }, "children": [
      { "name": "Moved", "rect": { "anchor": "left", "pivot": [0.2, 0.5], "position": [30, 5] } },
      { "name": "Kept", "rect": { "anchor": "left" }, "components": { "FlipParams": { "param": { "dontFlip": true } } } }] })");
  // Mirroring turns x into 1 - x for anchor and pivot, so 0 becomes 1 and 0.2 becomes 0.8, and
  // changes the sign of the x position from 30 to -30. The y values stay. A child whose FlipParams
  // say dontFlip keeps its left anchor.
  const Ref<RectTransform> moved = Find<RectTransform>("Moved");
  EXPECT_THAT(moved->GetAnchorMin(), IsNear({1, 0.5f}));
  EXPECT_THAT(moved->GetPivot(), IsNear({0.8f, 0.5f}));
  EXPECT_THAT(moved->GetAnchoredPosition(), IsNear({-30, 5}));
  EXPECT_EQ(Find<RectTransform>("Kept")->GetAnchorMin().x, 0);
}

}  // namespace
}  // namespace mivo
