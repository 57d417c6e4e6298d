/*
 * Draws a striped sprite or a plain quad with a material written as JSON and compares the colours
 * of pixels at chosen points with values worked out by hand. The fixture registers the stripes at
 * launch, and its spawn helpers hand back the renderer, so that a test can go on to change its
 * colour, mesh or material. What a test has spawned stays in the scene and shows in its later
 * samples unless it is made inactive.
 */
#include "engine/render/mesh_renderer.h"
#include "support/pixel_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kWhite{1, 1, 1}, kBlack{0, 0, 0};
// One lies below a half and one above, so the overlay case runs through both halves of its
// formula.
constexpr Color kDark{0.25f, 0.25f, 0.25f}, kLight{0.75f, 0.75f, 0.75f};

class MaterialTest : public PixelTest {
 protected:
  void OnLaunched() override {
    PixelTest::OnLaunched();
    AddSprite("art/greys", Stripes({kDark, kLight, kWhite, kRed}), R"({"tile": true})");
  }

  /// The stripes are centred on x = -0.3, -0.1, 0.1 and 0.3, and reach from y = -0.4 to 0.4.
  Renderer& SpawnStripes(std::string_view material) {
    // The material is pasted in as raw JSON, so a caller passes an object, null, or a name with
    // its own quotes. Doubled braces are literal ones to fmt.
    return *Spawn(fmt::format(R"({{"name": "Art", "sprite": "art/greys", "scale": [1, 4], "material": {}}})", material))
                .GetComponent<Renderer>();
  }
  // Its mesh, 0.8 on a side, covers the same square as the stripes, from -0.4 to 0.4 both ways.
  MeshRenderer& SpawnQuad(std::string_view material) {
    return *Spawn(fmt::format(R"({{"name": "Quad", "components": {{"MeshRenderer": {{"_mesh": [0.8, 0.8]}}}},
                                   "material": {}}})",
                              material))
                .GetComponent<MeshRenderer>();
  }
};

TEST_F(MaterialTest, EachEffectGivesItsColours) {
  struct Case {
    std::string_view material;
    std::vector<std::pair<Vector2, Color>> expected;
  };
  // A point's place on the texture is (x + 0.4) / 0.8. With an offset of 0.5, x = 0.1 gives 0.625
  // + 0.5 = 1.125, which wraps to 0.125, the dark stripe. Overlay doubles the product below a
  // half, 2 * 0.25 * (1, 0.5, 0) = (0.5, 0.25, 0), and above it does so with the inverses, 1 - 2 *
  // 0.25 * (0, 0.5, 1) = (1, 0.75, 0.5). The first case expects plain white, as the keyword does
  // nothing without the shader that reads it.
  const Case cases[] = {
      {R"({"_values": {"_VrelColor": "#f00"}, "_keywords": ["VRELCOLOR_MULTIPLY"]})", {{{0.1f, 0}, kWhite}}},
      {R"({"_shader": "VrelSprite", "_values": {"_VrelColor": [1, 0.5, 0, 1]}, "_keywords": ["VRELCOLOR_MULTIPLY"]})",
       {{{-0.1f, 0}, {0.75f, 0.375f, 0}}}},
      {R"({"_shader": "VrelSprite", "_values": {"_VrelColor": [1, 0.5, 0, 1]}, "_keywords": ["VRELCOLOR_OVERLAY"]})",
       {{{-0.3f, 0}, {0.5f, 0.25f, 0}}, {{-0.1f, 0}, {1, 0.75f, 0.5f}}}},
      {R"({"_shader": "VrelSprite", "_values": {"_VrelColor": [0, 0, 1, 0.5]},
           "_keywords": ["VRELCOLOR_MULTIPLY", "VRELCOLOR_LERP"]})",
       {{{0.3f, 0}, {0.5f, 0, 0.5f}}}},
      {R"({"_shader": "SkeletonSingleColor", "_values": {"_SingleColor": [1, 1, 0, 0.5], "_LightColor": [0.5, 1, 1, 1]}})",
       {{{0.1f, 0}, {0.25f, 0.5f, 0}}}},
      {R"({"_shader": "SkeletonGradient", "_values": {"_TopColor": "#f00", "_BottomColor": "#00f", "_Smoothness": 8,
           "_Middle": -0.25}})",
       {{{0.1f, -0.1f}, kRed}, {{0.1f, -0.3f}, kBlue}}},
      {R"({"_shader": "SkeletonGradient", "_keywords": ["USE_ROTATION"], "_values": {"_TopColor": "#f00",
           "_BottomColor": "#00f", "_Smoothness": 8, "_AngleSin": -1}})",
       {{{0.1f, 0.3f}, kBlue}}},
      {R"({"_keywords": ["IS_IN_WATER"], "_values": {"_WaterColor": [0, 0, 1, 0.5], "_WaterYPosition": -0.1,
           "_WaterCurveMultiplier": 1}})",
       {{{0.05f, -0.05f}, kWhite}, {{0.05f, -0.15f}, {0.5f, 0.5f, 1}}, {{0.35f, -0.05f}, {0.5f, 0, 0.5f}}}},
      {R"({"_shader": "SkeletonGradient", "_keywords": ["IS_IN_WATER"], "_values": {"_TopColor": "#f00",
           "_BottomColor": "#f00", "_LightColor": [0.5, 0.5, 0.5, 1], "_WaterColor": [0, 0, 1, 0.5]}})",
       {{{0.1f, 0.1f}, {0.5f, 0, 0}}, {{0.1f, -0.1f}, {0.25f, 0, 0.5f}}}},
      {R"({"_shader": "Grey"})", {{{0.3f, 0}, {0.3f, 0.3f, 0.3f}}}},
      {R"({"_shader": "Sky", "_values": {"_TopColor": "#f00", "_BottomColor": "#00f"}})",
       {{{0.1f, 0.2f}, {0.75f, 0, 0.25f}}}},
      {R"({"_shader": "Wobble", "_values": {"_worldPosition": [0, -0.4], "_wobbleAmount": 0.3}})",
       {{{0.5f, 0.35f}, kRed}, {{0.5f, -0.35f}, kBlack}, {{0.3f, -0.35f}, kRed}}},
      {R"({"_shader": "Spotlight", "_values": {"_SpotlightPosition": [0.625, 0.5], "_SpotlightRadius": 0.1}})",
       {{{0.1f, 0}, kBlack}, {{0.1f, 0.2f}, kWhite}}},
      {R"({"_textureOffset": [0.5, 0]})", {{{-0.1f, 0}, kRed}, {{0.1f, 0}, kDark}}},
      {R"({"_textureScale": [2, 1]})", {{{-0.05f, 0}, kRed}, {{0.35f, 0}, kRed}}},
      {R"({"_shader": "Plane", "_textureScale": [1, 2], "_keywords": ["USE_BOND_PATTERN_OFFSET"],
           "_values": {"_BondPatternOffset": 0.25}})",
       {{{0.1f, -0.2f}, kWhite}, {{0.1f, 0.2f}, kRed}}},
      {R"({"_shader": "Plane", "_keywords": ["USE_HEIGHT_X_OFFSET"], "_values": {"_HeightXOffset": 0.25}})",
       {{{0.1f, -0.38f}, kWhite}, {{0.1f, 0.38f}, kRed}}},
  };
  for (const Case& test : cases) {
    SceneObject& object = SpawnStripes(test.material).GetObject();
    for (const auto& [point, color] : test.expected) {
      EXPECT_THAT(ColorAt(point), IsColor(color)) << fmt::format("at {} with {}", point, test.material);
    }
    // The next case draws in the same place, and a translucent result would blend with these
    // stripes instead of black.
    object.SetActive(false);
  }
}

// Green at half alpha adds 0.5 to the red stripe and takes nothing from it, where ordinary
// blending would halve the red.
TEST_F(MaterialTest, AdditiveLightBrightensWhatIsBehind) {
  SpawnStripes("null");
  SpawnQuad(R"({"_shader": "Additive"})").SetColor({0, 1, 0, 0.5f});
  EXPECT_THAT(ColorAt({0.3f, 0}), IsColor({1, 0.5f, 0}));
}

TEST_F(MaterialTest, AThirdCoordinateGivesPerspective) {
  MeshRenderer& plane = SpawnQuad(R"({"_shader": "Plane", "_texture": "art/greys"})");
  for (MeshVertex& vertex : plane.GetMesh().vertices) {
    // The texture coordinates are multiplied by q here and divided by it again at the pixel.
    // Halfway across, that gives 0.125 / 0.625 = 0.2, still in the first quarter, the dark stripe;
    // without q it would be 0.5.
    vertex.q = vertex.uv.x == 0 ? 1 : 0.25f;
    vertex.uv *= vertex.q;
  }
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kDark)) << "the near stripe takes over half of the plane";
  EXPECT_THAT(ColorAt({0.38f, 0}), IsColor(kRed));
}

TEST_F(MaterialTest, TheStencilHoldsEightBitsAndACircleMaskTrailsItsPull) {
  MeshRenderer& blob =
      SpawnQuad(R"({"_shader": "CircleMask", "_values": {"_StencilRef": 130, "_StencilOperation": 2}})");
  // A clear blob leaves its mark in the stencil alone, so any green comes from the paint.
  blob.SetColor(Color::Clear());
  MeshRenderer& paint = SpawnQuad(R"({"_values": {"_Color": "#0f0", "_StencilRef": 130, "_StencilCompare": 3}})");
  // Three times the size, the paint reaches 1.2 from the centre, so black at a sampled point means
  // that the stencil kept it out, not that the quad ended.
  paint.GetObject().SetLocalScale(3);
  EXPECT_THAT(ColorAt({0.38f, 0}), IsColor(kGreen));
  // Inside the blob's quad but 0.49 from its centre, beyond the circle's radius of 0.4.
  EXPECT_THAT(ColorAt({0.35f, 0.35f}), IsColor(kBlack));
  EXPECT_THAT(ColorAt({-0.5f, 0}), IsColor(kBlack));

  blob.GetMaterial()->SetVector("_DeformVector", Vector2(0.5f, 0));
  // A pull to the right stretches the mask to the left, so the two points on the axis swap
  // colours.
  EXPECT_THAT(ColorAt({-0.5f, 0}), IsColor(kGreen));
  EXPECT_THAT(ColorAt({0.38f, 0}), IsColor(kBlack));

  // 130 is 128 + 2, so a stencil that held just seven bits would take 2 as equal and still show
  // green.
  paint.GetMaterial()->SetFloat("_StencilRef", 2);
  EXPECT_THAT(ColorAt({0, 0}), IsColor(kBlack));
}

TEST_F(MaterialTest, IsSharedUntilARendererAsksForItsOwn) {
  AddFile("data/Blue.json", R"({"type": "Material", "_values": {"_Color": "#00f"}})");
  Renderer& first = SpawnStripes(R"("Blue")");
  Renderer& second = SpawnStripes(R"("Blue")");
  EXPECT_EQ(first.GetSharedMaterial(), second.GetSharedMaterial());

  // Asking for the renderer's own material parts it from the shared one, and the colour loaded
  // from the file survives the change of shader.
  first.GetMaterial()->SetShader("Custom/VrelSprite");
  EXPECT_EQ(first.GetMaterial()->GetShader(), Shader::VrelSprite);
  EXPECT_EQ(first.GetMaterial()->GetColor(), kBlue);
  // Cloned before the original turns red, so that blue on the clone shows that later changes don't
  // reach it.
  Renderer& clone = Instantiate(first);
  first.GetMaterial()->SetColor("_Color", kRed);
  EXPECT_EQ(second.GetSharedMaterial()->GetColor(), kBlue);
  EXPECT_EQ(clone.GetSharedMaterial()->GetColor(), kBlue);

  // An unknown value name is a logged error when set from code, but throws when it comes from
  // data.
  first.GetMaterial()->SetFloat("_Typo", 1);
  ExpectError("_Typo");
  EXPECT_THROW(SpawnStripes(R"({"_values": {"_Typo": 1}})"), DataError);
}

}  // namespace
