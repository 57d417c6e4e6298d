// Plays the scripts of tests/play/stand-in/ in the real program against the stand-in service, at the three sizes of
// screen that pictures are taken at. The pictures go to play/stand-in/ beside the program.
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

#include "app/program.h"
#include "bake/art/png.h"
#include "bake/art/svg.h"
#include "cloud/client/cloud_settings.h"
#include "engine/core/services.h"
#include "engine/core/strings.h"
#include "engine/scene/content.h"
#include "framework/utils/screen_type.h"
#include "support/app_test.h"
#include "support/cloud_stand_in.h"
#include "support/loopback_server.h"
#include "support/media.h"
#include "support/screen_texts.h"

namespace {

using namespace testing_support;

struct Size {
  Vector2Int pixels;
  std::string_view screenType;
};
constexpr Size kSizes[] = {{{1024, 768}, "LandscapeTablet"}, {{1280, 720}, "Wide"}, {{1560, 720}, "VeryWide"}};

class StandInPlayTest : public AppTest {
 protected:
  // The program makes the app of its own.
  void SetUp() override {}
  void TearDown() override { mivo::CloudSettings::Override(std::nullopt); }

  /// Plays the script at each size, each on a new profile, and gives the status of the last one that failed. An error
  /// that the game logs fails the test, unless it contains one of `expectedErrors`.
  app::ExitStatus PlayAtEachSize(std::string_view name, const std::function<void(CloudStandIn&)>& setUp,
                                 const std::vector<std::string_view>& expectedErrors = {}) {
    // The presets build in build/PRESET/ of the sources.
    const std::filesystem::path source = Content::BesideProgram("../../tests/play/stand-in") / name;
    EXPECT_TRUE(std::filesystem::exists(source)) << source;
    std::ostringstream text;
    text << std::ifstream(source).rdbuf();
    const std::filesystem::path pictures = Content::BesideProgram("play/stand-in");
    std::filesystem::create_directories(pictures);
    app::ExitStatus status = app::ExitStatus::Success;
    for (const Size& size : kSizes) {
      CloudStandIn cloud;
      mivo::CloudSettings::Override(
          mivo::CloudSettings{.localHostUrl = cloud.GetUrl(), .defaultPassphrase = cloud.GetDefaultPassphrase()});
      std::string script = ReplaceAll(text.str(), "{window}", fmt::format("GameUpdate_{}", size.screenType));
      script = ReplaceAll(script, "{size}", fmt::format("{}x{}", size.pixels.x, size.pixels.y));
      script = ReplaceAll(script, "shot ", fmt::format("shot {}/", pictures.string()));
      const std::filesystem::path file = GetProfile() / fmt::format("{}-{}", size.screenType, name);
      std::ofstream(file) << script;
      app::Program program({.profile = GetProfile() / size.screenType / "profile",
                            .size = size.pixels,
                            .isHeadless = true,
                            .script = file,
                            .contentFolders = {Content::BesideProgram()}});
      // The game's program decodes videos with FFmpeg, which only it links; here the shipped trailers show their own
      // pictures, and any other video numbered blank ones.
      engine::Services::Provide<engine::VideoDecoder, TestVideoDecoder>();
      setUp(cloud);
      std::ostringstream errors;
      const app::ExitStatus played = program.Run(errors);
      EXPECT_EQ(played, app::ExitStatus::Success) << name << " at " << size.screenType << ": " << errors.str();
      for (const std::string& error : TakeErrors()) {
        if (std::ranges::none_of(expectedErrors,
                                 [&](std::string_view part) { return error.find(part) != std::string::npos; })) {
          ADD_FAILURE() << name << " at " << size.screenType << " logged the error: " << error;
        }
      }
      if (played != app::ExitStatus::Success) status = played;
    }
    return status;
  }

  /// A part of one of the game's sheets, as the service would send it: the view box of the sheet that is drawn.
  static std::string Picture(std::string_view sheet, std::string_view viewBox, Vector2Int size) {
    std::ostringstream text;
    text << std::ifstream(Content::BesideProgram("../../assets/art") / sheet).rdbuf();
    const std::string svg = text.str();
    const size_t start = svg.find("viewBox=\"") + 9;
    const std::string framed = svg.substr(0, start) + std::string(viewBox) + svg.substr(svg.find('"', start));
    return bake::EncodePng(bake::Svg(framed).Render(size.x, size.y));
  }
  static std::string Cover() { return Picture("MivoCore/Art/update.svg", "20 25 800 450", {800, 450}); }
};

TEST_F(StandInPlayTest, ARequiredUpdate) {
  PlayAtEachSize("update-required.txt", [](CloudStandIn& cloud) { cloud.OfferGameUpdate("1", Cover()); });
}

TEST_F(StandInPlayTest, AnOptionalUpdateAndTheMapsMarks) {
  LoopbackServer pictures;
  const std::string icon =
      pictures.Serve("/icon.png", Picture("MivoCore/Art/update.svg", "1195 115 210 210", {150, 150}));
  const std::string cover = pictures.Serve("/cover.png", Cover());
  // The treetop has an update, and the campsite is open to play.
  const std::string config = fmt::format(
      R"({{"zoneBuildingItems": [{{"id": 7, "iconUrl": "{}", "coverUrl": "{}", "videoUrl": "", "type": 3}},
                                 {{"id": 4, "iconUrl": "", "coverUrl": "{}", "videoUrl": "", "type": 1}}]}})",
      icon, cover, cover);
  // The treetop's update has no video, which the popup's video says.
  PlayAtEachSize("update-optional.txt",
                 [&](CloudStandIn& cloud) {
                   cloud.OfferGameUpdate("0", Cover());
                   cloud.Handle("tavro-land/remote-config", [&cloud, config](const CloudStandIn::Call& call) {
                     return cloud.AcceptSigned(call, nlohmann::json{{"config_data", config}}.dump());
                   });
                 },
                 {"videoUrl is null or empty!"});
}

TEST_F(StandInPlayTest, TheNextGameThatTheServiceSuggests) {
  PlayAtEachSize("next-game.txt", [](CloudStandIn& cloud) { cloud.SetNextGame(103, "Doctor"); });
}

/// The content server's bundles, under the labels that the features ask for by default, and the screens' words.
void OfferTheServersScreens(CloudStandIn& cloud) {
  const std::string texts = ReadScreenTexts(Content::BesideProgram("content").string());
  cloud.OfferContent(Content::BesideProgram("remote-content/bundles").string(),
                     fmt::format(R"({{"localization_texts": {}}})", texts));
}

TEST_F(StandInPlayTest, TheHubThatTheContentServerSends) { PlayAtEachSize("servers-hub.txt", OfferTheServersScreens); }

TEST_F(StandInPlayTest, MyGamesThatTheContentServerSends) {
  PlayAtEachSize("servers-my-games.txt", OfferTheServersScreens);
}

TEST_F(StandInPlayTest, TheFeedThatTheContentServerSends) {
  PlayAtEachSize("servers-feed.txt", OfferTheServersScreens);
}

TEST_F(StandInPlayTest, TheLibraryThatTheContentServerSends) {
  PlayAtEachSize("servers-library.txt", OfferTheServersScreens);
}

TEST_F(StandInPlayTest, HomeWithTheHubAndTheFeaturedGame) {
  PlayAtEachSize("home.txt", [](CloudStandIn&) {});
}

// The whole first day and the next launch, as tests/play/ has them, on one profile with the cloud: the one difference
// is that a game that the cloud does not hold under store review asks for a rating as the new avatar arrives.
TEST_F(StandInPlayTest, TheFirstDayAndTheNextWithTheCloud) {
  const std::filesystem::path plays = Content::BesideProgram("../../tests/play");
  const std::filesystem::path pictures = Content::BesideProgram("play/stand-in/first-day");
  std::filesystem::create_directories(pictures);
  CloudStandIn cloud;
  mivo::CloudSettings::Override(
      mivo::CloudSettings{.localHostUrl = cloud.GetUrl(), .defaultPassphrase = cloud.GetDefaultPassphrase()});
  for (const std::string_view name : {"first-day.txt", "first-day/next-day.txt"}) {
    std::ostringstream text;
    text << std::ifstream(plays / name).rdbuf();
    std::string script = ReplaceAll(text.str(), "shot ", fmt::format("shot {}/", pictures.string()));
    constexpr std::string_view kNoRating = "expect-not RateUs_Landscape";
    if (name == "first-day.txt") {
      ASSERT_NE(script.find(kNoRating), std::string::npos) << "where the rating is asked for";
      script = ReplaceAll(
          script, kNoRating,
          fmt::format("expect RateUs_Landscape\nshot {}/rate-us.png\ntap RateUs_Landscape/Panel/Close\nwait 1",
                      pictures.string()));
    }
    const std::filesystem::path file = GetProfile() / std::filesystem::path(name).filename();
    std::ofstream(file) << script;
    app::Program program({.profile = GetProfile() / "profile",
                          .size = {1280, 720},
                          .isHeadless = true,
                          .script = file,
                          .contentFolders = {Content::BesideProgram()}});
    engine::Services::Provide<engine::VideoDecoder, TestVideoDecoder>();
    std::ostringstream errors;
    EXPECT_EQ(program.Run(errors), app::ExitStatus::Success) << name << ": " << errors.str();
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << name << " logged the error: " << error;
  }
  EXPECT_THAT(cloud.GetOps(), ::testing::IsSupersetOf({"registerDevice", "clientState", "getLibrary", "clientEvent"}));
}

}  // namespace
