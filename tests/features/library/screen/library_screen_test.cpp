/*
 * Opens the library screen on catalogues written for each test and checks what a player meets
 * there: rows, badges, titles, game pages, sound and the way out, in English and in Hebrew. Open
 * builds the document, initialises it, gives it to the data manager and only then opens the scene,
 * which reads the current catalogue from the manager. The tests then reach the live objects
 * through LibraryManager::Instance and the helpers Rows, ShownIds and Title. Language, platform
 * and the fixture's fields must be set before Open, and CloseIfOpen must come between two
 * openings.
 */
#include <algorithm>
#include <array>
#include <ranges>

#include <nlohmann/json.hpp>

#include "cloud/analytics/analytics_context.h"
#include "engine/audio/audio_source.h"
#include "engine/core/record.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/kit/layout/afc_screen_value_adapters.h"
#include "features/library/data/library_data.h"
#include "features/library/data/library_data_manager.h"
#include "features/library/screen/library_featured_section.h"
#include "features/library/screen/library_game_bundle_window.h"
#include "features/library/screen/library_game_item.h"
#include "features/library/screen/library_game_window.h"
#include "features/library/screen/library_games_scroll.h"
#include "features/library/screen/library_manager.h"
#include "framework/app/settings_manager.h"
#include "framework/localization/alignment.h"
#include "framework/localization/localization_manager.h"
#include "framework/sound/background_music.h"
#include "framework/storage/storage_test.h"
#include "support/loopback_server.h"

namespace mivo {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// The library screen over an empty scene, on a catalogue that each test writes: games 1 to 12, a bundle 1000001 of
/// games 1 to 3, all with pictures from a stand-in server.
class LibraryScreenTest : public StorageTest {
 protected:
  // Init drops this entry on a store that sells no bundles, so a test that needs the bundle
  // relaunches on the editor platform first.
  static constexpr int kBundle = 1000001;

  void OnLaunched() override {
    StorageTest::OnLaunched();
    // Served before a catalogue is written, because Game copies the address into its entries.
    _picture = _server.Serve("/picture.png", Png(8));
  }

  void TearDown() override {
    // The screen goes first, while frames can still run; closing it takes some.
    CloseIfOpen();
    StorageTest::TearDown();
  }

  Json Game(int id) const {
    // One entry serves all four stores, so an ordinary game has a listing on whichever of them a
    // test runs.
    const Json store = {{"bundleId", fmt::format("com.example.game{}", id)},
                        {"storeUrl", "https://example.com"},
                        {"urlScheme", fmt::format("examplegame{}", id)}};
    return {
        {"id", id},
        {"displayNameKey", "name"},
        {"coverPhotoUrl", _picture},
        {"roundUrl", _picture},
        {"regularUrl", _picture},
        {"iconUrl", _picture},
        {"skills", Json::array({1, 3, 1})},
        {"description", "A game."},
        {"isNew", id == _newGame},
        {"isEditorChoice", id == _choiceGame},
        {"games", id == kBundle ? Json::array({1, 2, 3}) : Json::array()},
        {"content", Json::array({{{"id", 1}, {"coverPhotoUrl", _picture}}, {{"id", 2}, {"coverPhotoUrl", _picture}}})},
        {"platforms", {{"googlePlay", store}, {"amazon", store}, {"appGallery", store}, {"ios", store}}}};
  }

  /// Opens the screen on a catalogue of these sections, with `featured` as the featured game.
  void Open(Json sections, int featured = 12, std::string countryName = "Narnia") {
    Json games = Json::array();
    for (int id = 1; id <= 12; ++id) games.push_back(Game(id));
    games.push_back(Game(kBundle));
    const Json catalogue = {
        {"languageCode", "en"},
        {"countryCode", "US"},
        {"dateModified", "2026-03-01T00:00:00Z"},
        {"countryLocalizedName", std::move(countryName)},
        {"games", std::move(games)},
        {"top10Games", Json::array({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {"localizationTexts",
         Json::array({{{"key", "title"}, {"value", "Games"}},
                      {{"key", "top"}, {"value", "Best in {0}, {1}{"}},
                      {{"key", "play"}, {"value", "Play"}},
                      {{"key", "get"}, {"value", _getText}},
                      {{"key", "skill_gross_motor"}, {"value", "Run"}},
                      {{"key", "skill_coordination"}, {"value", "Eyes and hands working together as one"}}})},
        {"regularStructure",
         {{"libraryType", 1},
          {"featured", {{"games", {featured}}, {"buttonTextKey", "get"}}},
          {"gameWindow", {{"buttonTextKey", "get"}, {"buttonPlayTextKey", "play"}}},
          {"gameBundleWindow", {{"buttonTextKey", "get"}}},
          {"sections", std::move(sections)}}}};
    auto data = MakeShared<LibraryData>(FromJson<LibraryData>(catalogue.dump()));
    data->Init(true);
    // The catalogue must be in place before the scene opens, since the screen builds its rows from
    // it.
    LibraryDataManager::Instance->CurrentLibraryData = data;
    LibraryManager::OpenScene();
    // Instance is set before the screen has built itself, so the featured section is waited for as
    // well.
    WaitUntil([] { return LibraryManager::Instance && LibraryManager::Instance->FeaturedSection(); });
    Step(2);
  }

  // Closing runs over several frames, and opening again while Instance is set only logs an error,
  // so this waits until it is gone. With no screen open it does nothing.
  void CloseIfOpen() {
    if (!LibraryManager::Instance) return;
    LibraryManager::Instance->CloseScene();
    WaitUntil([] { return !LibraryManager::Instance; });
  }

  // A Top10 section gets the title text with places for the country; any other type gets the plain
  // one. The comparison is exact, so the type's spelling matters here though the catalogue reads
  // it in any case.
  static Json Section(int id, std::string_view type, std::string_view look, std::vector<int> games) {
    return {{"id", id},
            {"type", type},
            {"template", look},
            {"titleTextKey", type == "Top10" ? "top" : "title"},
            {"games", std::move(games)}};
  }

  // Searches the scene at each call, so the result belongs to the screen that is open now and must
  // not be kept across a close.
  static std::vector<Ref<LibraryGamesScroll>> Rows() {
    return LibraryManager::Instance->ScrollRect()
        ->GetContent()
        .GetObject()
        .GetComponentsInChildren<LibraryGamesScroll>();
  }
  // Gives the order among the strip's children, which stays the same in Hebrew although the games
  // then stand from right to left.
  static std::vector<int> ShownIds(const LibraryGamesScroll& row) {
    std::vector<int> ids;
    for (const Ref<SceneObject>& item : row.ScrollRect()->GetContent().GetObject().GetChildren()) {
      ids.push_back(item->GetComponent<LibraryGameItem>()->GetGame()->id);
    }
    return ids;
  }
  static std::string Title(const LibraryGamesScroll& row) {
    return row.GetObject().Find("Title")->GetComponent<Text>()->GetText();
  }

  LoopbackServer _server;
  std::string _picture;
  // Ids start at 1, so 0 means that no game has the badge. Game reads both fields when Open writes
  // the catalogue.
  int _newGame = 0;
  int _choiceGame = 0;
  // Text under the key get, which the featured game, the game page and the bundle page use for
  // their buttons.
  std::string _getText = "Get it";
};

TEST_F(LibraryScreenTest, OpensOverTheSceneBuildsItsRowsAndPlaysItsVoiceOnce) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2, 3}), Section(2, "None", "Round", {4, 5})}));
  EXPECT_TRUE(Scenes::FindLoaded("Library"));
  // The library is loaded beside the running scene and doesn't become the active one.
  EXPECT_EQ(Scenes::GetActive().GetName(), kEmptyScene);
  EXPECT_EQ(Rows().size(), 2u);
  EXPECT_EQ(Rows()[1]->GetObject().GetName(), "RoundGamesScroll");
  EXPECT_EQ(std::ranges::count(TakeSounds(), "MIVO_Voice_8"), 1);

  // A second opening is refused with an error, and the open screen stays usable: it is closed in
  // the usual way next.
  LibraryManager::OpenScene();
  ExpectError("LibraryManager.Instance != null");
  LibraryManager::Instance->CloseScene();
  WaitUntil([] { return !LibraryManager::Instance; });
  EXPECT_FALSE(Scenes::FindLoaded("Library"));
  EXPECT_FALSE(*LibraryManager::IsSceneOpen);
}

TEST_F(LibraryScreenTest, TheFeaturedGameAmongTheFirstFourOfTheRowBelowMovesDown) {
  struct Case {
    std::vector<int> games;
    int featured;
    std::vector<int> shown;
  };
  // Featured 3 stands third, so it is taken out and set down again at the seventh place. Featured
  // 5 is the fifth game, outside the first four, and nothing moves. A row of five has no seventh
  // place, so 2 goes to the end.
  const Case cases[] = {{{1, 2, 3, 4, 5, 6, 7, 8, 9}, 3, {1, 2, 4, 5, 6, 7, 3, 8, 9}},
                        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, 5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
                        {{1, 2, 3, 4, 5}, 2, {1, 3, 4, 5, 2}}};
  for (const Case& test : cases) {
    Open(Json::array({Section(1, "None", "Regular", test.games), Section(2, "None", "Regular", test.games)}),
         test.featured);
    EXPECT_THAT(ShownIds(*Rows()[0]), ElementsAreArray(test.shown)) << "featured " << test.featured;
    EXPECT_THAT(ShownIds(*Rows()[1]), ElementsAreArray(test.games)) << "only the row right below it";
    CloseIfOpen();
  }
}

TEST_F(LibraryScreenTest, TheFeaturedGamesPageTellsItCameFromTheFeaturedSection) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2, 3, 4, 5, 6, 7, 8, 9})}), 3);
  LibraryManager::Instance->FeaturedSection().As<LibraryRegularFeaturedSection>()->OnPlayButtonClick();
  const Ref<LibraryGameWindow> page = LibraryManager::Instance->GameWindow();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->GetGame()->id, 3);
  // No row leads to this page, so the three places that otherwise hold the section's id, the
  // game's place and the row's place are -1.
  EXPECT_THAT(*page->GetAnalyticsContext(), ElementsAre("Library", "Fallback_LibraryView_Landscape", "3", "0", "-1",
                                                        "-1", "-1", "Regular", "FeaturedGame"));
}

TEST_F(LibraryScreenTest, ARowsContextCountsItsPlacesFromOne) {
  Open(Json::array({Section(7, "None", "Regular", {1, 2}), Section(8, "None", "Round", {4, 5, 6})}));
  const Ref<LibraryGameItem> third =
      Rows()[1]->ScrollRect()->GetContent().GetObject().GetChild(2).GetComponent<LibraryGameItem>();
  // Child 2 counted from zero is the third game, 6, hence place 3; section 8 is the second row,
  // hence 2. The section's id is passed as written and isn't a place.
  EXPECT_THAT(*third->GetAnalyticsContext(),
              ElementsAre("Library", "Fallback_LibraryView_Landscape", "6", "0", "8", "3", "2", "Round", "Section"));
}

TEST_F(LibraryScreenTest, RowsShowBundlesFirstAndTheirTitlesTakeTheCountryLiterally) {
  RelaunchOn(Platform::Editor);  // The Android store sells no bundles.
  // Four sections but three rows: section 3 has no games. The country's name itself looks like a
  // format string, and it must reach the title unread.
  Open(Json::array({Section(1, "None", "Regular", {1, kBundle, 2}), Section(2, "Top10", "Numbered", {}),
                    Section(3, "None", "Regular", {}), Section(4, "None", "CoverPhoto", {5})}),
       12, "{0} %s");
  const std::vector<Ref<LibraryGamesScroll>> rows = Rows();
  ASSERT_EQ(rows.size(), 3u) << "an empty row is left out";
  EXPECT_THAT(ShownIds(*rows[0]), ElementsAre(kBundle, 1, 2));
  // Neither the title nor the name is read as a format: a stray brace or a second placeholder stays as it is.
  EXPECT_EQ(Title(*rows[1]), "Best in {0} %s, {1}{");
  EXPECT_EQ(ShownIds(*rows[1]).size(), 10u);
  EXPECT_EQ(rows[2]->GetObject().GetName(), "CoverGamesScroll");
}

TEST_F(LibraryScreenTest, AContentRowShowsOneItemPerContentInItsOrder) {
  // Game 4 comes twice with different content, and game 99 doesn't exist. The row keeps both items
  // of game 4 and passes over 99, which gives 4, 4, 3.
  const Json content = Json::array({{{"id", 2}, {"gameId", 4}},
                                    {{"id", 1}, {"gameId", 4}},
                                    {{"id", 1}, {"gameId", 99}},
                                    {{"id", 1}, {"gameId", 3}}});
  Json contentSection = Section(5, "Content", "CoverPhoto", {});
  contentSection["content"] = content;
  Json plainSection = Section(6, "None", "Regular", {});
  // The same content in a section of type None has no effect, because that type is filled from
  // games, which is empty here.
  plainSection["content"] = content;
  Open(Json::array({contentSection, plainSection}));
  ExpectError("No game found for gameId[99]");
  const std::vector<Ref<LibraryGamesScroll>> rows = Rows();
  ASSERT_EQ(rows.size(), 1u) << "a row of games without games is left out, whatever content it names";
  EXPECT_EQ(rows[0]->GetObject().GetName(), "CoverContentGamesScroll");
  EXPECT_THAT(ShownIds(*rows[0]), ElementsAre(4, 4, 3)) << "a missing game is skipped";
}

TEST_F(LibraryScreenTest, ATopTenRowWithoutACountryIsTitledTopTen) {
  // An empty country name, for which the lookup by en and US finds nothing either. The catalogue's
  // text can't be completed then, so a plain title replaces it.
  Open(Json::array({Section(2, "Top10", "Numbered", {})}), 12, "");
  EXPECT_TRUE(WasLogged("Failed to get native country name! languageCode[en] countryCode[US]"));
  EXPECT_EQ(Title(*Rows()[0]), "Top 10");
}

TEST_F(LibraryScreenTest, BadgeWordsAreDrawnInReadingOrderInEveryLanguage) {
  _newGame = 1;
  _choiceGame = 2;
  const auto badgeText = [](const LibraryGamesScroll& row, size_t index) {
    return row.ScrollRect()
        ->GetContent()
        .GetObject()
        .GetChildren()
        .at(index)
        ->Find("Badge/Text")
        ->GetComponent<Text>()
        ->GetText();
  };
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  EXPECT_EQ(badgeText(*Rows().at(0), 0), "NEW");
  EXPECT_EQ(badgeText(*Rows().at(0), 1), "OUR PICK");
  CloseIfOpen();

  // The language changes while the screen is closed; the next Open makes rows and badges anew in
  // it.
  LocalizationManager& localization = *LocalizationManager::instance;
  const LanguageChoice hebrew = localization.GetSupportedLanguage("Israel", SystemLanguage::Hebrew);
  localization.SetLanguage(hebrew.country, hebrew.language);
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  // Drawn from left to right: the letters of each word, and the words, come last first.
  EXPECT_EQ(badgeText(*Rows().at(0), 0), "שדח");
  EXPECT_EQ(badgeText(*Rows().at(0), 1), "ונלש הריחבה");
  LibraryManager::Instance->ShowGameWindow(1, 1);
  EXPECT_EQ(
      LibraryManager::Instance->GameWindow()->GetObject().Find("Info/Icon/New/Text")->GetComponent<Text>()->GetText(),
      "שדח")
      << "and so on the game's page";
}

// In every kind of row, a game of the top ten that is also new or our pick shows both badges whole: the top ten's
// crown inside the strip that clips the row, and its badge clear of the other badge's word.
TEST_F(LibraryScreenTest, EveryRowShowsBothBadgesOfAGameWholeAndApart) {
  _newGame = 1;
  _choiceGame = 2;
  const auto corners = [](const SceneObject& item, std::string_view path) {
    return item.Find(path)->GetComponent<RectTransform>()->GetWorldCorners();
  };
  // Two boxes, each perhaps turned, overlap unless a side of one has the whole of the other beyond it.
  const auto overlap = [](const std::array<Vector2, 4>& a, const std::array<Vector2, 4>& b) {
    for (const std::array<Vector2, 4>* box : {&a, &b}) {
      // Eight sides give the directions to test. Along each side's normal both boxes shrink to a
      // span, and a gap between the spans in any one direction proves them apart.
      for (size_t i = 0; i < 4; ++i) {
        const Vector2 side = (*box)[(i + 1) % 4] - (*box)[i];
        // Not brought to unit length: both spans are stretched by the same factor, so comparing
        // them is unaffected.
        const Vector2 normal{-side.y, side.x};
        const auto extent = [&](const std::array<Vector2, 4>& corners) {
          const auto [low, high] =
              std::ranges::minmax(corners | std::views::transform([&](Vector2 corner) { return Dot(corner, normal); }));
          return std::pair{low, high};
        };
        const auto [lowA, highA] = extent(a);
        const auto [lowB, highB] = extent(b);
        // Spans of 0 to 10 and 12 to 20 leave a gap, since 10 < 12, and settle the answer. Spans
        // of 0 to 10 and 10 to 20 only touch, which counts as overlapping.
        if (highA < lowB || highB < lowA) return false;
      }
    }
    return true;
  };
  // A game is of the top ten when such a row holds it.
  Json sections = Json::array({Section(1, "Top10", "Numbered", {})});
  int id = 1;
  for (const std::string_view look :
       {"Regular", "Round", "Numbered", "RegularBig", "RoundBig", "NumberedBig", "CoverPhoto", "CoverPhotoBig"}) {
    sections.push_back(Section(++id, "None", look, {1, 2, 3}));
  }
  Open(sections);
  // One top-ten row and eight looks. Without this check a row left out would go unnoticed, as the
  // loop below would just skip it.
  ASSERT_EQ(Rows().size(), 9u);
  for (const Ref<LibraryGamesScroll>& row : Rows()) {
    const Bounds strip = row->ScrollRect()->GetComponent<RectTransform>()->GetWorldBounds();
    for (const Ref<SceneObject>& item : row->ScrollRect()->GetContent().GetObject().GetChildren()) {
      const std::string where =
          fmt::format("{}, game {}", row->GetObject().GetName(), item->GetComponent<LibraryGameItem>()->GetGame()->id);
      const Ref<SceneObject> top10 = item->Find("Top10");
      ASSERT_TRUE(top10 && top10->IsActiveSelf()) << where;
      EXPECT_LE(top10->GetComponent<RectTransform>()->GetWorldBounds().GetMax().y, strip.GetMax().y + 0.01f) << where;
      // Only games 1 and 2 carry a badge; for the others there is no word to keep clear of.
      if (!item->Find("Badge")->IsActiveSelf()) continue;
      EXPECT_FALSE(overlap(corners(*item, "Top10"), corners(*item, "Badge/Text"))) << where;
    }
  }
}

// However long its text, the button of a game's page shows it whole, and its icon beside it, after it in the order of
// reading: on the right, or on the left in Hebrew. Both keep clear of the button's round ends.
TEST_F(LibraryScreenTest, TheButtonsIconStandsAfterItsTextInsideTheButton) {
  const auto check = [](bool rightToLeft, std::string_view where) {
    LibraryManager::Instance->ShowGameWindow(1, 1);
    const SceneObject& page = LibraryManager::Instance->GameWindow()->GetObject();
    const Bounds button = page.Find("Info/Cta")->GetComponent<RectTransform>()->GetWorldBounds();
    const Bounds icon = page.Find("Info/Cta/Icon")->GetComponent<RectTransform>()->GetWorldBounds();
    const Ref<Text> label = page.Find("Info/Cta/Text")->GetComponent<Text>();
    // The box of the drawn text and not of the label, which may be wider; it is in the label's own
    // space, hence the transform to world positions.
    const Rect extent = label->GetLayout().GetExtent();
    const float textLeft = label->GetObject().TransformPoint(extent.GetMin()).x;
    const float textRight = label->GetObject().TransformPoint(extent.GetMax()).x;
    // For a button 100 high, text and icon keep more than 30 from each end, and the two margins
    // differ by at most 5, so the pair is centred.
    const float ends = button.GetSize().y * 0.3f;
    // The leftmost and rightmost of text and icon, so the same sums hold in both reading
    // directions.
    const float left = std::min(textLeft, icon.GetMin().x) - button.GetMin().x;
    const float right = button.GetMax().x - std::max(textRight, icon.GetMax().x);
    EXPECT_GT(left, ends) << where;
    EXPECT_GT(right, ends) << where;
    EXPECT_NEAR(left, right, ends / 6) << where << ": in the middle";
    if (rightToLeft) {
      EXPECT_LT(icon.GetMax().x, textLeft) << where;
      EXPECT_GT(icon.GetMax().x, textLeft - 30) << where << ": beside the text";
    } else {
      EXPECT_GT(icon.GetMin().x, textRight) << where;
      EXPECT_LT(icon.GetMin().x, textRight + 30) << where << ": beside the text";
    }
    LibraryManager::Instance->GameWindow()->Close();
  };
  LocalizationManager& localization = *LocalizationManager::instance;
  // English comes first because the language, once set to Hebrew, is not set back inside the loop.
  for (const bool hebrew : {false, true}) {
    if (hebrew) {
      const LanguageChoice choice = localization.GetSupportedLanguage("Israel", SystemLanguage::Hebrew);
      localization.SetLanguage(choice.country, choice.language);
    }
    for (const std::string_view text : {"Get it", "Get the game from the store today, all of it"}) {
      _getText = text;
      Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
      check(hebrew, fmt::format("\"{}\"{}", text, hebrew ? " in Hebrew" : ""));
      CloseIfOpen();
    }
  }
}

// A row is read from its start: the title, the first game and a game's rank stand on the left, or on the right in
// Hebrew, where the strip opens on its first game.
TEST_F(LibraryScreenTest, ARowStartsOnTheSideWhereItsLanguageIsReadFrom) {
  const auto centreX = [](const SceneObject& object) {
    return object.GetComponent<RectTransform>()->GetWorldBounds().center.x;
  };
  // Finds a game by id, not by position, since the two languages place the same child at opposite
  // ends. A missing game throws, which ends the test.
  const auto itemOf = [](const LibraryGamesScroll& row, int id) -> const SceneObject& {
    for (const Ref<SceneObject>& item : row.ScrollRect()->GetContent().GetObject().GetChildren()) {
      if (item->GetComponent<LibraryGameItem>()->GetGame()->id == id) return *item;
    }
    throw std::out_of_range("no such game in the row");
  };
  LocalizationManager& localization = *LocalizationManager::instance;
  for (const bool hebrew : {false, true}) {
    SCOPED_TRACE(hebrew ? "Hebrew" : "English");
    if (hebrew) {
      const LanguageChoice choice = localization.GetSupportedLanguage("Israel", SystemLanguage::Hebrew);
      localization.SetLanguage(choice.country, choice.language);
    }
    Open(Json::array({Section(1, "None", "Regular", {1, 2, 3}), Section(2, "Top10", "Numbered", {})}));
    for (const Ref<LibraryGamesScroll>& row : Rows()) {
      // Games 1 and 2 are the first two in both rows, so comparing their centres shows the
      // direction.
      const float first = centreX(itemOf(*row, 1));
      const float second = centreX(itemOf(*row, 2));
      const float middle = row->ScrollRect()->GetObject().GetComponent<RectTransform>()->GetWorldBounds().center.x;
      const Ref<Text> title = row->GetObject().Find("Title")->GetComponent<Text>();
      if (hebrew) {
        EXPECT_GT(first, second);
        EXPECT_GT(first, middle) << "the strip opens on the first game";
        EXPECT_GT(centreX(title->GetObject()), middle);
        EXPECT_FALSE(IsLeftAligned(title->GetAlignment()));
      } else {
        EXPECT_LT(first, second);
        EXPECT_LT(first, middle);
        EXPECT_LT(centreX(title->GetObject()), middle);
        EXPECT_TRUE(IsLeftAligned(title->GetAlignment()));
      }
    }
    EXPECT_THAT(ShownIds(*Rows().at(0)), ElementsAre(1, 2, 3)) << "in their order among the strip's children";
    // The rank stands before its game in the order of reading, and the top-ten badge at the picture's left.
    const SceneObject& ranked = itemOf(*Rows().at(1), 1);
    const float number = centreX(*ranked.Find("Number"));
    const Ref<RectTransform> picture = ranked.Find("Picture")->GetComponent<RectTransform>();
    if (hebrew) {
      EXPECT_GT(number, picture->GetWorldBounds().GetMax().x);
    } else {
      EXPECT_LT(number, picture->GetWorldBounds().GetMin().x);
    }
    // The distance is the same 44 in both languages: the badge stays at the picture's left and
    // isn't mirrored with the row.
    const float top10 = ranked.Find("Top10")->GetComponent<RectTransform>()->GetAnchoredPosition().x;
    EXPECT_FLOAT_EQ(top10 - picture->GetOffsetMin().x, 44) << "at the picture's left";
    CloseIfOpen();
  }
}

TEST_F(LibraryScreenTest, OnceBuiltTheListDropsItsLayoutGroupsAndTheirScreenAdapters) {
  // Added as the screen is made, before it builds: the list's own column, and a group of a row.
  LibraryManager::OnSceneOpen.Add(TheRun(), [this] {
    // The event comes with Instance already set but nothing built, so what is added here is there
    // when the screen builds.
    LibraryManager& screen = *LibraryManager::Instance;
    screen.ScrollRect()->GetContent().GetObject().AddComponent<AFCLayoutGroupSpacingToScreen>();
    Spawn(R"({"name": "Group", "rect": [100, 100], "row": {}, "components": {"AFCLayoutGroupPaddingToScreen": {}}})",
          {.parent = &screen.GetCanvas()->GetObject()});
  });
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  const SceneObject& content = LibraryManager::Instance->ScrollRect()->GetContent().GetObject();
  // The list keeps its column and loses the adapter, while the separate group loses its layout as
  // well.
  EXPECT_TRUE(content.GetComponent<LineLayout>()) << "the list's column stays";
  EXPECT_FALSE(content.GetComponent<AFCLayoutGroupSpacingToScreen>());
  const Ref<SceneObject> group = LibraryManager::Instance->GetCanvas()->GetObject().Find("Group");
  ASSERT_TRUE(group);
  EXPECT_FALSE(group->GetComponent<LineLayout>());
  EXPECT_FALSE(group->GetComponent<AFCLayoutGroupPaddingToScreen>());
}

TEST_F(LibraryScreenTest, ARowScaledForTheScreenIsScaledWhenItIsBuilt) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  // All three screen kinds get 1.5, so the result doesn't depend on which of them the test's
  // screen is.
  SceneObject& row = Spawn(R"({"name": "Row", "rect": [600, 300], "children": [
    {"name": "View", "rect": [600, 200], "scroll": {"content": "Content"},
     "children": [{"name": "Content", "rect": [1200, 200]}]}],
    "components": {"LibraryGamesScroll": {"_scrollRect": "View"},
                   "AFCLibrarySectionScaleToScreen": {"_tablet": 1.5, "_long": 1.5, "_veryLong": 1.5, "_scrollRect": "View"}}})",
                           {.parent = &LibraryManager::Instance->ScrollRect()->GetContent().GetObject()});
  const LibrarySection& section = LibraryDataManager::Instance->CurrentLibraryData->regularStructure->sections.at(0);
  // No frame runs between Init and the check, so the scale must be set by Init itself and not by a
  // later update.
  row.GetComponent<LibraryGamesScroll>()->Init(section, nullptr);
  EXPECT_FLOAT_EQ(row.Find("View")->GetLocalScale3D().y, 1.5f);
}

TEST_F(LibraryScreenTest, TheRunningGamesPageButtonLeavesTheLibraryInsteadOfOpeningAnything) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  // The running game isn't among the twelve written ones; Init gives it an entry of its own, which
  // is what the page shows.
  LibraryManager::Instance->ShowGameWindow(SettingsManager::MainSettings().gameId, 1);
  // A copy, taken with the page open. The press must leave the current context equal to it at
  // once, before any frame has run.
  const Context::Items before = *Context::Current;
  LibraryManager::Instance->GameWindow()->OnCTAButtonClick();
  EXPECT_EQ(*Context::Current, before) << "the page's context is let go at once";
  EXPECT_TRUE(WaitUntil([] { return !LibraryManager::Instance; }));
}

TEST_F(LibraryScreenTest, ABundlesPageAndAGamesPageAreMadeOnceEach) {
  // Comes before Open, because the relaunch ends whatever screen and catalogue there were.
  RelaunchOn(Platform::Editor);
  Open(Json::array({Section(1, "None", "Regular", {kBundle, 1, 2})}));
  LibraryManager& screen = *LibraryManager::Instance;
  screen.ShowGameWindow(kBundle, 1);
  const Ref<LibraryGameBundleWindow> bundlePage = screen.GameBundleWindow();
  ASSERT_TRUE(bundlePage);
  EXPECT_EQ(bundlePage->GetGameBundle()->id, kBundle);
  bundlePage->Close();
  screen.ShowGameWindow(1, 1);
  screen.GameWindow()->Close();
  // The page was closed, not destroyed, so the second call finds it again instead of making
  // another.
  screen.ShowGameWindow(kBundle, 1);
  EXPECT_EQ(screen.GameBundleWindow(), bundlePage);
  // Closed pages are inactive and a plain search could pass them over, so inactive objects are
  // included in the count.
  EXPECT_EQ(screen.GetObject().GetComponentsInChildren<LibraryGameBundleWindow>(Include::Inactive).size(), 1u);
  EXPECT_EQ(screen.GetObject().GetComponentsInChildren<LibraryGameWindow>(Include::Inactive).size(), 1u);
}

TEST_F(LibraryScreenTest, TheGamesMusicKeepsQuietWhileAPageWithItsTrailerIsOpen) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  const AudioSource& music = *BackgroundMusic::instance->GetComponent<AudioSource>();
  // Were the music muted from the start, the check after opening the page would prove nothing.
  ASSERT_FALSE(music.IsMuted());
  LibraryManager::Instance->ShowGameWindow(1, 1);
  Step();
  EXPECT_TRUE(music.IsMuted());
  LibraryManager::Instance->GameWindow()->Close();
  // Close takes effect over some time, so the sound is checked once the page's object is inactive,
  // within two seconds at most.
  ASSERT_TRUE(AdvanceUntil([] { return !LibraryManager::Instance->GameWindow()->GetObject().IsActiveSelf(); }, 2s));
  EXPECT_FALSE(music.IsMuted());
}

TEST_F(LibraryScreenTest, AGamesPageListsItsSkillsWithDotsBetweenDifferentOnes) {
  Open(Json::array({Section(1, "None", "Regular", {1, 2})}));
  LibraryManager::Instance->ShowGameWindow(1, 1);
  const Ref<SceneObject> skills = LibraryManager::Instance->GameWindow()->GetObject().Find("Skills");
  std::vector<std::string> names;
  for (const Ref<SceneObject>& child : skills->GetChildren()) names.push_back(child->GetName());
  // Game lists the skills 1, 3 and 1, yet a single dot is expected, after the second card. The two
  // equal skills stand side by side, and only the change to the third card gets a dot.
  EXPECT_THAT(names, ElementsAre("SkillItem", "SkillItem", "SkillDot", "SkillItem"));

  // "Run" would fit its box at the largest size and the long label only smaller: the row shows both at the smaller
  // size.
  std::vector<int> sizes;
  int largest = 0;
  for (const Ref<LibrarySkillItem>& item : skills->GetComponentsInChildren<LibrarySkillItem>()) {
    sizes.push_back(item->GetText()->GetLayout().GetFontSize());
    largest = item->GetText()->GetStyle().maxSize;
  }
  ASSERT_EQ(sizes.size(), 3u);
  EXPECT_THAT(sizes, Each(sizes.front()));
  // Equal sizes alone could also mean that nothing shrank; being below the largest shows that the
  // long label decided.
  EXPECT_LT(sizes.front(), largest);

  // The longest name keeps clear of its card's round ends.
  for (const Ref<LibrarySkillItem>& item : skills->GetComponentsInChildren<LibrarySkillItem>()) {
    const Bounds card = item->GetObject().GetComponent<RectTransform>()->GetWorldBounds();
    const Text& label = *item->GetText();
    const Rect extent = label.GetLayout().GetExtent();
    // On a card 50 high the text must stay more than 11 away from both ends.
    const float ends = card.GetSize().y * 0.22f;
    EXPECT_GT(label.GetObject().TransformPoint(extent.GetMin()).x - card.GetMin().x, ends) << label.GetText();
    EXPECT_GT(card.GetMax().x - label.GetObject().TransformPoint(extent.GetMax()).x, ends) << label.GetText();
  }
}

}  // namespace
}  // namespace mivo
