/*
 * Runs a particle system once per late frame: living particles move and age first, then the round
 * advances and new ones are born, so a newborn is not moved in its first frame. Play leads from
 * Stopped to InRound, the end of a round that does not loop leads to Finishing, and the loss of
 * the last particle leads back to Stopped. Positions, speeds and sizes are kept in world units, so
 * drawing needs no object transform, while the bounds have to be brought back into local space.
 */
#include "engine/particles/particle_system.h"

#include "engine/render/draw_list.h"
#include "engine/scene/scene_file.h"

namespace engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kShortestRound = 0.01f;

const Shorthand kParticles("particles", "ParticleSystem", "_settings");

/// Apart from the game's stream, so that adding an effect never changes what a seeded game does.
PerRun<RandomStream> effectRandom;
PerRun<Shared<Sprite>> dot;

Shared<Sprite> MakeDot() {
  constexpr int kSide = 64;
  constexpr float kRadius = kSide / 2.0f;
  constexpr float kSoftEdge = 3;
  Image image({kSide, kSide});
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Measured from the pixel's centre to the rim. A centre 30.5 pixels from the middle has a
      // depth of 1.5, and so an alpha of 0.5.
      const float depth = kRadius - Length(Vector2(x, y) + 0.5f - kRadius);
      image.At(x, y) = Color32::From(Color::White().WithAlpha(depth / kSoftEdge));
    }
  }
  return Sprite::Create(MakeShared<Texture>(std::move(image)));
}

Shared<Sprite> PickSprite(const std::vector<Shared<Sprite>>& sprites) {
  if (!sprites.empty()) {
    // An empty slot in the list falls through to the dot, so a particle always has a sprite, which
    // drawing and bounds dereference unchecked.
    if (const Shared<Sprite>& sprite = sprites[effectRandom.Range(0, int(sprites.size()))]) return sprite;
  }
  if (!dot) dot = MakeDot();
  return *dot;
}

Vector2 Heading(float degrees) { return Rotated({1, 0}, degrees); }

float FactorOf(const Curve& curve, const ParticleSystem::Particle& particle) {
  // Emit keeps no particle without a positive lifetime, so this does not divide by zero.
  return curve.keys.empty() ? 1 : curve.Evaluate(particle.age / particle.lifetime);
}

/// Maps the particle's sprite into the world. Particles turn about their middle, wherever the sprite's pivot is.
Matrix PlaceSprite(const ParticleSystem::Particle& particle, const ParticleSettings& settings) {
  const Rect& area = particle.sprite->GetArea();
  // The size is the picture's width: a sprite 2 units wide at size 0.5 is scaled by 0.25, and its
  // height follows.
  const float scale = particle.size * FactorOf(settings.sizeOverLife, particle) / area.width;
  const Vector2 x = Heading(particle.rotation) * scale;
  // The x axis turned by a quarter, equally long, so the picture is neither skewed nor stretched.
  const Vector2 y(-x.y, x.x);
  const Vector2 origin = particle.position - x * area.GetCenter().x - y * area.GetCenter().y;
  return {.x = {x, 0}, .y = {y, 0}, .origin = {origin, 0}};
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem, Renderer, _settings, _emissionEnabled, Play, Stop);

void ParticleSystem::OnActivate() {
  _lastPosition = GetObject().GetPosition();
  if (_settings.playOnActivate) Play();
}

void ParticleSystem::OnDeactivate() {
  Stop();
  _particles.clear();
}

void ParticleSystem::Play() {
  // While Finishing, a new round does start, and the particles of the old one live on beside it.
  if (_state == State::InRound) return;
  _state = State::InRound;
  _roundTime = 0;
  _owed = 0;
}

void ParticleSystem::Stop() { _state = State::Stopped; }

void ParticleSystem::OnLateFrame() {
  if (!_particles.empty()) MoveParticles(Time::GetDelta());
  if (_state == State::InRound) AdvanceRound(Time::GetDelta());
  if (_state == State::Finishing && _particles.empty()) Stop();
}

void ParticleSystem::MoveParticles(float seconds) {
  const Vector2 position = GetObject().GetPosition();
  const Vector2 carried = _settings.followsObject ? position - _lastPosition : Vector2();
  // Kept up to date even when particles are not carried, so that switching followsObject on causes
  // no jump.
  _lastPosition = position;
  // An exponential makes the slowing independent of the frame rate: at a drag of 1, two half
  // seconds keep as much speed as one whole second, about 0.37.
  const float keptSpeed = std::exp(-_settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity.y -= kGravity * _settings.gravity * seconds;
    particle.velocity *= keptSpeed;
    particle.position += particle.velocity * seconds + carried;
    particle.rotation += particle.spin * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::AdvanceRound(float seconds) {
  // A looping round of no length would take steps of 0 for ever.
  const float duration = std::max(_settings.duration, kShortestRound);
  while (seconds > 0 && _state == State::InRound) {
    // A long frame is split at the ends of rounds. With a duration of 1, a rate of 10 and 0.75
    // gone, a frame of 0.5 takes two steps of 0.25 and owes 5 particles. The inner maximum covers
    // a duration that was shortened in the middle of a round.
    const float step = std::min(seconds, std::max(duration - _roundTime, 0.0f));
    const bool endsRound = step < seconds;
    // The round's clock runs on while emission is off, but nothing is owed for that time.
    if (_emissionEnabled) _owed += CountDue(_roundTime, _roundTime + step);
    _roundTime = endsRound ? 0 : _roundTime + step;
    seconds -= step;
    if (endsRound && !_settings.loop) _state = State::Finishing;
  }
  // The margin keeps rounding from swallowing the last particle of a round.
  const int count = FloorToInt(_owed + 1e-3f);
  // This may leave slightly less than zero, which pays back what the margin advanced.
  _owed -= float(count);
  Emit(count);
}

float ParticleSystem::CountDue(float from, float to) const {
  float count = _settings.rate * (to - from);
  for (const ParticleBurst& burst : _settings.bursts) {
    // Leaving out the end counts a burst once when it falls where two steps meet.
    if (burst.time >= from && burst.time < to) count += float(burst.count);
  }
  return count;
}

void ParticleSystem::Emit(int count) {
  // Particles above the limit are lost, not owed. The room is negative if the limit was lowered
  // below the number alive.
  count = std::min(count, _settings.maxParticles - int(_particles.size()));
  if (count <= 0 || !IsActiveAndEnabled()) return;
  // MoveParticles does not run while there are no particles, so without this the first ones would
  // be carried along by all the object's movement since then.
  if (_particles.empty()) _lastPosition = GetObject().GetPosition();

  _birthplaces.resize(count);
  _settings.shape.Sample(GetObject(), effectRandom, _birthplaces);
  const Vector2 center = _settings.shape.GetCenter(GetObject());
  for (const Vector2& position : _birthplaces) {
    Particle particle = MakeParticle(position, center);
    if (particle.lifetime > 0) _particles.push_back(std::move(particle));
  }
}

ParticleSystem::Particle ParticleSystem::MakeParticle(Vector2 position, Vector2 shapeCenter) {
  RandomStream& random = effectRandom;
  const SceneObject& object = GetObject();
  const float scale = std::abs(object.GetWorldScale().y);

  Vector2 heading =
      _settings.direction ? object.TransformVector(Heading(_settings.direction->Pick(random))) : position - shapeCenter;
  // A particle born at the very centre, as in a circle of radius 0, has no way outwards and gets a
  // random one.
  if (Approximately(heading, {})) heading = Heading(random.Range(0.0f, 360.0f));

  return {.position = position,
          .velocity = Normalized(heading) * _settings.speed.Pick(random) * scale,
          .size = _settings.size.Pick(random) * scale,
          .rotation = _settings.rotation.Pick(random),
          .spin = _settings.spin.Pick(random),
          .lifetime = _settings.lifetime.Pick(random),
          .color = _settings.color.Pick(random),
          .sprite = PickSprite(_settings.sprites)};
}

Bounds ParticleSystem::GetLocalBounds() const {
  if (_particles.empty()) return {};
  Bounds world{_particles.front().position, {}};
  for (const Particle& particle : _particles) {
    // Room for the picture at any angle, without working the angle out.
    const Vector2 picture = particle.sprite->GetSize();
    const float width = particle.size * std::abs(FactorOf(_settings.sizeOverLife, particle));
    // Turns the width into the diagonal: a 3 by 4 picture drawn 0.6 wide is 0.8 high and needs a
    // square of side 1.
    world.Encapsulate(Bounds::FromSize(particle.position, Vector2(width * Length(picture) / picture.x)));
  }
  const SceneObject& object = GetObject();
  // Each world extent is turned into local space by itself and made positive, so the local box
  // still encloses the world box when the object is rotated.
  return {object.InverseTransformPoint(world.center), Abs(object.InverseTransformVector({world.extents.x, 0})) +
                                                          Abs(object.InverseTransformVector({0, world.extents.y}))};
}

void ParticleSystem::OnDraw(DrawList& list) {
  const Paint common = GetPaint();
  for (const Particle& particle : _particles) {
    Paint paint = common;
    paint.color = common.color * particle.color;
    paint.color.a *= FactorOf(_settings.alphaOverLife, particle);
    list.AddSprite(*particle.sprite, PlaceSprite(particle, _settings), paint);
  }
}

}  // namespace engine
