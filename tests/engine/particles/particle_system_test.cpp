/*
 * Spawns particle systems from JSON settings, lets game time pass and checks how many particles
 * live and where they are. Make keeps the newest system in the fixture, and Count and Spread read
 * from that one. The last two tests use a fixture that can read pixels, and compare drawn colours
 * or the outline of a sprite. Expected values follow from rate, lifetime, scale and gravity, as
 * worked out beside them.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/pixel_test.h"

namespace {

class ParticleSystemTest : public AppTest {
 protected:
  // Both arguments are JSON members without their outer braces. The format string adds these, with
  // doubled braces standing for single ones.
  ParticleSystem& Make(std::string_view settings, std::string_view pose = R"("position": [0, 0])") {
    _system = Spawn(fmt::format(R"({{"name": "Effect", {}, "particles": {{{}}}}})", pose, settings))
                  .GetComponent<ParticleSystem>();
    return *_system;
  }
  size_t Count() const { return _system->GetParticles().size(); }
  // Needs at least one particle, since the first is read unchecked. The box grows from there over
  // positions alone, so particle sizes do not count.
  Bounds Spread() const {
    Bounds bounds{_system->GetParticles().front().position, {}};
    for (const auto& particle : _system->GetParticles()) bounds.Encapsulate(particle.position);
    return bounds;
  }

  Ref<ParticleSystem> _system;
};

TEST_F(ParticleSystemTest, ABurstCanBeSetUpAfterSpawningAndPlaysUntilItsLastParticleIsGone) {
  ParticleSystem& system = Make(R"("duration": 0.1, "lifetime": 0.5, "bursts": [{"count": 5}])");
  system.GetSettings().bursts.at(0).count = 50;
  system.Play();
  // The duration of 0.1 is over by now but the particles live for 0.5, so the system still counts
  // as playing. A second Play adds 50 to those alive.
  Advance(0.4s);
  EXPECT_EQ(Count(), 50u);
  EXPECT_TRUE(system.IsPlaying());
  system.Play();
  Step();
  EXPECT_EQ(Count(), 100u);
  Advance(0.6s);
  EXPECT_EQ(Count(), 0u);
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, RateAndBurstsRepeatEveryRoundAtAnyFrameLength) {
  for (const int scale : {1, 60}) {
    Time::SetScale(float(scale));
    Make(R"("loop": true, "duration": 0.3, "rate": 0.5, "lifetime": 99, "bursts": [{"time": 0.2, "count": 10}])");
    // Four seconds pass as 240 frames or as 4 long ones. The rate gives 0.5 * 4 = 2 particles.
    // Bursts fall at 0.2, 0.5 and so on up to 3.8, which makes 13 of 10 each, so one long frame
    // has to hold several.
    Step(4 * 60 / scale);
    EXPECT_EQ(Count(), 2u + 130u) << scale;
  }
}

TEST_F(ParticleSystemTest, PlayingEmissionAndEmitAreThreeThings) {
  ParticleSystem& system = Make(R"("loop": true, "rate": 10, "lifetime": 99, "maxParticles": 20)");
  system.SetEmissionEnabled(false);
  Advance(1s);
  EXPECT_TRUE(system.IsPlaying());
  EXPECT_EQ(Count(), 0u);
  system.SetEmissionEnabled(true);
  Advance(1s);
  system.Stop();
  Advance(1s);
  // Ten and not twenty: the second spent with emission off is not caught up on.
  EXPECT_EQ(Count(), 10u);
  system.Emit(500);
  EXPECT_EQ(Count(), 20u);

  system.GetObject().SetActive(false);
  EXPECT_EQ(Count(), 0u);
  system.GetObject().SetActive(true);
  EXPECT_TRUE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlipWithTheObjectFallInTheWorldAndStayBehindUnlessTheyFollow) {
  ParticleSystem& system = Make(R"("direction": 0, "speed": 1, "gravity": 0.1, "lifetime": 9)", R"("scale": [-2, 2])");
  system.Emit(1);
  system.GetObject().SetPosition({50, 0});
  Advance(1s);
  // The scale of -2 turns the direction to the left and doubles the speed, giving -2 after a
  // second. The fall is 0.1 * 9.81 / 2, about 0.49, which the scale leaves alone.
  EXPECT_THAT(Spread().center, IsNear({-2, -0.49f}, 0.02f));
  EXPECT_THAT(system.GetBounds().center, IsNear(Spread().center));
  EXPECT_GE(system.GetBounds().GetSize().x, 0.4f);

  system.GetSettings().followsObject = true;
  system.GetObject().Translate({10, 0});
  Step();
  EXPECT_NEAR(Spread().center.x, 8, 0.05f);
}

TEST_F(ParticleSystemTest, ShapesAreFilledWhereTheyStand) {
  SceneObject& source = Spawn(R"({"name": "Source", "position": [10, 0]})");
  auto& sprite = source.AddComponent<SpriteRenderer>();
  sprite.SetSprite(Sprite::Create(MakeShared<Texture>(Vector2Int(200, 100)), {0, 0}));
  sprite.SetFlipX(true);
  sprite.SetEnabled(false);

  // Bounds are given as centre and half size. The sprite measures 2 by 1 units from a pivot in its
  // corner; flipped, it reaches from x 10 left to 8, hence the centre at 9.
  const std::pair<EmitterShape, Bounds> cases[] = {{EmitterShape::Circle(1), {{0, 5}, {1, 1}}},
                                                   {EmitterShape::Box({4, 1}), {{0, 5}, {2, 0.5f}}},
                                                   {EmitterShape::SpriteOf(sprite), {{9, 0.5f}, {1, 0.5f}}},
                                                   {EmitterShape::MeshOf(nullptr), {{0, 5}, {0, 0}}}};
  for (const auto& [shape, bounds] : cases) {
    Make("", R"("position": [0, 5])").GetSettings().shape = shape;
    _system->Emit(1000);
    EXPECT_THAT(Spread().center, IsNear(bounds.center, 0.1f)) << ToString(shape.type);
    EXPECT_THAT(Spread().extents, IsNear(bounds.extents, 0.1f)) << ToString(shape.type);
  }
}

TEST_F(ParticleSystemTest, AMeshShapeKeepsToTheTrianglesThatAreDrawn) {
  auto& mesh = Spawn(R"({"name": "Source", "position": [10, 0]})").AddComponent<MeshRenderer>();
  mesh.SetMesh({{{{0, 0}, {}}, {{2, 0}, {}}, {{0, 2}, {}}}, {0, 1, 2}});
  Make("").GetSettings().shape = EmitterShape::MeshOf(mesh);
  _system->Emit(1000);
  EXPECT_THAT(Spread().center, IsNear({11, 1}, 0.1f));
  // The slanted edge runs from (12, 0) to (10, 2), where x + y is 12. Points spread over the whole
  // bounding box would go beyond it.
  for (const auto& particle : _system->GetParticles()) ASSERT_LE(particle.position.x + particle.position.y, 12.001f);
}

TEST_F(ParticleSystemTest, ColoursComeFromTheGradientWithoutTouchingTheGamesRandomness) {
  // This is a copy, so its next number equals the shared stream's only if emitting drew nothing
  // from that.
  RandomStream before = Random::GetStream();
  Make(R"("color": ["#ff0000", "#0000ff"])").Emit(100);
  std::set<float> reds;
  for (const auto& particle : _system->GetParticles()) {
    EXPECT_NEAR(particle.color.r + particle.color.b, 1, 1e-3f);
    reds.insert(particle.color.r);
  }
  EXPECT_GT(*reds.rbegin() - *reds.begin(), 0.8f);
  EXPECT_EQ(Random::GetStream().Next(), before.Next());
}

using ParticleDrawingTest = PixelTest;

TEST_F(ParticleDrawingTest, AParticleIsDrawnAtItsSizeColourAndAge) {
  // Yellow times magenta leaves red. The particle spans x 0.1 to 0.9 when new; at half its life,
  // size and alpha are halved, so it spans 0.3 to 0.7 in half red.
  Spawn(R"({"name": "Effect", "position": [0.5, 0], "color": "#ffff00",
            "particles": {"bursts": [{"count": 1}], "color": "#ff00ff",
            "size": 0.8, "sizeOverLife": [[0, 1], [1, 0]], "alphaOverLife": [[0, 1], [1, 0]]}})");
  Step();
  EXPECT_THAT(ColorAt({0.8f, 0}), IsColor({1, 0, 0}));
  Advance(0.5s);
  EXPECT_THAT(ColorAt({0.6f, 0}), IsColor({0.5f, 0, 0}));
  EXPECT_THAT(ColorAt({0.8f, 0}), IsColor(Color::Black()));
}

TEST_F(ParticleDrawingTest, ASpriteShapeFromDataKeepsToTheOutline) {
  AddSprite("props/wedge", Image({100, 100}), R"({"pivot": [0, 0], "outline": [[[0, 0], [100, 0], [0, 100]]]})");
  const auto system = Spawn(R"({"name": "Effect", "particles": {"shape": {"type": "Sprite", "renderer": "Wedge"}},
                                "children": [{"name": "Wedge", "sprite": "props/wedge", "position": [3, 0]}]})")
                          .GetComponent<ParticleSystem>();
  system->Emit(200);
  ASSERT_EQ(system->GetParticles().size(), 200u);
  for (const auto& particle : system->GetParticles()) {
    ASSERT_GE(particle.position.x, 3);
    ASSERT_LE(particle.position.x + particle.position.y, 4.001f);
  }
}

}  // namespace
