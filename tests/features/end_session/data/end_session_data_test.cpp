#include <nlohmann/json.hpp>

#include "cloud/client/cloud_test.h"
#include "cloud/client/mivo_cloud_manager.h"
#include "cloud/client/user.h"
#include "features/end_session/data/cards_model.h"
#include "features/end_session/data/end_session_data_manager.h"
#include "features/end_session/data/end_session_response.h"
#include "framework/utils/platform.h"
#include "framework/utils/stored_data.h"

namespace mivo {
namespace {

using ::testing::ElementsAre;

class EndSessionDataTest : public CloudTest {
 protected:
  /// Asks the stand-in for a snapshot, as the cards do.
  std::optional<EndSessionResponse> AskForSnapshot() {
    WaitUntil([] { return User::CanUseCloud(); });
    std::optional<EndSessionResponse> reply;
    Json parameters = {{"installed_games", {100}}};
    MivoCloudManager::Instance->SendOperation("getSnapshot", &parameters,
                                              {TheRun(), [&](const std::string& text) { reply.emplace(text); }});
    WaitUntil([&] { return reply.has_value(); });
    return reply;
  }

  /// A promotion of games 0 to `count` - 1 with a stored turn.
  static CrossPromotionData Promotion(int count, int cards, std::optional<CrossPromotionData::State> state) {
    CrossPromotionData promotion;
    promotion.id = 7;
    promotion.numOfCards = cards;
    promotion.rotationInterval = 600;
    for (int i = 0; i < count; ++i) promotion.games.push_back({.gameId = i});
    // Without a state nothing is written, and nothing is cleared either.
    if (state) StoredSettings::SetString(promotion.GetStoredSettingKey(), ToJson(*state));
    return promotion;
  }

  static std::vector<int> Shown(CrossPromotionData& promotion) {
    std::vector<int> ids;
    // value() throws when the promotion has no games to show, so the case of too few games asks
    // GetGamesToShow itself.
    for (const CrossPromotionData::Game& game : promotion.GetGamesToShow().value()) ids.push_back(game.gameId);
    return ids;
  }

  static CrossPromotionData::State Stored(CrossPromotionData& promotion) {
    return Utils::TryLoadSerializableClassFromStoredSettings<CrossPromotionData::State>(promotion.GetStoredSettingKey())
        .value();
  }

  // Milliseconds to seconds, the unit of rotationInterval.
  static int64_t Now() { return Utils::GetTimeNow() / 1000; }
};

TEST_F(EndSessionDataTest, ASnapshotReplyNeedsEveryFieldAndLeavesOutTheInstalledGames) {
  _cloud.SetSnapshot({100, 105, 101}, 2, 8000);
  const std::optional<EndSessionResponse> reply = AskForSnapshot();
  ASSERT_TRUE(reply && reply->IsResultOk());
  // 100 is what AskForSnapshot names as installed; the rest keep their order.
  EXPECT_THAT(reply->gameIds, ElementsAre(105, 101));
  EXPECT_EQ(reply->cardsInterval, 8000);
  EXPECT_EQ(reply->topTitleText, "Play next");
  EXPECT_EQ(reply->cardsAmount, 2);

  _cloud.SetSnapshot({105, 101}, 0, 8000);
  EXPECT_FALSE(AskForSnapshot()->IsResultOk()) << "no cards to show";
  _cloud.SetSnapshot({100}, 2, 8000);
  EXPECT_FALSE(AskForSnapshot()->IsResultOk()) << "no games once the installed one is left out";
}

TEST_F(EndSessionDataTest, TheLibraryAlternativeMakesOneCardPerKnownGameUpToTheAmount) {
  // 777 is unknown and takes up no place: 103 still fills the second of the two cards.
  const std::optional<std::vector<CardsModel>> models =
      EndSessionCardsLibraryAlternative::Init({101, 777, 103}, 8000, "More games", "Play next", 2);
  EXPECT_EQ(ExpectError("No game found for gameId[777]"), 1);
  ASSERT_TRUE(models);
  ASSERT_EQ(models->size(), 2u);
  // The data is held as its base type, so this cast relies on the model being a cross-promotion,
  // as the next check confirms.
  const auto& first = static_cast<const CrossPromotionData&>(*models->at(0).data);
  EXPECT_EQ(models->at(0).cardsModelType, CardsModelType::CrossPromotion);
  EXPECT_EQ(models->at(0).id, -1);
  EXPECT_EQ(first.games.at(0).gameId, 101);
  EXPECT_EQ(first.games.at(0).assets.snapshotCardCoverPhoto, "media/library/bakery_cover.png");
  EXPECT_EQ(static_cast<const CrossPromotionData&>(*models->at(1).data).games.at(0).gameId, 103);

  // Init also leaves its result in the manager, with the two titles as texts under fixed keys.
  const EndSessionDataManager& manager = *EndSessionDataManager::Instance;
  EXPECT_EQ(manager.LastResponseData->snapshotCardsInterval, 8000);
  EXPECT_EQ(manager.CurrentBaseData, manager.LastResponseData->baseData);
  EXPECT_EQ(manager.CurrentBaseData->GetLocalizationText("explore_mivo"), "More games");
  EXPECT_EQ(manager.CurrentBaseData->GetLocalizationText("play_next"), "Play next");

  EXPECT_EQ(EndSessionCardsLibraryAlternative::Init({101, 102, 103}, 8000, "a", "b", 1)->size(), 1u);
  // No ids give no value at all, not an empty list.
  EXPECT_FALSE(EndSessionCardsLibraryAlternative::Init({}, 8000, "a", "b", 1));
}

TEST_F(EndSessionDataTest, APromotionTakesTurnsAmongItsGamesOncePerInterval) {
  CrossPromotionData fresh = Promotion(5, 2, std::nullopt);
  EXPECT_THAT(Shown(fresh), ElementsAre(0, 1));
  EXPECT_THAT(Stored(fresh).lastGamesIndexes, ElementsAre(0, 1));

  // 601 s is past the interval of 600. The turn goes on after index 4, and (4 + 1) % 5 = 0, so 0
  // and 1 follow.
  CrossPromotionData due = Promotion(5, 2, CrossPromotionData::State{{3, 4}, Now() - 601});
  EXPECT_THAT(Shown(due), ElementsAre(0, 1));
  EXPECT_THAT(Stored(due).lastGamesIndexes, ElementsAre(0, 1));
  EXPECT_THAT(Shown(due), ElementsAre(0, 1)) << "chosen once per model";

  CrossPromotionData notYet = Promotion(5, 2, CrossPromotionData::State{{3, 4}, Now() - 10});
  EXPECT_THAT(Shown(notYet), ElementsAre(3, 4));

  CrossPromotionData all = Promotion(2, 2, std::nullopt);
  EXPECT_THAT(Shown(all), ElementsAre(0, 1));
  CrossPromotionData tooFew = Promotion(1, 2, std::nullopt);
  // Two cards cannot be filled from one game, so there is no value instead of a shorter list.
  EXPECT_FALSE(tooFew.GetGamesToShow());
  EXPECT_EQ(ExpectError("numOfCards > games.Length! numOfCards[2] games.Length[1]"), 1);
}

TEST_F(EndSessionDataTest, AStoredTurnWithANegativeIndexIsDroppedAndAHugeOneCountsRound) {
  // Once within the interval, where a stored turn would be shown as it is, and once after it,
  // where it would be counted on from.
  for (const int64_t setTime : {Now() - 10, Now() - 601}) {
    CrossPromotionData promotion = Promotion(5, 2, CrossPromotionData::State{{-3, 4}, setTime});
    EXPECT_THAT(Shown(promotion), ElementsAre(0, 1));
    EXPECT_THAT(Stored(promotion).lastGamesIndexes, ElementsAre(0, 1));
  }
  // The largest index there is counts round the games like any other: 2147483647 is 2 of 5, so 3 and 4 follow.
  CrossPromotionData huge =
      Promotion(5, 2, CrossPromotionData::State{{1, std::numeric_limits<int>::max()}, Now() - 601});
  // The remainder has to come before the step to the next game, as 2147483647 + 1 does not fit an
  // int.
  EXPECT_THAT(Shown(huge), ElementsAre(3, 4));
}

}  // namespace
}  // namespace mivo
