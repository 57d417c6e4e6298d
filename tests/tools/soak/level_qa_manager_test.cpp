/*
 * Runs the soak tool on small sets of thing templates and avatars, then checks which things it
 * picks, who gets them, where the avatars stand and what they play from round to round. A test
 * that calls Soak first registers its templates, trims the stored avatars and enters a level,
 * because the manager reads all three while it sets itself up. Soak then spawns the manager and
 * waits for it, and the checks go through its singleton to the chosen templates, the placed
 * avatars and their hands. The tests of the hand helpers need no manager, since those are static
 * and work on Kim directly.
 */
#include "tools/soak/level_qa_manager.h"

#include "engine/skeleton/skeleton_renderer.h"
#include "game/animations/level_ca_handler_base.h"
#include "game/content/camping/level_foldable_tent.h"
#include "game/core/camera/game_camera.h"
#include "game/core/persistence/pd_prefab.h"
#include "game/level/areas/rest/level_sit_area.h"
#include "game/level/characters/character_test.h"

namespace {

using namespace game;
using testing::StartsWith;
using tools::LevelQAManager;
using enum CharacterHandType;

/// Offers nothing, as a handler may where its target is now. When it is relevant, it is the one that the menu shows.
class SoakSilentHandler : public LevelCAHandlerBase {
  ENGINE_TYPE(SoakSilentHandler);

 public:
  // The list is empty but the handler still counts as relevant, so the menu picks it and finds
  // nothing to play.
  LevelCAConfigs GetAnimations() override { return {}; }
  std::string GetFolderName() const override { return "Toy"; }
  bool IsValidForTarget(ICATarget&) const override { return true; }
  int GetPriority() const override { return 100; }
};

// Registering it under its base lets the JSON of a template name it among the components, as
// kSilentItem does.
REGISTER_COMPONENT(SoakSilentHandler, LevelCAHandlerBase);

/// Things to hold, each acting in a way of its own.
const std::vector<std::string> kHandItems = {R"({"from": "Toys/RedPlush"})",
                                             R"({"from": "Toys/HeartBook"})",
                                             R"({"from": "Items/Play/StressBall1"})",
                                             R"({"from": "Items/Care/Comb"})",
                                             R"({"from": "Travel/Camera"})",
                                             R"({"from": "Toys/AlarmClock"})",
                                             R"({"from": "Items/Bathroom/ToothBrush"})",
                                             R"({"from": "Garden/WateringCan"})",
                                             R"({"from": "Items/Play/Unicycle"})",
                                             R"({"from": "Stage/Microphone"})"};
// It needs a picture of its own: the soak passes over a plain item without one, whatever handler
// it carries.
constexpr std::string_view kSilentItem =
    R"({"from": "Items/Item", "sprite": "fixtures/secrets/plush/red", "components": {"SoakSilentHandler": {}}})";
/// Two rounds of the soak's loop, and a little more.
constexpr auto kTwoRounds = 15s;

class LevelQAManagerTest : public CharacterTest {
 protected:
  /// In this order, in a folder of their own.
  void AddTemplates(const std::vector<std::string>& templates) {
    // Two digits keep the order by name equal to the order by index, up to 99. Tests count on
    // these names later: the fifth template is "Soak/04", and its copy is found as "04".
    for (size_t i = 0; i < templates.size(); ++i) AddTemplate(fmt::format("Soak/{:02}", i), templates[i]);
  }

  // Deletes stored avatars from the end of the ID list until count are left. The list is a copy,
  // so deleting does not disturb the loop. The function returns void because ASSERT_GE needs that.
  static void KeepAvatars(size_t count) {
    const std::vector<int> ids = AvatarSpineDataManager::TryLoadIDList().value();
    ASSERT_GE(ids.size(), count);
    for (size_t i = count; i < ids.size(); ++i) AvatarSpineDataManager::DeleteCharacter(ids[i]);
  }

  /// Empties the level, sets the row up and gives out the things.
  void Soak() {
    // The folder must be the one that AddTemplates writes to.
    Spawn(R"({"name": "QA", "components": {"LevelQAManager": {"_templatesFolder": "Soak"}}})");
    ASSERT_TRUE(AdvanceUntil([] { return LevelQAManager::Instance && LevelQAManager::Instance->IsSetUp(); }));
  }

  // Valid only once Soak has succeeded, as the singleton is dereferenced without a check.
  static LevelQAManager& QA() { return *LevelQAManager::Instance; }
  // Avatars come in the order of the things given out, so avatar i has chosen template i.
  static LevelCharacter& Avatar(size_t index) { return *QA().GetPlacedAvatars().at(index); }
  // Reads the animation on track 0. Contextual animations have names that start with "CA/", so the
  // prefix tells a gesture from an idle.
  static std::string Playing(const LevelCharacter& avatar) {
    return avatar.GetMySkeletonAnimation().GetCurrent(0)->GetName();
  }

  /// What either hand holds.
  static Ref<LevelItem> HeldBy(LevelCharacter& avatar) {
    // The left hand is asked only when the right one is empty, and the result is null when both
    // are.
    const Ref<LevelItem> right = avatar.GetInteractionHandler().TryGetHandItem(RightHand);
    return right ? right : avatar.GetInteractionHandler().TryGetHandItem(LeftHand);
  }

  // Counts the items in the level that were made from this prefab, inactive ones included. They
  // are matched by GUID, because a copy is another object than the template. Empty entries,
  // characters and items without a PDPrefab are left out.
  static int CountCopies(const PDPrefab& prefab) {
    return static_cast<int>(std::ranges::count_if(*LevelItem::LevelItemListIncludeInactive, [&](const auto& item) {
      if (!item || item->IsCharacter()) return false;
      const Ref<PDPrefab> identity = item->GetObject().template GetComponent<PDPrefab>();
      return identity && identity->GetPrefabGuid() == prefab.GetPrefabGuid();
    }));
  }
};

TEST_F(LevelQAManagerTest, TryPutInHandFillsOnlyAnEmptyHand) {
  EnterWithKim();
  EXPECT_TRUE(LevelQAManager::TryPutInHand(Kim(), *Item("Block"), RightHand));
  // No time passes between the two calls, so the hand must count as full as soon as the first one
  // returns.
  EXPECT_FALSE(LevelQAManager::TryPutInHand(Kim(), *Item("Duck"), RightHand));
  Advance(1s);
  EXPECT_EQ(Hands().TryGetHandItem(RightHand), Item("Block"));
  EXPECT_TRUE(Item("Block")->GetInCharacter() == &Kim());
  EXPECT_FALSE(Item("Duck")->GetInCharacter());
}

TEST_F(LevelQAManagerTest, SwitchHandsMovesTheRightHandsThingFirst) {
  EnterWithKim();
  // With both hands empty, the switch must do nothing.
  LevelQAManager::SwitchHands(Kim());
  EXPECT_FALSE(Hands().TryGetHandItem(LeftHand));

  LevelQAManager::TryPutInHand(Kim(), *Item("Block"), RightHand);
  Advance(1s);
  LevelQAManager::SwitchHands(Kim());
  Advance(1s);
  EXPECT_EQ(Hands().TryGetHandItem(LeftHand), Item("Block"));
  EXPECT_FALSE(Hands().TryGetHandItem(RightHand));

  // Now the right hand is empty, so the thing in the left one moves back.
  LevelQAManager::SwitchHands(Kim());
  Advance(1s);
  EXPECT_EQ(Hands().TryGetHandItem(RightHand), Item("Block"));
  EXPECT_FALSE(Hands().TryGetHandItem(LeftHand));
}

TEST_F(LevelQAManagerTest, ThreeAvatarsTakeTheFirstThreeOfTenThings) {
  AddTemplates(kHandItems);
  KeepAvatars(3);
  EnterWithKim();
  Soak();

  ASSERT_EQ(QA().GetChosenTemplates().size(), kHandItems.size());
  EXPECT_EQ(QA().GetPlacedAvatars().size(), 3);
  for (size_t i = 0; i < kHandItems.size(); ++i) {
    // All ten templates are chosen, but only the first three get a copy, one for each avatar.
    EXPECT_EQ(CountCopies(*QA().GetChosenTemplates()[i]), i < 3 ? 1 : 0) << kHandItems[i];
  }
  // The level was emptied first.
  EXPECT_THAT(Present(), testing::SizeIs(3));
  EXPECT_FALSE(Scenes::FindObject("Block", Include::Inactive));
}

TEST_F(LevelQAManagerTest, TenAvatarsShareFourThings) {
  AddTemplates({kHandItems.begin(), kHandItems.begin() + 4});
  KeepAvatars(10);
  EnterWithKim();
  Soak();

  // The shorter list sets the number: ten avatars and four things make four pairs, and the other
  // six avatars are not placed.
  EXPECT_EQ(QA().GetPlacedAvatars().size(), 4);
  for (const Ref<PDPrefab>& prefab : QA().GetChosenTemplates()) EXPECT_EQ(CountCopies(*prefab), 1);
  for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(HeldBy(Avatar(i))) << i;
}

TEST_F(LevelQAManagerTest, ANarrowPlaceHasRoomForTwo) {
  AddTemplates(kHandItems);
  KeepAvatars(5);
  EnterWithKim();
  // The bounds must be narrowed before the soak starts, since the places are worked out from them.
  GameCamera::Current->SetBounds(Bounds::FromMinMax({-3.5f, GameCamera::BOTTOM}, {3.5f, GameCamera::TOP}));
  Soak();

  ASSERT_EQ(QA().GetPlacedAvatars().size(), 2);
  // The view is 7 wide, from -3.5 to 3.5. The two stand 3 apart and 2 from either edge; a third at
  // the same distance would be at 4.5, outside.
  EXPECT_FLOAT_EQ(Avatar(0).GetObject().GetPosition().x, -1.5f);
  EXPECT_FLOAT_EQ(Avatar(1).GetObject().GetPosition().x, 1.5f);
  EXPECT_FLOAT_EQ(Avatar(0).GetObject().GetPosition().y, GameCamera::BOTTOM + 0.5f);
}

TEST_F(LevelQAManagerTest, EachKindOfOfferIsCoveredOnceByAThingThatShows) {
  // Whether each template is kept, in the order in which they are looked at.
  const std::pair<std::string, bool> kTemplates[] = {
      {kHandItems[0], true},
      {kHandItems[0], false},                                                           // its kind is covered
      {R"({"from": "Level/LevelCharacter"})", false},                                   // a character
      {R"({"from": "Items/Item", "components": {"SoakSilentHandler": {}}})", false},    // it has no picture
      {R"({"from": "Party/JetPack", "components": {"SoakSilentHandler": {}}})", true},  // so its kind is still open
      {R"({"from": "Items/Item", "sprite": "fixtures/secrets/plush/red"})", false},     // it offers nothing
      {R"({"from": "Camping/CampChair"})", true},
      {R"({"from": "Camping/SleepingBag"})", true},
      {R"({"from": "Camping/Tent"})", true},  // a bed of another kind, in a place to crawl into once it is pitched
  };
  std::vector<std::string> templates;
  std::vector<std::string> kept;
  for (const auto& [json, isKept] : kTemplates) templates.push_back(json);
  AddTemplates(templates);
  KeepAvatars(5);
  EnterWithKim();
  // Collects the GUIDs of templates 00, 04, 06, 07 and 08, the five marked as kept. That is also
  // the number of avatars, so each kept thing gets used below.
  for (size_t i = 0; i < std::size(kTemplates); ++i) {
    if (kTemplates[i].second) kept.push_back(Templates::Load<PDPrefab>(fmt::format("Soak/{:02}", i))->GetPrefabGuid());
  }
  Soak();

  std::vector<std::string> chosen;
  for (const Ref<PDPrefab>& prefab : QA().GetChosenTemplates()) chosen.push_back(prefab->GetPrefabGuid());
  // Comparing the vectors checks the order as well as the choice.
  EXPECT_EQ(chosen, kept);
  ASSERT_EQ(QA().GetPlacedAvatars().size(), 5);
  EXPECT_TRUE(HeldBy(Avatar(0)));
  EXPECT_TRUE(Find<LevelItem>("04")->GetInCharacter() == &Avatar(1)) << "the jet pack is worn";
  // What is worn takes up neither hand.
  EXPECT_FALSE(HeldBy(Avatar(1)));
  EXPECT_TRUE(Avatar(2).GetInteractionHandler().IsSitting());
  EXPECT_TRUE(Avatar(3).GetInteractionHandler().IsSleeping());
  EXPECT_TRUE(Avatar(4).GetCurrentDropArea().As<LevelTentDropArea>());
  // The jet pack carries the silent handler, so the menu finds an empty list for its wearer.
  ExpectError("CA Menu: No valud found");
}

TEST_F(LevelQAManagerTest, EachRoundSwitchesHandsAndPlaysTheNextAnimation) {
  AddTemplates({kHandItems.front()});
  KeepAvatars(1);
  EnterWithKim();
  Soak();

  LevelCharacterInteractionHandler& hands = Avatar(0).GetInteractionHandler();
  const Ref<LevelItem> plush = HeldBy(Avatar(0));
  ASSERT_TRUE(plush);
  // The soak may start with either hand, so the test notes which one and expects the other after
  // the switch.
  const bool wasInTheRightHand = hands.TryGetHandItem(RightHand) == plush;
  EXPECT_THAT(Playing(Avatar(0)), StartsWith("CA/"));
  ASSERT_TRUE(Avatar(0).CurrentCAConfig);
  // The index is copied now because the avatar's current config is a different one by the next
  // round.
  const int first = Avatar(0).CurrentCAConfig->index;
  const size_t animations = Avatar(0).CurrentCAHandler->GetAnimations().size();

  // The round rests for 5 s, stands idle for 1 s, switches hands, and plays the next 1 s later.
  Advance(6.5s);
  EXPECT_EQ(hands.TryGetHandItem(wasInTheRightHand ? LeftHand : RightHand), plush);
  Advance(1s);
  EXPECT_THAT(Playing(Avatar(0)), StartsWith("CA/"));
  ASSERT_TRUE(Avatar(0).CurrentCAConfig);
  // The index wraps at the end of the list: with three animations, 2 is followed by 0.
  EXPECT_EQ(Avatar(0).CurrentCAConfig->index, (first + 1) % static_cast<int>(animations));
}

TEST_F(LevelQAManagerTest, AvatarsWithNothingToPlayKeepTheirIdle) {
  AddTemplates({kHandItems[0], std::string(kSilentItem), R"({"from": "Camping/CampChair"})"});
  KeepAvatars(3);
  EnterWithKim();
  Soak();
  ASSERT_EQ(QA().GetPlacedAvatars().size(), 3);
  // The first avatar has a normal toy and does play, which shows that the rounds are running.
  EXPECT_THAT(Playing(Avatar(0)), StartsWith("CA/"));

  EXPECT_TRUE(Avatar(2).GetInteractionHandler().IsSitting());

  // The second one's thing offers an empty list. The third one, seated, is left with nothing at all to play, not even
  // the gestures that every avatar has, from the next round on.
  Avatar(2).CAHandlers.clear();
  // Lets the first round's 5 s of rest run out, so that a gesture begun before the handlers were
  // cleared is over.
  Advance(5.5s);
  // A round takes 7 s, so 15 looks, one each second from 5.5 s on, take in the starts due at 7 s
  // and 14 s.
  for (auto played = 0s; played < kTwoRounds; played += 1s) {
    EXPECT_THAT(Playing(Avatar(1)), testing::Not(StartsWith("CA/")));
    EXPECT_THAT(Playing(Avatar(2)), testing::Not(StartsWith("CA/")));
    Advance(1s);
  }
  // The contextual-animation menu, open for an avatar, finds the second one's list empty and says so.
  ExpectError("CA Menu: No valud found");
}

TEST_F(LevelQAManagerTest, LeavingDuringTheSetupGivesTimeItsPaceBack) {
  AddTemplates(kHandItems);
  EnterWithKim();
  // Spawned here and not through Soak, which would wait until the setup has ended.
  Spawn(R"({"name": "QA", "components": {"LevelQAManager": {"_templatesFolder": "Soak"}}})");
  // The manager speeds time up while it sets up, so a scale above 1 shows that the setup is under
  // way.
  ASSERT_TRUE(AdvanceUntil([] { return Time::GetScale() > 1; }));

  GoTo(kEmptyScene);
  EXPECT_EQ(Time::GetScale(), 1);
}

}  // namespace
