/*
 * Tests four props that have nothing to do with each other: a gift box, an espresso maker, a board
 * with moving arrows and a sign that leads to the avatar lobby. Each test enters its own prop,
 * acts on it, and compares its state right after the tap with that after some time, a relaunch or
 * a change of scene.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "game/avatars/maker/lobby/avatar_maker_lobby_manager.h"
#include "game/content/boxes/level_spine_box_item.h"
#include "game/content/cafe/level_spine_coffee_machine.h"
#include "game/level/areas/level_drop_area.h"
#include "support/level_test.h"

namespace game {
namespace {

class CafePropsTest : public testing_support::LevelTest {
 protected:
  void EnterWithBox() {
    Enter(R"({"name": "Box", "from": "Kawaii/GiftBox", "position": [0, -3.5], "children": [
               {"name": "Inside", "children": [{"name": "Bunny", "from": "Toys/Bunny"}]}]},
             {"name": "Car", "from": "Toys/Car", "position": [4, -3.5]})");
  }
};

TEST_F(CafePropsTest, AGiftBoxShowsWhatIsInsideOnlyWhileOpenAndLetsGoOfWhatLayOnItsLid) {
  EnterWithBox();
  EXPECT_FALSE(Find("Box/Inside")->IsActiveSelf());
  Drop("Car", {0, -2.2f});
  // The car has to lie on the lid first, or the later check that it was let go would prove
  // nothing.
  ASSERT_EQ(Find("Car")->GetParent(), Find("Box/Top"));

  Tap("Box");
  EXPECT_TRUE(Find<LevelSpineBoxItem>("Box")->IsOpen());
  EXPECT_TRUE(Find("Box/Inside")->IsActiveSelf());
  EXPECT_TRUE(Find("Box/Front")->IsActiveSelf());
  Settle();
  EXPECT_NE(Find("Car")->GetParent(), Find("Box/Top"));

  Tap("Box");
  Advance(0.15s);
  // Shrinking, and still shown until the lid is down.
  EXPECT_LT(Find("Bunny")->GetLocalScale().x, 0.9f);
  EXPECT_TRUE(Find("Box/Inside")->IsActiveSelf());
  // Together with the wait above this makes 0.45 s, by which time the lid is down and the contents
  // are hidden.
  Advance(0.3s);
  EXPECT_FALSE(Find("Box/Inside")->IsActiveSelf());
  EXPECT_TRUE(Find("Box/Top")->IsActiveSelf());

  Revisit();
  EXPECT_FALSE(Find<LevelSpineBoxItem>("Box")->IsOpen());
  Tap("Box");
  Advance(0.4s);
  // The bunny was shrunk when the place was left, so this shows that the small scale doesn't stick
  // after a relaunch.
  EXPECT_FLOAT_EQ(Find("Bunny")->GetLocalScale().x, 1);
}

TEST_F(CafePropsTest, AnEspressoMakerPullsItsHandleAndSteamsWhileItRuns) {
  Enter(R"({"name": "Espresso", "from": "Cafe/EspressoMaker", "position": [0, -3.5]})");
  const Ref<SkeletonRenderer> skeleton = Find<SkeletonRenderer>("Espresso");
  EXPECT_TRUE(skeleton->IsPlaying(0, "Handle_Up_Idle"));
  Tap("Espresso");
  EXPECT_TRUE(Find<LevelSpineCoffeeMachine>("Espresso")->IsOpen());
  EXPECT_TRUE(skeleton->IsPlaying(0, "Handle_Down_Idle"));
  EXPECT_TRUE(Find<ParticleSystem>("Espresso/Steam")->IsEmissionEnabled());
  Revisit();
  // Looked up again, since the reference above was taken before the relaunch.
  EXPECT_TRUE(Find<SkeletonRenderer>("Espresso")->IsPlaying(0, "Handle_Down_Idle"));
  Tap("Espresso");
  EXPECT_FALSE(Find<ParticleSystem>("Espresso/Steam")->IsEmissionEnabled());
}

TEST_F(CafePropsTest, TheArrowsScrollAndComeToRestWhenThePlaceIsLeft) {
  Enter(R"({"name": "Board", "from": "Kawaii/ArrowBoard", "position": [0, 0]})");
  // Holding the material itself lets its offset be read after the board's scene is gone.
  const Shared<Material> material = Find<Renderer>("Board/Arrows")->GetMaterial();
  const float start = material->GetTextureOffset().x;
  Advance(1s);
  // Measured as a difference, so the offset at the start doesn't matter: the arrows move half a
  // texture a second.
  EXPECT_NEAR(material->GetTextureOffset().x - start, 0.5f, 0.02f);
  GoTo(kEmptyScene);
  EXPECT_EQ(material->GetTextureOffset(), Vector2(1, 1));
}

TEST_F(CafePropsTest, TheAvatarSignLeadsToTheLobbyAndRemembersThisPlace) {
  Enter(R"({"name": "Sign", "from": "Kawaii/AvatarSign", "position": [0, -3]})");
  Tap("Sign");
  // The name is there straight after the tap, before the lobby has loaded; the next line waits for
  // the change of scene.
  EXPECT_EQ(*AvatarMakerLobbyManager::PreviousSceneName, kLevel);
  EXPECT_TRUE(AdvanceUntil([] { return Scenes::GetActive().GetName() == "AvatarMakerLobby"; }));
}

}  // namespace
}  // namespace game
