/*
 * Lets the auto-play bot loose in a bare level and watches what it brings about: characters
 * present, animations clicked, a seat taken, rounds finished. The tests mostly wait for a state
 * with a time limit instead of counting frames, so they do not depend on the moment at which the
 * bot acts.
 */
#include "tools/auto_play/qa_auto_play_manager.h"

#include "game/animations/menu/level_contextual_animation_item.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/level_character.h"
#include "support/level_test.h"

namespace tools {
namespace {

using testing::IsEmpty;

constexpr std::string_view kChair = R"(
  {"name": "Chair", "from": "Furniture/Fixed", "position": [4, -3], "children": [
    {"name": "Seat", "position": [0, 1], "shape": {"box": [1, 0.4]},
     "components": {"LevelSitArea": {}, "PDSceneObject": {}}}]})";

class QAAutoPlayTest : public testing_support::LevelTest {
 protected:
  static QAAutoPlayManager& StartBot() { return SceneObject::Create("QAAutoPlay").AddComponent<QAAutoPlayManager>(); }

  // Gives null unless exactly one character is there, so it can serve as a condition to wait for.
  static Ref<LevelCharacter> OnlyCharacter() {
    return LevelCharacter::List.size() == 1 ? LevelCharacter::List.front() : nullptr;
  }
};

TEST_F(QAAutoPlayTest, ItCallsAFriendInMakesItActAndSitsItDown) {
  Enter(kChair);
  int animations = 0;
  // Counts clicks on the items of the animation menu, which is how the test knows that the bot has
  // chosen one.
  LevelContextualAnimationItem::OnAnimationItemClickAction.Add(TheRun(), [&] { ++animations; });
  StartBot();
  EXPECT_TRUE(*QAAutoPlayManager::IsAutoPlayOn);

  ASSERT_TRUE(AdvanceUntil([] { return static_cast<bool>(OnlyCharacter()); }, 20s));
  const Ref<LevelCharacter> friendly = OnlyCharacter();
  ASSERT_TRUE(AdvanceUntil([&] { return animations > 0; }, 10s));
  // The character is checked first in each frame, as it might be gone before it sits.
  ASSERT_TRUE(AdvanceUntil([&] { return friendly && friendly->GetInteractionHandler().GetCurrentRestArea(); }, 10s));
  EXPECT_EQ(friendly->GetInteractionHandler().GetCurrentRestArea(), Find<LevelSitArea>("Seat"));
}

TEST_F(QAAutoPlayTest, ItStartsOverAgainAndAgain) {
  Enter(kChair);
  const QAAutoPlayManager& bot = StartBot();
  int rounds = 0;
  bool wasInProgress = false;
  // A round counts when the bot's level goes from in progress to not in progress, which includes
  // having no level at all. Comparing with the frame before keeps a longer pause from counting
  // twice.
  EXPECT_TRUE(AdvanceUntil(
      [&] {
        const bool isInProgress = bot.GetLevel() && bot.GetLevel()->IsInProgress();
        if (wasInProgress && !isInProgress) ++rounds;
        wasInProgress = isInProgress;
        return rounds == 4;
      },
      30s));
  EXPECT_THAT(Present(), testing::Not(IsEmpty()));
}

TEST_F(QAAutoPlayTest, WithoutAPhoneTheFirstRoundWaitsForItForever) {
  Enter(kChair);
  // Both go before the bot starts, so that it never finds them. Ten seconds later the round is
  // still in progress and nobody has been called in.
  Find("PhoneButton")->Destroy();
  Find("PhoneCanvas")->Destroy();
  StartBot();
  Advance(10s);
  EXPECT_TRUE(QAAutoPlayManager::Instance->GetLevel()->IsInProgress());
  EXPECT_THAT(Present(), IsEmpty());
}

TEST_F(QAAutoPlayTest, ItPlaysOnlyInLevelsAndThereIsOnlyOne) {
  // The bot is created outside a level and therefore has none. The same object then gets one a
  // frame after Enter, so it must outlive the change of scene.
  QAAutoPlayManager& bot = StartBot();
  Advance(1s);
  EXPECT_EQ(bot.GetLevel(), nullptr);

  // The second bot is gone after one frame, and the first remains the instance.
  StartBot();
  Step();
  EXPECT_EQ(QAAutoPlayManager::Instance, &bot);
  EXPECT_EQ(Count(Scenes::FindAll<QAAutoPlayManager>()), 1);

  Enter();
  Step();
  ASSERT_NE(bot.GetLevel(), nullptr);
  EXPECT_TRUE(bot.GetLevel()->IsInProgress());
}

}  // namespace
}  // namespace tools
