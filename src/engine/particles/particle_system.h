#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace engine {

/// Emits, moves and draws particles. Nothing is emitted before the late frame, so a system that was just made or
/// played can still be set up. Deactivating it stops it and drops its particles.
class ParticleSystem : public Renderer {
  ENGINE_TYPE(ParticleSystem);

 public:
  /// In the world.
  struct Particle {
    Vector2 position;
    Vector2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float age = 0;
    float lifetime = 0;
    Color color;
    Shared<Sprite> sprite;
  };

  /// Changes hold from the next step on.
  ParticleSettings& GetSettings() { return _settings; }
  const ParticleSettings& GetSettings() const { return _settings; }

  /// Starts a round, unless one is under way.
  void Play();
  /// Ends the round. Living particles finish.
  void Stop();
  /// From `Play` until `Stop`, or until the last particle of a single round is gone.
  bool IsPlaying() const { return _state != State::Stopped; }

  /// While emission is off, a playing system goes on through its rounds without rate or bursts.
  bool IsEmissionEnabled() const { return _emissionEnabled; }
  void SetEmissionEnabled(bool isEnabled) { _emissionEnabled = isEnabled; }

  /// At once, also while stopped or with emission off.
  void Emit(int count);
  std::span<const Particle> GetParticles() const { return _particles; }

  Bounds GetLocalBounds() const override;

 private:
  enum class State { Stopped, InRound, Finishing };

  void OnActivate() override;
  void OnDeactivate() override;
  void OnLateFrame() override;
  void OnDraw(DrawList& list) override;

  void MoveParticles(float seconds);
  void AdvanceRound(float seconds);
  /// How many particles are due from one time of the round up to, but not including, another.
  float CountDue(float from, float to) const;
  Particle MakeParticle(Vector2 position, Vector2 shapeCenter);

  // Settings
  ParticleSettings _settings;
  bool _emissionEnabled = true;

  State _state = State::Stopped;
  float _roundTime = 0;
  /// The part of a particle that the rate has built up.
  float _owed = 0;
  Vector2 _lastPosition;
  std::vector<Particle> _particles;
  std::vector<Vector2> _birthplaces;
};

}  // namespace engine
