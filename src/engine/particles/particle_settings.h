#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/particles/emitter_shape.h"
#include "engine/render/sprite.h"

namespace engine {

/// A number that each particle picks for itself. In data, a number or `[min, max]`.
struct ParticleRange {
  ParticleRange(float constant = 0) : min(constant), max(constant) {}
  ParticleRange(float low, float high) : min(low), max(high) {}

  float Pick(RandomStream& random) const { return random.Range(min, max); }

  float min;
  float max;
};

/// One colour, or an even gradient from which each particle picks its own. In data, a colour or a list of them.
struct ParticleColor {
  ParticleColor(Color color = Color::White()) : stops{color} {}
  ParticleColor(Color from, Color to) : stops{from, to} {}

  Color Pick(RandomStream& random) const;

  std::vector<Color> stops;
};

template <>
struct Codec<ParticleRange> {
  static void Read(const DataReader& data, ParticleRange& range);
};
template <>
struct Codec<ParticleColor> {
  static void Read(const DataReader& data, ParticleColor& color);
};

/// Particles that come all at once, at a time of every round.
struct ParticleBurst {
  float time = 0;
  int count = 0;

  ENGINE_RECORD(ParticleBurst, time, count);
};

/// What a particle system emits, and when. Lengths are in the units of its object, and angles in degrees.
struct ParticleSettings {
  // When
  /// Of one round, in seconds.
  float duration = 1;
  bool loop = false;
  bool playOnActivate = true;
  /// Particles a second.
  float rate = 0;
  std::vector<ParticleBurst> bursts;
  int maxParticles = 1000;

  // Birth
  EmitterShape shape;
  ParticleRange lifetime = 1;
  ParticleRange speed = 0;
  /// Anticlockwise from the object's x axis. Without one, particles fly away from the shape's centre.
  std::optional<ParticleRange> direction;
  /// The picture's width.
  ParticleRange size = 0.2f;
  ParticleRange rotation = 0;
  /// Degrees a second.
  ParticleRange spin = 0;
  ParticleColor color;
  /// Each particle takes one. Without any, it is a dot.
  std::vector<Shared<Sprite>> sprites;

  // Life
  /// 1 pulls down by 9.81 units of the world a second, every second.
  float gravity = 0;
  /// How quickly particles slow down: at 1 they keep about a third of their speed for a second.
  float drag = 0;
  /// Whether particles are carried along when the object moves.
  bool followsObject = false;
  /// Factors over a life that runs from 0 to 1. Without keys they are 1.
  Curve sizeOverLife;
  Curve alphaOverLife;

  ENGINE_RECORD(ParticleSettings, duration, loop, playOnActivate, rate, bursts, maxParticles, shape, lifetime, speed,
                direction, size, rotation, spin, color, sprites, gravity, drag, followsObject, sizeOverLife,
                alphaOverLife);
};

}  // namespace engine
