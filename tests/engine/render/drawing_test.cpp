/*
 * Spawns small scenes, draws them and compares single pixels, whole screenshots, drawing
 * statistics or the order of renderers with what is expected. Three test components stand in for
 * an overlay, a renderer that fails and a listener to visibility. Most tests share a fixture that
 * adds a white square and a three-striped flag as sprites. The tests that draw less than the full
 * shape first capture the plain drawing and then demand the same picture from the shortened one.
 * The last fixture draws no pixels: its device counts the corners sent to the screen in one frame.
 */
#include <functional>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/draw_order.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_renderer.h"
#include "platform/gl/gl_device.h"
#include "support/blank_render_device.h"
#include "support/pixel_test.h"

namespace {

using ::testing::ElementsAre;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};

/// Draws its embedded children in screen pixels under a clip, as a canvas would.
class TestOverlay : public Renderer {
  ENGINE_TYPE(TestOverlay);

 public:
  Bounds GetLocalBounds() const override { return {}; }
  bool IsOverlay() const override { return true; }

 private:
  void OnDraw(DrawList& list) override {
    // The scope has to be set before the children are drawn, because it applies to what is added
    // to the list after it: a clip to the 20 leftmost pixel columns and half opacity.
    list.SetScope({Rect{0, 0, 20, 100}, 0.5f, {}, {}});
    for (const Ref<SpriteRenderer>& child : GetComponentsInChildren<SpriteRenderer>()) child->Draw(list);
  }
};
REGISTER_COMPONENT(TestOverlay, Renderer);

class TestBrokenRenderer : public Renderer {
  ENGINE_TYPE(TestBrokenRenderer);

 public:
  Bounds GetLocalBounds() const override { return {}; }

 private:
  void OnDraw(DrawList&) override { throw std::runtime_error("out of paint"); }
};
REGISTER_COMPONENT(TestBrokenRenderer, Renderer);

// Writes a plus for each time the object comes into view and a minus for each time it leaves. Its
// callback can also change the scene while visibility is still being told, by switching its own
// object off or by pulling another one into view.
class TestViewWatcher : public Component {
  ENGINE_TYPE(TestViewWatcher);

 public:
  std::string seen;
  bool leavesOnSight = false;
  /// Moved to the middle of the view when this one comes into it.
  Ref<SceneObject> beckoned;

 private:
  void OnVisible() override {
    seen += "+";
    if (leavesOnSight) GetObject().SetActive(false);
    if (beckoned) beckoned->SetX(0);
  }
  void OnInvisible() override { seen += "-"; }
};
REGISTER_COMPONENT(TestViewWatcher, Component);

class DrawingTest : public PixelTest {
 protected:
  void OnLaunched() override {
    // The base launches first, and the sprites are added to what it has set up. Stripes are 20
    // pixels or 0.2 units wide, so the flag's borders of 20 cover exactly the red and the blue
    // stripe.
    PixelTest::OnLaunched();
    AddSprite("white/square", Stripes({kWhite}));
    AddSprite("flag/rgb", Stripes({kRed, kGreen, kBlue}), R"({"border": [20, 0, 20, 0]})");
  }
};

// The driver's work for each kind of drawing is done ahead by drawing it out of sight, which must leave the picture
// and the states of the drawing after it as they were.
TEST_F(DrawingTest, MakingKindsOfDrawingReadyAheadChangesNoPixel) {
  Spawn(R"({"name": "Flag", "sprite": "flag/rgb", "scale": [3, 3]})");
  const Image before = Graphics::CaptureScreen();
  std::vector<DrawKind> kinds;
  for (const bool isIntoTarget : {false, true}) {
    // Two targets, three sets of features and two variants of each make 12 kinds. The second
    // variant turns blending off, repeats its texture and replaces stencil values, which are
    // states that would show in the next capture if warming up left them set.
    for (const uint8_t features : {uint8_t{0}, uint8_t{kGrey | kWater}, uint8_t{kCutout}}) {
      kinds.push_back({.features = features, .isIntoTarget = isIntoTarget});
      kinds.push_back({.features = features,
                       .isTextured = true,
                       .wrapMode = WrapMode::Repeat,
                       .blends = false,
                       .stencil = {.compare = Stencil::Compare::NotEqual, .operation = Stencil::Operation::Replace},
                       .isIntoTarget = isIntoTarget});
    }
  }
  Services::Get<RenderDevice>().WarmUp(kinds);
  EXPECT_EQ(Graphics::CaptureScreen().pixels, before.pixels);
}

TEST_F(DrawingTest, SortsByLayerThenOrderThenHeightThenHierarchy) {
  Spawn(R"({"name": "Red", "sprite": "white/square", "color": "#f00"})");
  Spawn(R"({"name": "Blue", "sprite": "white/square", "color": "#00f"})");
  // With layer, order and height equal, the later sibling lies on top. Each step below then
  // changes one stronger key: Red 0.02 lower comes to the front, Blue's order beats that height,
  // and Red's sorting layer beats that order.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  Find("Red")->SetY(-0.02f);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  Find<Renderer>("Blue")->SetSortingOrder(1);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  Find<Renderer>("Red")->SetSortingLayer(SortingLayer::UI);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  Find<Renderer>("Red")->SetEnabled(false);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  Find("Blue")->Destroy();
  Step();
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlack));
}

TEST_F(DrawingTest, ARendererThatThrowsCostsOnlyItsOwnPicture) {
  Spawn(R"({"name": "Broken", "components": {"TestBrokenRenderer": {}}})");
  Spawn(R"({"name": "Blue", "sprite": "white/square", "color": "#00f"})");
  // The broken renderer comes first in the hierarchy, so Blue is only drawn if the exception is
  // caught for that one renderer and the rest of the list goes on.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  ExpectError("Broken (TestBrokenRenderer) threw: out of paint");
}

TEST_F(DrawingTest, NestedGroupsSortAsOneAndFollowChangesAtRunTime) {
  Spawn(R"({"name": "Outer", "group": 1, "sprite": "white/square", "color": "#0f0", "order": 5, "children": [
      {"name": "Inner", "children": [{"name": "Red", "sprite": "white/square", "color": "#f00", "order": 90}]}]})");
  Spawn(R"({"name": "Blue", "sprite": "white/square", "color": "#00f", "order": 2})");
  // Red's order of 90 counts only inside the group. Towards Blue the whole group stands at 1,
  // below Blue's 2, until it is raised to 3.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
  Find<SortingGroup>("Outer")->SetSortingOrder(3);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));

  // The new group has order 0 and takes Red in with it, so within Outer it lies below Outer's own
  // green square at 5. Switched off, it lets Red's 90 count directly in Outer again.
  SortingGroup& inner = Find("Inner")->AddComponent<SortingGroup>();
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kGreen));
  inner.SetEnabled(false);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
  inner.SetEnabled(true);
  Find("Inner")->SetParent(nullptr);
  Find<SortingGroup>("Outer")->SetSortingOrder(-1);
  // As a root of its own, Inner stands at 0 and Outer at -1, both below Blue's 2. If Inner's group
  // were still off, Red would compete with its own 90 and cover Blue.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlue));
}

TEST_F(DrawingTest, AGroupStandsWhereItsOwnObjectDoes) {
  Spawn(R"({"name": "Tall", "group": 0, "position": [0, -0.4], "children": [
      {"name": "Head", "position": [0, 0.42], "sprite": "white/square", "color": "#f00"}]})");
  Spawn(R"({"name": "Blue", "sprite": "white/square", "color": "#00f"})");
  // The head is at -0.4 + 0.42 = 0.02, slightly above Blue, and would lie behind it by its own
  // height. The group is compared at -0.4 instead and comes to the front.
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kRed));
}

// The views of a frame share one sorting of all that is drawn, each taking what it sees; each must still come out as
// sorting only its own renderers would have it, in and out of groups, with masks first.
TEST_F(DrawingTest, EveryViewOfAFrameIsInTheOrderOfItsOwnRenderers) {
  AddSprite("mask/left", Stripes({kWhite, Color::Clear()}));
  Spawn(R"({"name": "Mask", "position": [-2, 0], "components": {"SpriteMask": {"_sprite": "mask/left"}}})");
  Spawn(R"({"name": "Near", "sprite": "white/square", "position": [-2.2, -0.3]})");
  Spawn(R"({"name": "Far", "sprite": "white/square", "position": [1.9, 0.4], "order": 3})");
  Spawn(R"({"name": "Off", "sprite": "white/square", "position": [2, 0], "components": {"SpriteRenderer":
      {"_enabled": false}}})");
  Spawn(R"({"name": "Group", "group": 1, "sprite": "white/square", "position": [0, 0.2], "children": [
      {"name": "Left", "sprite": "white/square", "position": [-2, -0.4], "order": 2},
      {"name": "Right", "sprite": "white/square", "position": [2, 0.1], "order": -1},
      {"name": "Inner", "group": -2, "position": [2.1, 0], "children": [
          {"name": "Low", "sprite": "white/square", "position": [0, -0.2]},
          {"name": "High", "sprite": "white/square", "position": [-4.2, 0.3]}]}]})");
  Spawn(R"({"name": "Ui", "sprite": "white/square", "position": [2, 0], "layer": "UI"})");
  Spawn(R"({"name": "Back", "sprite": "white/square", "position": [2.3, -0.2]})");
  Spawn(R"({"name": "Overlay", "components": {"TestOverlay": {}}})");
  const auto cameraAt = [&](float x, std::string_view mask) {
    // The cameras are disabled so that they take no part in drawing frames, but can still be asked
    // what they see. The doubled and quadrupled braces come out of the formatting as single and
    // double ones.
    return &*Spawn(fmt::format(R"({{"position": [{}, 0], "components": {{"Camera":
        {{"_enabled": false, "_size": 0.6, "_cullingMask": [{}]}}}}}})",
                               x, mask))
                 .GetComponent<Camera>();
  };
  // The last view has no camera. It is collected like the others and must also match its list from
  // the reference order.
  const std::vector<const Camera*> cameras = {Find<Camera>("Camera").Get(), cameraAt(-2, R"("Default")"),
                                              cameraAt(2, R"("Default", "UI")"), nullptr};
  const auto names = [](std::span<Renderer* const> renderers) {
    std::vector<std::string> all;
    for (const Renderer* renderer : renderers) all.push_back(renderer->GetName());
    return all;
  };

  // Each view alone is collected by an order of its own, so that the views' order keeps what it sorted before.
  DrawOrder order;
  DrawOrder reference;
  const auto expectViewsAsAlone = [&](std::string_view when) {
    std::vector<std::vector<std::string>> alone;
    for (const Camera* camera : cameras) alone.push_back(names(reference.Collect(camera)));
    // Visibility is updated right before the views begin in both rounds, so the promise made by
    // passing true holds. Both ways of beginning must give the same lists, and EndViews closes
    // each round before the next one starts.
    for (const bool isRightAfterVisibility : {false, true}) {
      order.UpdateVisibility();
      order.BeginViews(isRightAfterVisibility);
      for (size_t i = 0; i < cameras.size(); ++i) EXPECT_EQ(names(order.Collect(cameras[i])), alone[i]) << when << i;
      order.EndViews();
    }
    return alone;
  };
  const auto first = expectViewsAsAlone("at first, view ");
  // High belongs to the inner group of order -2 and so comes before Left with its 2, although it
  // hangs at x 2.1 - 4.2 = -2.1, far from its group. The outer group at 1 follows Near at 0.
  EXPECT_THAT(first[1], ElementsAre("Mask", "Near", "High", "Left"));
  // Ui is on another layer only for the culling mask; in sorting it counts by height, and at 0
  // lies behind Back at -0.2. Low and Right follow as members of the group, and Far ends the list
  // with order 3.
  EXPECT_THAT(first[2], ElementsAre("Ui", "Back", "Low", "Right", "Far"));

  // From one frame to the next, the order of the last is sorted again.
  Find("Back")->SetY(0.3f);
  EXPECT_THAT(expectViewsAsAlone("after a move, view ")[2], ElementsAre("Back", "Ui", "Low", "Right", "Far"));
  Find<Renderer>("Off")->SetEnabled(true);
  Find<Renderer>("Group/Left")->SetEnabled(false);
  const auto changed = expectViewsAsAlone("after enabling, view ");
  EXPECT_THAT(changed[1], ElementsAre("Mask", "Near", "High"));
  // Off and Ui have the same order and height, so the hierarchy decides and Off, spawned first,
  // comes first.
  EXPECT_THAT(changed[2], ElementsAre("Back", "Off", "Ui", "Low", "Right", "Far"));
}

TEST_F(DrawingTest, BatchesAcrossMaterialsAndTexturesWithoutChangingThePicture) {
  // Each pile is 0.6 wide at its widest and the piles are 0.7 apart, so they do not overlap.
  // Drawing all squares, then all flags, then all dots gives the same picture as drawing pile by
  // pile, and that is what allows merging.
  for (const float x : {-0.7f, 0.0f, 0.7f}) {
    SceneObject& pile = Spawn(R"({"name": "Pile", "group": 0, "sprite": "white/square", "scale": 2, "children": [
        {"name": "Flag", "sprite": "flag/rgb", "scale": 0.5},
        {"name": "Dot", "sprite": "white/square", "scale": 0.25, "order": 1}]})");
    pile.SetX(x);
    // The search starts at the pile because the three dots share a name. Each dot gets a colour of
    // its own, and the two dots checked below differ, so the merged call has to carry colours per
    // piece.
    pile.Find("Dot")->GetComponent<Renderer>()->GetMaterial()->SetColor("_Color", {1, std::abs(x), 1});
  }
  EXPECT_THAT(ColorAt({0.7f, 0.15f}), IsColor(kWhite));
  EXPECT_THAT(ColorAt({0.7f, 0.08f}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.7f, 0}), IsColor({1, 0.7f, 1}));
  EXPECT_THAT(ColorAt({0, 0}), IsColor({1, 0, 1}));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 1);

  for (const auto& flag : Scenes::FindAll<Renderer>()) {
    if (flag->GetName() == "Flag") flag->GetMaterial()->SetShader(Shader::Grey);
  }
  // Green turned to grey weighs 0.59. The grey flags lie between squares and dots that keep their
  // shader, so the one draw call splits into three.
  EXPECT_THAT(ColorAt({0.7f, 0.08f}), IsColor({0.59f, 0.59f, 0.59f}));
  EXPECT_THAT(ColorAt({0.7f, 0}), IsColor({1, 0.7f, 1}));
  EXPECT_EQ(Graphics::GetStatistics().drawCalls, 3) << "one for each layer of the piles, not for each pile";

  Find("Camera")->SetX(50);
  Graphics::CaptureScreen();
  // With the camera at 50 no pile is in view, and what is out of view must not even reach the
  // batch.
  EXPECT_EQ(Graphics::GetStatistics().vertices, 0);
}

TEST_F(DrawingTest, GoesOnDrawingRightWhenMoreSpritesAreShownThanTheCacheHolds) {
  constexpr int kSprites = 30;
  constexpr int kSide = 600;
  Image page({kSide + kSprites * 4, kSide + 8}, Color32::From(kRed));
  std::string entries;
  for (int i = 0; i < kSprites; ++i) {
    // Stripe i begins at column 300 + 4i, and sprite i starts at column 4i + 1 with its pivot 300
    // further on. The screen's centre therefore shows column 4i + 301, inside the sprite's own
    // stripe. The large rectangles overlap on the page, so a sprite read one stripe off would miss
    // the colour by 1/30, more than the tolerance of 0.01.
    page.Paste(Image({4, page.height}, Color32::From({0, i / 30.0f, 1})), {kSide / 2 + i * 4, 0});
    entries += fmt::format(R"({}"{}": {{"page": 0, "rect": [{}, 4, {}, {}], "size": [{}, {}], "pivot": [300, 300]}})",
                           i ? "," : "", i, i * 4 + 1, kSide, kSide, kSide, kSide);
  }
  AddFile("atlas/big.png", page.EncodePng());
  AddFile("atlas/big.json",
          fmt::format(R"({{"pages": [{{"file": "atlas/big.png", "size": [{}, {}]}}], "sprites": {{{}}}}})", page.width,
                      page.height, entries));
  SpriteRenderer& renderer = Spawn(R"({"name": "Slide"})").AddComponent<SpriteRenderer>();
  // Three rounds through the 30 sprites, so the later rounds ask again for sprites that had to
  // make room for others.
  for (int shown = 0; shown < kSprites * 3; ++shown) {
    renderer.SetSprite(Resources::Load<Sprite>(fmt::format("big/{}", shown % kSprites)));
    ASSERT_THAT(ColorAtPixel(100, 50), IsColor({0, shown % kSprites / 30.0f, 1}, 0.01f)) << shown;
  }
}

TEST_F(DrawingTest, FlipsSlicesAndTiles) {
  const auto flag = Spawn(R"({"name": "Flag", "sprite": "flag/rgb"})").GetComponent<SpriteRenderer>();
  EXPECT_THAT(ColorAt({-0.2f, 0}), IsColor(kRed));
  flag->SetFlipX(true);
  EXPECT_THAT(ColorAt({-0.2f, 0}), IsColor(kBlue));
  flag->SetFlipX(false);

  flag->SetDrawMode(SpriteDrawMode::Sliced);
  flag->SetSize({1.8f, 0.4f});
  EXPECT_THAT(flag->GetBounds().GetSize(), IsNear({1.8f, 0.4f}));
  // Borders keep their 0.2 units at any size: red reaches from -0.9 to -0.7 and the green middle
  // takes up the stretching. Scaled as a whole, the flag would still be red at -0.6.
  EXPECT_THAT(ColorAt({-0.75f, 0.15f}), IsColor(kRed));
  EXPECT_THAT(ColorAt({-0.6f, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.75f, 0}), IsColor(kBlue));

  flag->GetSprite()->SetBorder({});
  flag->SetDrawMode(SpriteDrawMode::Tiled);
  flag->SetSize({1.5f, 0.2f});
  // Tiles of 0.6 start at the left edge, at -0.75, -0.15 and 0.45. The point -0.05 lies in the red
  // of the second, 0.7 in the green of the third, and the third is cut off at 0.75.
  EXPECT_THAT(ColorAt({-0.05f, 0}), IsColor(kRed));
  EXPECT_THAT(ColorAt({0.7f, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.8f, 0}), IsColor(kBlack));
}

TEST_F(DrawingTest, AnOpaqueSpriteStillFades) {
  Screen::SetSize({400, 200});
  AddSprite("wall/plain", Stripes({kWhite}), R"({"opaque": true})");
  Find<Camera>("Camera")->SetBackground(kBlue);
  const auto wall = Spawn(R"({"name": "Wall", "sprite": "wall/plain", "scale": 10})").GetComponent<Renderer>();
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kWhite));
  wall->SetAlpha(0.5f);
  // Half white over blue gives this colour only if the wall is blended and the background was
  // painted beneath it. A faded sprite must therefore no longer count as opaque, whatever its data
  // says.
  EXPECT_THAT(ColorAt({0, 0}), IsColor({0.5f, 0.5f, 1}));
}

// Opaque pieces that together paint the whole view leave out the clear, and one pixel between them brings it back.
TEST_F(DrawingTest, AViewIsClearedWhereverItsOpaquePiecesLeaveAGap) {
  Screen::SetSize({400, 200});
  AddSprite("wall/plain", Stripes({kWhite}), R"({"opaque": true})");
  Find<Camera>("Camera")->SetBackground(kBlue);
  SceneObject& red = Spawn(R"({"name": "Red", "sprite": "wall/plain", "color": "#f00", "scale": 10})");
  EXPECT_THAT(ColorAtPixel(200, 100), IsColor(kRed));
  red.SetActive(false);
  Spawn(R"({"name": "Left", "sprite": "wall/plain", "position": [-0.5, 0], "scale": [5, 6]})");
  SceneObject& right = Spawn(R"({"name": "Right", "sprite": "wall/plain", "position": [0.5, 0], "scale": [5, 6]})");
  EXPECT_THAT(ColorAtPixel(200, 100), IsColor(kWhite));
  // At 200 pixels to a unit, the move by 0.005 is one pixel. The right piece now begins at column
  // 201 while the left one ends before column 200, which leaves column 200 bare.
  right.SetX(0.505f);
  EXPECT_THAT(ColorAtPixel(199, 100), IsColor(kWhite));
  EXPECT_THAT(ColorAtPixel(200, 100), IsColor(kBlue)) << "the gap";
  EXPECT_THAT(ColorAtPixel(201, 100), IsColor(kWhite));
}

// A backdrop that opaque walls hide most of is drawn as the parts that they leave, which must show each pixel as the
// whole backdrop would: exactly where the parts' corners take the picture's own places, and within a step of eight
// bits where they take colours between the backdrop's corners, which the parts' corners round.
TEST_F(DrawingTest, WhatWallsLeaveOfABackdropLooksAsTheWholeBackdrop) {
  Screen::SetSize({400, 200});
  Image gradient({64, 32});
  for (int y = 0; y < gradient.height; ++y) {
    // The alpha of 0.8 also reveals overlapping parts, since a pixel painted twice would be
    // blended twice and come out different.
    for (int x = 0; x < gradient.width; ++x) gradient.At(x, y) = Color32::From(Color(x / 64.0f, y / 32.0f, 0.5f, 0.8f));
  }
  AddSprite("back/gradient", gradient);
  AddSprite("plain/white", Stripes({kWhite}), R"({"opaque": true})");
  AddSprite("wall/plain", Stripes({kWhite}), R"({"opaque": true})");
  struct Case {
    std::string_view what;
    std::function<SceneObject&()> spawn;
    int step;
  };
  const Case cases[] = {
      {"a picture",
       [&]() -> SceneObject& {
         return Spawn(R"({"name": "Backdrop", "sprite": "back/gradient", "scale": [3.3, 3.3]})");
       },
       0},
      {"a sky, lighter towards the top",
       [&]() -> SceneObject& {
         SceneObject& sky = Spawn(R"({"name": "Backdrop", "sprite": "plain/white", "scale": [10.6, 5.4],
             "material": {"_shader": "Sky"}})");
         const Shared<Material>& material = sky.GetComponent<Renderer>()->GetMaterial();
         material->SetColor("_BottomColor", {0.9f, 0.55f, 0.3f});
         material->SetColor("_TopColor", {0.1f, 0.3f, 0.8f});
         return sky;
       },
       1},
      {"a mesh whose colour changes both ways",
       [&]() -> SceneObject& {
         SceneObject& backdrop =
             Spawn(R"({"name": "Backdrop", "components": {"MeshRenderer": {"_mesh": [2.2, 1.1]}}})");
         Mesh& mesh = backdrop.GetComponent<MeshRenderer>()->GetMesh();
         // Both triangles share the diagonal from corner 0 to corner 2. The colours of corners 1
         // and 3 add up to those of 0 and 2, for example 0.1 + 0.8 in red both times, so the
         // change is even over the whole quad and shows no crease along the diagonal.
         mesh.indices = {0, 1, 2, 0, 2, 3};
         // Red grows to the right, green upwards: the same change along opposite sides.
         const Color corners[] = {{0.1f, 0.2f, 0.6f}, {0.1f, 0.9f, 0.6f}, {0.8f, 0.9f, 0.6f}, {0.8f, 0.2f, 0.6f}};
         for (size_t i = 0; i < 4; ++i) mesh.vertices[i].color = corners[i];
         return backdrop;
       },
       1},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<Ref<SceneObject>> spawned{each.spawn()};
    const Image alone = Graphics::CaptureScreen();
    // Their edges fall between pixels, and leave a gap between them and a strip along the bottom.
    for (const char* wall :
         {R"({"name": "Left", "sprite": "wall/plain", "position": [-0.553, 0.04], "scale": [4.5, 4.6]})",
          R"({"name": "Right", "sprite": "wall/plain", "position": [0.557, 0.04], "scale": [4.5, 4.6]})"}) {
      spawned.push_back(Spawn(wall));
      // One step above the backdrop's order, so the walls cover it whatever the heights of the
      // objects are.
      spawned.back()->GetComponent<Renderer>()->SetSortingOrder(1);
    }
    const Image walled = Graphics::CaptureScreen();
    ASSERT_EQ(walled.pixels.size(), alone.pixels.size());
    int shown = 0;
    for (size_t i = 0; i < walled.pixels.size(); ++i) {
      // Pure white pixels belong to the walls and are skipped. None of the backdrops has white in
      // it, so what remains is the part of the backdrop that still shows.
      if (walled.pixels[i] == Color32::From(kWhite)) continue;
      ++shown;
      const Color32 cut = walled.pixels[i];
      const Color32 whole = alone.pixels[i];
      for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a}) {
        // The step is the largest difference allowed per channel, out of 255: none for the picture
        // and one for the two with blended colours. The position is worked out for a screen 400
        // pixels wide.
        ASSERT_LE(std::abs(cut.*channel - whole.*channel), each.step) << "at " << i % 400 << ", " << i / 400;
      }
    }
    for (const Ref<SceneObject>& object : spawned) object->Destroy();
    Step();
    // Guards against a comparison that passes because nothing was left to compare. The gap is
    // about 42 pixels wide and the strip about 16 high, so the bound of 20 and 10 leaves room.
    EXPECT_GT(shown, 20 * 200 + 400 * 10) << "the gap and the strip";
  }
}

// What a sprite's opaque middle hides is left out, which must leave the picture as it was, placed and shown at
// whatever level of its page.
TEST_F(DrawingTest, WhatASpritesOpaqueMiddleHidesIsLeftOutUnseen) {
  Screen::SetSize({400, 200});
  Image framed({120, 100});
  for (int y = 0; y < framed.height; ++y) {
    for (int x = 0; x < framed.width; ++x) {
      // Columns 25 to 94 and rows 25 to 74 are solid, which is exactly the rectangle of 70 by 50
      // from (25, 25) given as the inside below. A larger rectangle would leave out background
      // that shows through the half transparent rim.
      const bool isMiddle = x >= 25 && x < 95 && y >= 25 && y < 75;
      framed.At(x, y) = Color32::From(Color(x / 120.0f, y / 100.0f, 0.3f, isMiddle ? 1 : 0.5f));
    }
  }
  AddSprite("plain/sofa", framed);
  AddSprite("inside/sofa", framed, R"({"inside": [25, 25, 70, 50]})");
  // If the inside had been dropped on loading, both pictures would be drawn the same way and the
  // comparison would prove nothing.
  ASSERT_GT(Resources::Load<Sprite>("inside/sofa")->GetOpaqueInside().width, 0);
  Spawn(R"({"name": "Wall", "sprite": "flag/rgb", "scale": [10, 10]})");
  for (const char* placement : {R"("scale": 1.5)", R"("scale": [-1.3, 0.9], "position": [0.31, 0.07])",
                                R"("scale": 0.6, "position": [-0.5, 0])"}) {
    SCOPED_TRACE(placement);
    SceneObject& sofa = Spawn(fmt::format(R"({{"name": "Sofa", "sprite": "plain/sofa", {}}})", placement));
    sofa.GetComponent<Renderer>()->SetSortingOrder(1);
    const Image plain = Graphics::CaptureScreen();
    // Only the sprite is swapped on the same object, so placement and sorting stay equal and a
    // difference can only come from leaving out the hidden part.
    sofa.GetComponent<SpriteRenderer>()->SetSprite(Resources::Load<Sprite>("inside/sofa"));
    const Image hiding = Graphics::CaptureScreen();
    EXPECT_TRUE(hiding.pixels == plain.pixels);
    sofa.Destroy();
    Step();
  }
}

// A sprite that its ink leaves clear around is drawn as a polygon around the ink, which must leave the picture as
// the whole rectangle draws it, however it is placed and at whatever level of its page.
TEST_F(DrawingTest, ASpriteIsDrawnAroundItsInkAsItsWholeRectangleWould) {
  // Of three texels to a pixel at its own size, so that it is drawn from a coarser level of its page.
  constexpr int kSide = 160;
  Image diamond({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Alpha is full up to a distance of 32.5 from the centre, counted along x plus y, and fades
      // to nothing at 40.5. The soft rim makes a polygon that cuts into the ink visible.
      const float alpha = Clamp01((40.5f - std::abs(x - 79.5f) - std::abs(y - 79.5f)) / 8);
      if (alpha > 0) diamond.At(x, y) = Color32::From(Color(x / 160.0f, y / 160.0f, 1, alpha));
    }
  }
  const std::string size = R"("size": [50, 50], "pivot": [25, 25])";
  AddSprite("cut/diamond", diamond, fmt::format(R"({{{}, "ink": [38, 122, 38, 122, 116, 204, -44, 44]}})", size));
  AddSprite("whole/diamond", diamond, fmt::format("{{{}}}", size));
  // Both checks are needed before comparing: the first sprite must have a polygon and the second
  // must not, or the two captures would be drawn alike.
  ASSERT_FALSE(Resources::Load<Sprite>("cut/diamond")->GetHull().empty());
  EXPECT_TRUE(Resources::Load<Sprite>("whole/diamond")->GetHull().empty());
  AddSprite("mostly/diamond", diamond, R"({"ink": [1, 159, 1, 159, 2, 318, -158, 158]})");
  EXPECT_TRUE(Resources::Load<Sprite>("mostly/diamond")->GetHull().empty()) << "it would save too little";

  Spawn(R"({"name": "Under", "sprite": "flag/rgb", "scale": [3, 3]})");
  // The statistics belong to the latest drawing, so this capture is taken to learn how many pixels
  // the flag beneath costs. Taking that number off below leaves the cost of the shape alone.
  Graphics::CaptureScreen();
  const double under = Graphics::GetStatistics().pixels;
  for (const char* placement : {R"("scale": 1)", R"("scale": 1.6, "position": [0.3, 0.1])",
                                R"("scale": [-1.3, 1.1], "rotation": 30, "color": "#8f8c")"}) {
    SCOPED_TRACE(placement);
    SceneObject& shape = Spawn(fmt::format(R"({{"name": "Shape", "sprite": "whole/diamond", {}}})", placement));
    const Image whole = Graphics::CaptureScreen();
    const Graphics::Statistics wholeDrawn = Graphics::GetStatistics();
    shape.GetComponent<SpriteRenderer>()->SetSprite(Resources::Load<Sprite>("cut/diamond"));
    const Image cut = Graphics::CaptureScreen();
    EXPECT_TRUE(cut.pixels == whole.pixels);
    // A rectangle has four corners and the polygon eight, hence four more. They pay off only if
    // fewer pixels are filled, and here these must stay below 60 percent of the rectangle's.
    EXPECT_EQ(Graphics::GetStatistics().vertices, wholeDrawn.vertices + 4);
    EXPECT_LT(Graphics::GetStatistics().pixels - under, 0.6 * (wholeDrawn.pixels - under));
    shape.SetActive(false);
  }
}

TEST_F(DrawingTest, FineArtShownSmallIsAveraged) {
  Image lines({64, 64}, Color32::From(kBlack));
  for (int x = 0; x < 64; x += 4) lines.Paste(Image({1, 64}, Color32::From(kWhite)), {x, 0});
  AddSprite("fine/lines", lines, R"({"size": [12, 12], "pivot": [6, 6]})");
  Spawn(R"({"name": "Lines", "sprite": "fine/lines"})");
  // Each fourth column is white, so the average is a quarter. With 64 texels on 12 pixels, more
  // than five go into one pixel, and reading single texels would give black and white bands. The
  // sprite covers columns 94 to 105; the loop stays clear of its edges.
  for (int x = 96; x < 104; ++x) EXPECT_THAT(ColorAtPixel(x, 50), IsColor({0.25f, 0.25f, 0.25f}, 0.05f));
}

TEST_F(DrawingTest, MasksShowWhatIsInsideOrOutsideTheirInk) {
  AddSprite("mask/left", Stripes({kWhite, Color::Clear()}));
  // The mask's ink covers x -0.2 to 0 and its right half is clear. Its group stands at 9, above
  // Red, yet it still has to act on Red.
  Spawn(R"({"name": "Mask", "group": 9, "components": {"SpriteMask": {"_sprite": "mask/left"}}})");
  const auto red =
      Spawn(R"({"name": "Red", "sprite": "white/square", "color": "#f00", "scale": 4})").GetComponent<Renderer>();
  red->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  EXPECT_THAT(ColorAt({-0.1f, 0}), IsColor(kRed));
  EXPECT_THAT(ColorAt({0.1f, 0}), IsColor(kBlack));

  red->SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  EXPECT_THAT(ColorAt({-0.1f, 0}), IsColor(kBlack));
  EXPECT_THAT(ColorAt({0.1f, 0}), IsColor(kRed));

  // The renderer is still set to show outside the mask, but Red now appears inside: the stencil
  // values of the material win over that setting.
  red->GetMaterial()->SetFloat("_StencilRef", 1);
  red->GetMaterial()->SetFloat("_StencilCompare", 3);
  EXPECT_THAT(ColorAt({-0.1f, 0}), IsColor(kRed)) << "a material can test for masks too";
}

// What the scene holds is made ready before its first frame, so no frame after links a program, whether its masks
// come and go or not.
TEST_F(DrawingTest, NoProgramIsLinkedOnceWhatTheSceneHoldsIsMadeReady) {
  AddSprite("mask/left", Stripes({kWhite, Color::Clear()}));
  Spawn(R"({"name": "Grey", "sprite": "flag/rgb", "material": {"_shader": "Grey"}})");
  Spawn(R"({"name": "Wet", "sprite": "white/square", "position": [0.3, 0],
      "material": {"_shader": "VrelSprite", "_keywords": ["VRELCOLOR_OVERLAY", "IS_IN_WATER"]}})");
  SceneObject& mask = Spawn(R"({"name": "Mask", "group": 9, "components": {"SpriteMask": {"_sprite": "mask/left"}}})");
  const auto red =
      Spawn(R"({"name": "Red", "sprite": "white/square", "color": "#f00", "scale": 4})").GetComponent<Renderer>();
  red->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  Graphics::PreparePages();
  // The cast is unchecked and relies on this fixture running on the GL device, which alone can
  // tell how many programs it has linked.
  const auto& device = static_cast<const platform::GlDevice&>(Services::Get<RenderDevice>());
  const int linked = device.CountProgramsLinked();
  for (const bool isMasked : {true, false, true}) {
    // Mask and interaction change together, so Red shows at this point in all three rounds, while
    // the stencil state it is drawn with differs.
    mask.SetActive(isMasked);
    red->SetMaskInteraction(isMasked ? MaskInteraction::VisibleInsideMask : MaskInteraction::None);
    EXPECT_THAT(ColorAt({-0.1f, 0}), IsColor(kRed)) << isMasked;
  }
  EXPECT_EQ(device.CountProgramsLinked(), linked);
}

TEST_F(DrawingTest, AnOverlayCoversTheWorldAndClipsAndFadesWhatItEmbeds) {
  Spawn(R"({"name": "World", "sprite": "white/square", "color": "#00f", "scale": 10, "order": 99})");
  Spawn(R"({"name": "Overlay", "components": {"TestOverlay": {}}, "children": [
      {"name": "Red", "position": [20, 50], "scale": 100, "sprite": "white/square", "color": "#f00",
       "components": {"SpriteRenderer": {"_embedded": true}}}]})");
  // Red covers pixels 10 to 30 and the clip ends before 20. Column 19 is therefore half red over
  // blue and column 20 is plain blue. The world's order of 99 does not lift it above an overlay.
  EXPECT_THAT(ColorAtPixel(19, 50), IsColor({0.5f, 0, 0.5f}));
  EXPECT_THAT(ColorAtPixel(20, 50), IsColor(kBlue));
}

TEST_F(DrawingTest, ACameraCapturesItsLayersUpright) {
  Spawn(R"({"name": "Top", "sprite": "white/square", "color": "#f00", "position": [5, 0.1]})");
  Spawn(R"({"name": "Hidden", "sprite": "white/square", "position": [5, -0.1], "layer": "UI"})");
  const auto camera = Spawn(R"({"name": "Photo", "position": [5, 0], "components": {"Camera":
      {"_enabled": false, "_size": 0.2, "_background": "#00f", "_cullingMask": ["Default"]}}})")
                          .GetComponent<Camera>();
  const Shared<Texture> photo = camera->Capture({10, 20});
  // Row 15 shows the red square from above the camera's centre, so rows count from the bottom. Row
  // 5 would show the white square if the culling mask let its layer through.
  EXPECT_THAT(photo->GetPixel(5, 15), IsColor(kRed));
  EXPECT_THAT(photo->GetPixel(5, 5), IsColor(kBlue));
  EXPECT_FALSE(camera->GetTarget());
}

TEST_F(DrawingTest, ACaptureSeesWhatMovedSinceTheFrameWasDrawn) {
  SceneObject& actor = Spawn(R"({"name": "Actor", "sprite": "white/square", "color": "#f00", "position": [5, 0]})");
  const auto camera = Spawn(R"({"name": "Photo", "position": [5, 0], "components": {"Camera":
      {"_enabled": false, "_size": 0.2, "_background": "#00f"}}})")
                          .GetComponent<Camera>();
  EXPECT_THAT(camera->Capture({10, 20})->GetPixel(5, 10), IsColor(kRed));
  Step();
  actor.SetX(7);
  // No frame is stepped between the move and the capture, so the capture must take positions as
  // they are now and not as the last frame sorted them.
  EXPECT_THAT(camera->Capture({10, 20})->GetPixel(5, 10), IsColor(kBlue));
  actor.SetX(5);
  EXPECT_THAT(camera->Capture({10, 20})->GetPixel(5, 10), IsColor(kRed));
}

TEST_F(DrawingTest, ATargetShowsLiveOnAScreenThatItsOwnCameraSees) {
  const auto picture = MakeShared<Texture>(Vector2Int(20, 20));
  // The depth of -1 puts this camera before the main one, so the picture is finished by the time
  // the screen samples it in the same frame.
  Spawn(R"({"name": "Spy", "components": {"Camera": {"_size": 0.1, "_depth": -1}}})")
      .GetComponent<Camera>()
      ->SetTarget(picture);
  Spawn(R"({"name": "Actor", "sprite": "white/square", "color": "#f00"})");
  Spawn(R"({"name": "Tv", "order": 1, "components": {"MeshRenderer": {"_mesh": [1, 1]}}})");
  Find<Renderer>("Tv")->GetMaterial()->SetTexture(picture);
  // The actor reaches only 0.1 from the centre, so red at this point must come through the
  // texture. The Tv lies above the actor in the spy's view as well, yet must not cover it in its
  // own picture.
  EXPECT_THAT(ColorAt({0.4f, 0.4f}), IsColor(kRed));
  Find<Renderer>("Actor")->SetColor(kGreen);
  EXPECT_THAT(ColorAt({0.4f, 0.4f}), IsColor(kGreen));
}

TEST_F(DrawingTest, WhatIsWrittenToATextureShowsAndKeepsItsEdgesClean) {
  const auto canvas = MakeShared<Texture>(Vector2Int(4, 4), Color(0, 1, 0, 0));
  Spawn(R"({"name": "Canvas"})").AddComponent<SpriteRenderer>().SetSprite(Sprite::Create(canvas, {0.5f, 0.5f}, 4));
  EXPECT_THAT(ColorAt({0.4f, 0.4f}), IsColor(kBlack));
  canvas->SetPixel(3, 3, kRed);
  EXPECT_THAT(ColorAt({0.4f, 0.4f}), IsColor(kRed));
  // The point is on the border between a red texel and a transparent green one. Filtering the
  // plain colours and then applying alpha would give (0.25, 0.25, 0); with alpha multiplied in
  // first, green adds nothing and half red remains.
  EXPECT_THAT(ColorAt({0.25f, 0.4f}), IsColor({0.5f, 0, 0}, 0.05f)) << "no colour from what is transparent";
}

TEST_F(DrawingTest, VisibilityIsGeometricAndHoldsForADisabledRenderer) {
  SceneObject& object = Spawn(R"({"name": "Walker", "position": [1.2, 0], "sprite": "white/square",
      "components": {"SpriteRenderer": {"_enabled": false}, "TestViewWatcher": {}}})");
  const std::string& seen = object.GetComponent<TestViewWatcher>()->seen;
  Step();
  EXPECT_EQ(seen, "");
  object.SetX(1.05f);
  // The square is 0.1 to each side, so at 1.05 its edge reaches into a view that ends at 1, which
  // it did not at 1.2. Two frames in view must still give a single plus.
  Step(2);
  EXPECT_EQ(seen, "+");
  EXPECT_TRUE(object.GetComponent<Renderer>()->IsVisible());
  Find("Camera")->SetX(-1);
  Step();
  EXPECT_EQ(seen, "+-");

  Find("Camera")->SetX(0);
  Step();
  object.SetActive(false);
  Step();
  EXPECT_FALSE(object.GetComponent<Renderer>()->IsVisible());

  object.GetComponent<TestViewWatcher>()->leavesOnSight = true;
  // Coming into view makes the watcher switch its object off from within the callback. Visibility
  // must not be marked as true after that, or it would stay so on an inactive object.
  object.SetActive(true);
  Step(2);
  EXPECT_FALSE(object.GetComponent<Renderer>()->IsVisible()) << "it went inactive as it came into view";
}

/// Counts the corners that each frame draws on the screen.
class CornerCountingDevice : public testing_support::BlankRenderDevice {
 public:
  bool DrawsEveryFrame() const override { return true; }
  void Draw(const Batcher& batches, Surface* target, std::optional<Color>) override {
    // A null target means the screen, so what cameras draw into textures is not counted. A plain
    // sprite adds four corners.
    if (!target) corners += batches.GetVertices().size();
  }

  size_t corners = 0;
};

class FrameDrawingTest : public AppTest {
 protected:
  void OnLaunched() override {
    Services::Provide<RenderDevice, CornerCountingDevice>();
    AddSprite("white/square", PixelTest::Stripes({kWhite}));
    Spawn(R"({"name": "Camera", "components": {"Camera": {"_size": 0.5}}})");
  }
  size_t StepAndCountCorners() {
    auto& device = static_cast<CornerCountingDevice&>(Services::Get<RenderDevice>());
    // The count starts again at zero, so the result belongs to the one frame stepped here.
    device.corners = 0;
    Step();
    return device.corners;
  }
};

TEST_F(FrameDrawingTest, AFrameDrawsWhatMovedWhileItsVisibilityWasTold) {
  SceneObject& scout = Spawn(R"({"name": "Scout", "position": [1.3, 0], "sprite": "white/square",
      "components": {"TestViewWatcher": {}}})");
  SceneObject& follower = Spawn(R"({"name": "Follower", "position": [5, 0], "sprite": "white/square"})");
  scout.GetComponent<TestViewWatcher>()->beckoned = follower;
  EXPECT_EQ(StepAndCountCorners(), 0u);

  scout.SetX(0.5f);
  // The scout's callback moves the follower to x 0 while this very frame is being prepared. Both
  // sprites must be drawn in it, 2 * 4 corners, so the list to draw has to take in moves made by
  // callbacks.
  EXPECT_EQ(StepAndCountCorners(), 8u) << "the follower came into view as the scout did";
  EXPECT_EQ(StepAndCountCorners(), 8u);
  follower.SetX(5);
  // Only the scout's four corners remain. The follower was moved before the step, so what the last
  // frame saw must not be drawn again.
  EXPECT_EQ(StepAndCountCorners(), 4u) << "the follower left between two frames";
  follower.GetComponent<Renderer>()->SetEnabled(false);
  follower.SetX(0);
  EXPECT_EQ(StepAndCountCorners(), 4u) << "a renderer that is not enabled is not drawn";
}

}  // namespace
