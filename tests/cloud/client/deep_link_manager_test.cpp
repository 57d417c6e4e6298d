/*
 * Activates links as the device would and checks which are accepted, when they take effect and
 * what becomes of those that come too early. The content travels behind the question mark as a
 * signed token; once its signature holds, the manager keeps the content and offers it to
 * listeners, or opens the world. Links wait while the registration runs, so each test lets that
 * finish first.
 */
#include "cloud/client/deep_link_manager.h"

#include "cloud/client/cloud_test.h"
#include "cloud/client/user.h"
#include "framework/utils/jwt_service.h"

namespace mivo {
namespace {

using ActionType = AppContentData::ActionType;

class DeepLinkTest : public CloudTest {
 protected:
  void FinishInit() {
    WaitUntil([] { return !*User::IsInitInProgress; });
  }

  static std::string LinkTo(const AppContentData& content) {
    return DeepLinkManager::AddDataToUrl("tavroland://", content);
  }
};

TEST_F(DeepLinkTest, ASignedLinkIntoGamePlayOpensTheWorldThreeFramesAfterItIsRead) {
  FinishInit();
  const std::string link = LinkTo({.actionType = ActionType::GoToGameplay, .appContent = {4, 7}});
  ASSERT_TRUE(link.starts_with("tavroland://?"));
  EXPECT_EQ(std::ranges::count(link, '.'), 2) << "a token of three parts";

  (*Device::OnLinkActivated)(link);
  const DeepLinkManager& links = *DeepLinkManager::Instance;
  ASSERT_TRUE(links.LastContent());
  EXPECT_EQ(links.LastContent()->appContent, (std::vector<int>{4, 7}));
  Step(2);
  // Two frames after the link the empty scene must still be active; this guards the lower end of
  // the three-frame delay.
  EXPECT_EQ(Scenes::GetActive().GetName(), std::string(kEmptyScene));
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == "World"; }));
}

TEST_F(DeepLinkTest, ALinkWithABadSignatureIsLoggedAndIgnored) {
  FinishInit();
  // The data has the shape of a real link, which leaves the signature, made with another
  // passphrase, as the reason for the refusal.
  const std::string data =
      R"({"gameId":1,"mivocoreVersion":106,"buildNumber":1,"appContentData":{"actionType":1,"appContent":[1]}})";
  (*Device::OnLinkActivated)("tavroland://?" + JWTService::GenerateToken(data, "not the passphrase"));
  Step(10);
  EXPECT_GE(ExpectError("OnDeepLinkActivated: json is null or empty!"), 1);
  TakeErrors();
  EXPECT_FALSE(DeepLinkManager::Instance->LastContent());
  EXPECT_EQ(Scenes::GetActive().GetName(), std::string(kEmptyScene));

  // A link without a token is no app link at all.
  (*Device::OnLinkActivated)("tavroland://open");
  Step(10);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(DeepLinkTest, OnlyTheLastOfTheLinksThatCameBeforeTheCloudIsHandled) {
  // Once the registration has ended, so that nothing but the test says when the cloud can be used.
  FinishInit();
  *User::IsInitInProgress = true;
  std::vector<std::vector<int>> offered;
  // Records each offer and answers false, meaning that the content was not used.
  DeepLinkManager::TryUseDeepLinkContentAction.Add(TheRun(), [&](const AppContentData& content) {
    offered.push_back(content.appContent);
    return false;
  });
  (*Device::OnLinkActivated)(LinkTo({.actionType = ActionType::FocusOnSelection, .appContent = {1}}));
  (*Device::OnLinkActivated)(LinkTo({.actionType = ActionType::FocusOnSelection, .appContent = {2}}));
  // Far more frames than a link needs once the cloud is ready, so the empty list shows that the
  // links are held back.
  Step(10);
  EXPECT_TRUE(offered.empty());
  *User::IsInitInProgress = false;
  Step(10);
  // The second link took the place of the first: {1} is never offered, and {2} is offered once.
  EXPECT_EQ(offered, (std::vector<std::vector<int>>{{2}}));
  EXPECT_FALSE(DeepLinkManager::InvokeDeepLinkContentAction({.actionType = ActionType::FocusOnSelection}))
      << "the game's handler leaves a selection unused, and the last answer counts";
}

}  // namespace
}  // namespace mivo
