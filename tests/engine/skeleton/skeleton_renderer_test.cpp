/*
 * Checks skeleton figures through what reaches the screen and through the bounds they report. The
 * fixture registers two sprites and one rig, the tests spawn objects from JSON, change them, and
 * then read pixels or compare boxes. The expected positions rest on 100 sprite pixels to one world
 * unit, so a 20 pixel square reaches 0.1 from its centre and the lid sits 0.2 to the right of the
 * jar. The later tests cover sorted parts, bone followers and figures on a canvas.
 */
#include "engine/skeleton/skeleton_renderer.h"

#include "engine/render/graphics.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/bone_follower.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_part.h"
#include "support/pixel_test.h"

namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

/// The rig "Jar" is two white squares of 20 pixels, side by side: the jar at the origin and its lid to the right.
class SkeletonRendererTest : public PixelTest {
 protected:
  void SetUp() override {
    PixelTest::SetUp();
    AddSprite("white/square", Stripes({Color::White()}));
    AddSprite("blue/square", Stripes({kBlue}));
    // The lid's "recolor": false exempts it from material overrides, which the first test relies
    // on. "Open" moves the lid linearly to its key at second 1, so at 0.5 s it is raised 15
    // pixels, turned 15 degrees and scaled to 0.75. "Shut" is a fixed pose that moves the lid 20
    // pixels back, exactly over the jar, and turns it red.
    AddFile("rigs/Jar.json", R"({
      "bones": { "Jar": {}, "Lid": { "parent": "Jar", "at": [20, 0] } },
      "slots": { "Jar": "Jar", "Lid": "Lid" },
      "skins": { "default": { "Jar": "white/square", "Lid": { "sprite": "white/square", "recolor": false } } },
      "animations": {
        "Open": { "keys": [[1, { "Lid": { "y": 30, "rotate": 30, "scale": 0.5 } }, "linear"]] },
        "Shut": { "pose": { "Lid": { "x": -20, "color": "#f00" } } }
      }
    })");
  }

  SkeletonRenderer& SpawnJar(Vector2 position = {}) {
    SceneObject& jar = Spawn(R"({ "name": "Jar", "components": { "SkeletonRenderer": { "_rig": "Jar" } } })");
    jar.SetPosition(position);
    return *jar.GetComponent<SkeletonRenderer>();
  }
};

// Three jars share one rig and each is changed by a different route, so a change that leaked into
// shared data would show in a neighbour's pixels. The jars are centred at x -0.8, 0 and 0.6, and
// their lids lie 0.2 further right.
TEST_F(SkeletonRendererTest, OverridesColoursAndTexturesReachOneSkeletonAlone) {
  SkeletonRenderer& recolored = SpawnJar({-0.8, 0});
  for (const Shared<Material>& source : recolored.GetSourceMaterials()) {
    // The clone is changed and the source is left as it is, because the other two jars draw from
    // the same rig.
    const Shared<Material> copy = recolored.GetMaterialOverrides()[source] = source->Clone();
    copy->SetShader(Shader::SkeletonSingleColor);
    copy->EnableKeyword("VRELCOLOR_MULTIPLY");
    copy->SetColor("_SingleColor", kRed);
  }
  SpawnJar().SetSlotColor("Lid", kGreen);
  SpawnJar({0.6, 0}).OverrideTexture(Resources::Load<Sprite>("white/square")->GetTexture(),
                                     Resources::Load<Sprite>("blue/square")->GetTexture());
  Step();
  EXPECT_THAT(ColorAt({-0.8, 0}), IsColor(kRed));
  EXPECT_THAT(ColorAt({-0.6, 0}), IsColor(Color::White())) << "the lid keeps its own colours";
  EXPECT_THAT(ColorAt({0, 0}), IsColor(Color::White()));
  EXPECT_THAT(ColorAt({0.2, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.6, 0}), IsColor(kBlue));
}

// "Box:open" is shown by the animation "Peek" and not by the resting pose, so its page has to be
// loaded before anything on screen asks for it.
TEST_F(SkeletonRendererTest, ThePagesOfWhatAnAnimationCouldShowArePreparedWithTheRest) {
  AddFile("rigs/Box.json", R"({ "bones": { "Box": {} }, "slots": { "Box": "Box" },
    "skins": { "default": { "Box": "white/square", "Box:open": "blue/square" } },
    "animations": { "Peek": { "pose": { "Box": "open" } } } })");
  SkeletonRenderer& box = *Spawn(R"({ "name": "Box", "components": { "SkeletonRenderer": { "_rig": "Box" } } })")
                               .GetComponent<SkeletonRenderer>();
  EXPECT_TRUE(Graphics::AwaitPages(10s));
  // The page is spoiled after the wait. If it were first read when "Peek" starts, the damaged
  // bytes would be found and the square would not come out blue.
  AddFile("atlas/blue.png", "damaged");
  box.SetAnimation(0, "Peek");
  Step();
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
}

// "Shut" stacks the lid on the jar and the food lies at the same point, so the one pixel at the
// origin tells which of the three is on top.
TEST_F(SkeletonRendererTest, APartDrawsItsSlotsAtItsOwnOrder) {
  Spawn(R"({ "name": "Jar",
    "components": { "SkeletonRenderer": { "_rig": "Jar", "_initialAnimation": "Shut" } },
    "children": [
      { "name": "Lid", "components": { "SkeletonPart": { "_skeleton": "..", "_slots": ["Lid"], "_sortingOrder": 2 } } },
      { "name": "Food", "components": { "SpriteRenderer": { "_sprite": "blue/square", "_sortingOrder": 1 } } }
    ] })");
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  // At -1 the lid falls behind both the food and the jar: blue shows first, and white once the
  // food is hidden.
  Find<SkeletonPart>("Lid")->SetSortingOrder(-1);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  Find("Food")->SetActive(false);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(Color::White()));
  // With its part gone, the slot is drawn by the skeleton again, in slot order and so over the
  // jar.
  Find("Lid")->Destroy();
  Step();
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
}

TEST_F(SkeletonRendererTest, PlaysWithTheFramesWhileActiveAndHasFreshBoundsOnDemand) {
  SkeletonRenderer& jar = SpawnJar({1, 0});
  // The lid's right edge is at 1 + 0.2 + 0.1 = 1.3. Once shut, the lid covers the jar and the edge
  // drops to 1.1, which Refresh makes visible without a frame passing.
  EXPECT_THAT(jar.GetBounds().GetMax(), IsNear({1.3, 0.1}));
  jar.SetAnimation(0, "Shut");
  jar.Refresh();
  EXPECT_THAT(jar.GetBounds().GetMax(), IsNear({1.1, 0.1}));

  const Shared<TrackEntry> entry = jar.SetAnimation(0, "Open");
  jar.GetObject().SetActive(false);
  Advance(1s);
  jar.GetObject().SetActive(true);
  jar.SetEnabled(false);
  Advance(0.5s);
  // The second spent inactive adds nothing, while the half second with the component disabled
  // counts in full. A sum of 1.5 would mean that an inactive object still plays.
  EXPECT_NEAR(entry->GetTrackTime(), 0.5, 1e-4);
}

// Compares the bounds read after each step with a box computed for the same pose through a filter
// that accepts every attachment. A box kept from an earlier frame would lag behind the rising lid.
TEST_F(SkeletonRendererTest, BoundsReadOnEveryFrameAreThoseOfThePoseOfThatFrameAndOfNoOtherFigure) {
  AddFile("rigs/Box.json", R"({ "bones": { "Box": {} }, "slots": { "Box": "Box" },
    "skins": { "default": { "Box": "white/square" } } })");
  SkeletonRenderer& opening = SpawnJar({-1, 0});
  const SkeletonRenderer& resting = SpawnJar({1, 0});
  const auto exact = [](const Skeleton& skeleton) {
    return skeleton.GetPoseBounds([](const Attachment&) { return true; });
  };
  bool isSwapped = false;
  // The rig is replaced from within the completion callback, in the middle of a step, so the
  // bounds read after that step must already belong to the new figure.
  opening.SetAnimation(0, "Open")->OnComplete.Add(&opening, [&] {
    opening.SetRig(Resources::Load<Rig>("Box"));
    isSwapped = true;
  });

  float lastTop = opening.GetBounds().GetMax().y;
  // "Open" completes after about one second. The limit of two seconds ends the loop if the
  // callback never comes, and the assertion below then fails.
  for (int frame = 0; frame < 2 * Time::kFramesPerSecond && !isSwapped; ++frame) {
    Step();
    const Bounds bounds = opening.GetPoseBounds();
    EXPECT_THAT(bounds.GetMax(), IsNear(exact(opening).GetMax()));
    EXPECT_THAT(bounds.GetMin(), IsNear(exact(opening).GetMin()));
    // The frame of the swap is left out, since the box's top of 0.1 is lower than that of the
    // raised lid.
    if (!isSwapped) {
      EXPECT_GT(bounds.GetMax().y, lastTop);
    }
    lastTop = bounds.GetMax().y;
    EXPECT_THAT(resting.GetBounds().GetMax(), IsNear({1.3, 0.1})) << "the lid of the other jar stays shut";
  }
  ASSERT_TRUE(isSwapped);
  EXPECT_THAT(opening.GetBounds().GetMax(), IsNear({-0.9, 0.1})) << "the new rig's figure, posed in the same step";
}

TEST_F(SkeletonRendererTest, AFigureAtTheEdgeOfTheViewShowsAllThatComesIntoIt) {
  // The jar covers x -1.2 to -1.0 and the lid -1.0 to -0.8, so culling by the jar alone would lose
  // the visible lid.
  SpawnJar({-1.1, 0});
  // Its jar lies out of view, and is wobbled half a unit into it.
  SkeletonRenderer& wobbling = SpawnJar({-1.2, 0.3});
  for (const Shared<Material>& source : wobbling.GetSourceMaterials()) {
    const Shared<Material> copy = wobbling.GetMaterialOverrides()[source] = source->Clone();
    copy->SetShader(Shader::Wobble);
    copy->SetVector("_worldPosition", Vector2(0, -5));
    copy->SetFloat("_wobbleAmount", 0.1f);
  }
  Step();
  EXPECT_THAT(ColorAt({-0.95f, 0}), IsColor(Color::White())) << "the lid, in view while the jar is not";
  EXPECT_THAT(ColorAt({-0.75f, 0}), IsColor(Color::Black()));
  // The jar's own span is -1.3 to -1.1. Moved by half a unit it covers -0.8 to -0.6, which holds
  // -0.67 but not -0.87.
  EXPECT_THAT(ColorAt({-0.67f, 0.3f}), IsColor(Color::White()));
  EXPECT_THAT(ColorAt({-0.87f, 0.3f}), IsColor(Color::Black()));
}

TEST_F(SkeletonRendererTest, APartsBoundsAreThoseOfItsSlotsInEachNewPose) {
  SkeletonRenderer& jar = *Spawn(R"({ "name": "Jar", "components": { "SkeletonRenderer": { "_rig": "Jar" } },
    "children": [ { "name": "Lid", "components": { "SkeletonPart": { "_skeleton": "..", "_slots": ["Lid"] } } } ] })")
                               .GetComponent<SkeletonRenderer>();
  const SkeletonPart& lid = *Find<SkeletonPart>("Lid");
  // The reference box takes in just the attachments that the part says it draws, computed from the
  // skeleton's current pose.
  const auto exact = [&] { return jar.GetPoseBounds([&](const Attachment& each) { return lid.Draws(each); }); };
  EXPECT_THAT(lid.GetLocalBounds().GetMin(), IsNear({0.1, -0.1}));
  EXPECT_THAT(lid.GetLocalBounds().GetMin(), IsNear({0.1, -0.1})) << "asked again in the same pose";

  jar.SetAnimation(0, "Shut");
  jar.Refresh();
  EXPECT_THAT(lid.GetLocalBounds().GetMin(), IsNear({-0.1, -0.1})) << "a pose set between frames";
  jar.SetAnimation(0, "Open");
  for (int frame = 0; frame < Time::kFramesPerSecond / 2; ++frame) {
    Step();
    EXPECT_THAT(lid.GetLocalBounds().GetMin(), IsNear(exact().GetMin()));
    EXPECT_THAT(lid.GetLocalBounds().GetMax(), IsNear(exact().GetMax()));
  }
  // Half way through "Open" the lid's centre is at 0.15 and its turned, shrunken square reaches
  // about 0.09 higher, so the top is near 0.24.
  EXPECT_GT(lid.GetLocalBounds().GetMax().y, 0.2);
}

TEST_F(SkeletonRendererTest, AFollowerIsOnItsBoneInTheSameFrameAlsoWhenTheFigureIsFlipped) {
  SceneObject& holder = SceneObject::Create("Holder");
  SkeletonRenderer& jar = SpawnJar();
  jar.GetObject().SetParent(holder);
  jar.GetObject().SetLocalScale(2);
  holder.SetLocalScale({-1, 1});
  SceneObject& hand = SceneObject::Create("Hand", holder);
  hand.AddComponent<BoneFollower>().Follow(jar, "Lid", true, true);
  // The bone's 0.2 is doubled by the jar's scale and mirrored by the holder, which gives -0.4.
  EXPECT_THAT(hand.GetPosition(), IsNear({-0.4, 0}));

  jar.SetAnimation(0, "Open");
  Advance(0.5s);
  EXPECT_THAT(hand.GetPosition(), IsNear({-0.4, 0.3}));
  // The hand is a child of the mirrored holder, so its local rotation and scale are the bone's own
  // values, without the flip or the jar's scale of 2.
  EXPECT_NEAR(hand.GetLocalRotation(), 15, 1e-2);
  EXPECT_THAT(hand.GetLocalScale(), IsNear({0.75, 0.75}));

  jar.GetObject().Destroy();
  Step(2);
  // The bone was rising 0.6 units a second, so the margin of 0.015 allows 25 ms of further
  // movement after the jar is destroyed.
  EXPECT_LT(hand.GetPosition().y, 0.315f);
}

TEST_F(SkeletonRendererTest, OnACanvasAPixelIsAUnitUnlessItIsFitted) {
  Spawn(R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [
    { "name": "Jar", "components": { "SkeletonGraphic": { "_rig": "Jar", "_color": "#0f0" } } } ] })");
  const Ref<SkeletonGraphic> jar = Find<SkeletonGraphic>("Jar");
  jar->GetRectTransform().SetSizeDelta({120, 100});
  Step();
  // Around pixel (100, 50) the jar covers x 90 to 110 and the lid 110 to 130, whatever the size of
  // the rect.
  EXPECT_THAT(ColorAtPixel(127, 57), IsColor(kGreen));
  EXPECT_THAT(ColorAtPixel(87, 50), IsColor(Color::Black()));

  // The figure of 40 by 20 grows by the smaller of 120 / 40 and 100 / 20, which is 3, and then
  // covers x 40 to 160 and y 20 to 80.
  jar->FitToRect();
  EXPECT_THAT(ColorAtPixel(45, 75), IsColor(kGreen));
  EXPECT_THAT(ColorAtPixel(165, 50), IsColor(Color::Black()));
}

TEST_F(SkeletonRendererTest, ASettingThatTheRigLacksFailsTheLoad) {
  // The rig has just the skin "default", and the unknown name must surface while spawning rather
  // than at the first drawing.
  EXPECT_ANY_THROW(Spawn(R"({ "components": { "SkeletonRenderer": { "_rig": "Jar", "_initialSkin": "Gold" } } })"));
}

}  // namespace
